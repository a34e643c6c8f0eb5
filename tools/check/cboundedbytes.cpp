/*
 * Reads numbers and texts from a byte array, each read asking contains() first and leaving the
 * output alone when it fails.
 */
#include "cboundedbytes.h"

#include <cstring>

namespace {

const quint64 maxStringLength = 4096;

} // namespace

CBoundedBytes::CBoundedBytes(const QByteArray &bytes, bool bigEndian)
    : m_bytes(bytes)
    , m_bigEndian(bigEndian)
{ }

bool CBoundedBytes::contains(quint64 offset, quint64 size) const
{
    // The subtraction cannot wrap, as the first test has shown offset to be within the size;
    // offset + size could.
    return offset <= quint64(m_bytes.size()) && size <= quint64(m_bytes.size()) - offset;
}

bool CBoundedBytes::get(quint64 offset, int size, quint64 *value) const
{
    if (!contains(offset, quint64(size)))
        return false;
    *value = 0;
    for (int i = 0; i < size; ++i) {
        // Picks the most significant byte first: little-endian 34 12 yields 0x12, then 0x1234.
        const int at = m_bigEndian ? i : size - 1 - i;
        *value = (*value << 8) | uchar(m_bytes.at(int(offset) + at));
    }
    return true;
}

bool CBoundedBytes::getString(quint64 offset, quint64 available, QByteArray *text) const
{
    // The whole window must lie inside, even if a NUL comes early.
    const quint64 length = qMin(available, maxStringLength);
    if (!contains(offset, length))
        return false;
    const char *start = m_bytes.constData() + offset;
    const void *end = memchr(start, '\0', size_t(length));
    if (!end)
        return false;
    *text = QByteArray(start, int(static_cast<const char *>(end) - start));
    return true;
}
