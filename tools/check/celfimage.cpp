/*
 * Opens an ELF file held in memory and answers lookups of its sections and strings. open() must
 * succeed first: it detects class and byte order, then records where the section table lies, and
 * the later lookups work from those fields. Reads go through CBoundedBytes, which is given the
 * byte order once, while the layout table supplies the field offsets of the class.
 */
#include "celfimage.h"

namespace {

// Offsets into the ELF structures of the two classes: 32-bit at [0], 64-bit at [1].
struct SLayout
{
    int sectionTable, sectionEntrySize, sectionCount, sectionNames, sectionHeaderSize;
    int sectionType, sectionOffset, sectionSize, sectionLink, sectionEntry;
    // Width in bytes of the fields that grow with the class: 4 or 8.
    int word;
};

const SLayout layouts[] = {{0x20, 0x2e, 0x30, 0x32, 40, 4, 0x10, 0x14, 0x18, 0x24, 4},
                           {0x28, 0x3a, 0x3c, 0x3e, 64, 4, 0x18, 0x20, 0x28, 0x38, 8}};

const quint64 stringTable = 3;

const SLayout &layout(bool is64Bit)
{
    return layouts[is64Bit ? 1 : 0];
}

} // namespace

bool CElfImage::isElf(const QByteArray &bytes)
{
    return bytes.startsWith("\x7f"
                            "ELF");
}

bool CElfImage::open(const QByteArray &bytes, QString *error)
{
    // Bytes 4 and 5 are read when there are at least six; a shorter array yields 0, which the test
    // below refuses.
    const char elfClass = bytes.size() > 5 ? bytes.at(4) : 0;
    const char encoding = bytes.size() > 5 ? bytes.at(5) : 0;
    if ((elfClass != 1 && elfClass != 2) || (encoding != 1 && encoding != 2)) {
        *error = QStringLiteral("unknown ELF class or byte order");
        return false;
    }
    m_64Bit = elfClass == 2;
    m_bytes = CBoundedBytes(bytes, encoding == 2);
    const SLayout &at = layout(m_64Bit);
    quint64 entrySize = 0;
    // Count and entry size are 16-bit values, so their product cannot overflow 64 bits. Requiring
    // the exact header size lets getSection() step by that size; with no sections the entry size
    // does not matter.
    if (!get(at.sectionTable, at.word, &m_sectionTable) || !get(at.sectionEntrySize, 2, &entrySize)
        || !get(at.sectionCount, 2, &m_sectionCount) || !get(at.sectionNames, 2, &m_sectionNames)
        || (m_sectionCount > 0 && entrySize != quint64(at.sectionHeaderSize))
        || !contains(m_sectionTable, m_sectionCount * entrySize)) {
        *error = QStringLiteral("the section or symbol tables lie outside the file");
        return false;
    }
    return true;
}

bool CElfImage::is64Bit() const
{
    return m_64Bit;
}

bool CElfImage::get(quint64 offset, int size, quint64 *value) const
{
    return m_bytes.get(offset, size, value);
}

bool CElfImage::contains(quint64 offset, quint64 size) const
{
    return m_bytes.contains(offset, size);
}

bool CElfImage::getSection(quint64 index, SSection *section) const
{
    const SLayout &at = layout(m_64Bit);
    if (index >= m_sectionCount)
        return false;
    // In a 64-bit file section 2 starts 128 bytes into the table.
    const quint64 header = m_sectionTable + index * quint64(at.sectionHeaderSize);
    return get(header, 4, &section->name) && get(header + at.sectionType, 4, &section->type)
            && get(header + at.sectionOffset, at.word, &section->offset)
            && get(header + at.sectionSize, at.word, &section->size)
            && get(header + at.sectionLink, 4, &section->link)
            && get(header + at.sectionEntry, at.word, &section->entrySize);
}

bool CElfImage::findSection(quint64 type, const QByteArray &name, SSection *section) const
{
    SSection names;
    if (!getSection(m_sectionNames, &names) || names.type != stringTable)
        return false;
    // The scan reads each header into *section, so after a false result it may hold an unrelated
    // section. A section whose name cannot be read is passed over.
    for (quint64 i = 0; i < m_sectionCount; ++i) {
        QByteArray found;
        if (getSection(i, section) && section->type == type
            && getString(names, section->name, &found) && found == name)
            return true;
    }
    return false;
}

bool CElfImage::getString(const SSection &strings, quint64 offset, QByteArray *text) const
{
    // The offset is tested before the subtraction, which would otherwise wrap. In a table of 10
    // bytes, a name at offset 7 has 3 bytes at most to end in.
    return contains(strings.offset, strings.size) && offset < strings.size
            && m_bytes.getString(strings.offset + offset, strings.size - offset, text);
}
