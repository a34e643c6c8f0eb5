#ifndef CBOUNDEDBYTES_H
#define CBOUNDEDBYTES_H

#include <QtCore/QByteArray>

// The bytes of a file from outside, every read checked against their end, with no overflow
// of an offset and a size, and every text of a bounded length.
class CBoundedBytes
{
public:
    explicit CBoundedBytes(const QByteArray &bytes = QByteArray(), bool bigEndian = false);

    // Whether size bytes at offset lie inside.
    bool contains(quint64 offset, quint64 size) const;
    // The unsigned number of size bytes at offset; false when it lies outside.
    bool get(quint64 offset, int size, quint64 *value) const;
    // The NUL-terminated text at offset, within the available bytes from there and no longer
    // than any symbol or version name; false when it ends in neither.
    bool getString(quint64 offset, quint64 available, QByteArray *text) const;

private:
    QByteArray m_bytes;
    bool m_bigEndian;
};

#endif // CBOUNDEDBYTES_H
