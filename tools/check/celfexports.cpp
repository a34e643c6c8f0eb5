/*
 * Lists the symbols an ELF file exports by walking its section headers to the dynamic symbol
 * tables. read() checks the header and picks the layout for the file's class, readSymbols() goes
 * through the sections, and isExport() filters the entries. Bytes are fetched through ElfImage,
 * which checks bounds and byte order, so a damaged table ends in a false result passed up to
 * read().
 */
#include "celfexports.h"

#include <QtCore/QFile>

namespace {

// Offsets into the ELF structures of the two classes: 32-bit at [0], 64-bit at [1].
struct ElfLayout
{
    // Byte offsets within the file header.
    int sectionTable, sectionEntrySize, sectionCount;
    // Byte offsets within one section header.
    int sectionType, sectionOffset, sectionSize, sectionLink, sectionEntry;
    // Size in bytes of the fields whose width depends on the class.
    int word;
    // Byte offsets within one symbol entry.
    int symbolInfo, symbolOther, symbolSection;
};

// Initialised by position, so the values must keep the order of the fields above.
const ElfLayout layouts[] = {{0x20, 0x2e, 0x30, 4, 0x10, 0x14, 0x18, 0x24, 4, 12, 13, 14},
                             {0x28, 0x3a, 0x3c, 4, 0x18, 0x20, 0x28, 0x38, 8, 4, 5, 6}};

const quint32 sectionDynamicSymbols = 11;
const int sectionUndefined = 0;
const int sectionAbsolute = 0xfff1;
const int bindGlobal = 1, bindWeak = 2, bindUnique = 10;
const int visibilityDefault = 0, visibilityProtected = 3;

class ElfImage
{
public:
    // Keeps a reference to bytes, not a copy, so the array must outlive the image.
    ElfImage(const QByteArray &bytes, bool bigEndian)
        : m_bytes(bytes)
        , m_bigEndian(bigEndian)
    { }

    // Reads an unsigned number of size bytes at offset; false when it lies outside the file.
    bool get(quint64 offset, int size, quint64 *value) const
    {
        // The offset is tested first so that the subtraction cannot wrap. With 64 bytes, reading 4
        // at offset 62 leaves 2 and is refused.
        if (offset > quint64(m_bytes.size()) || quint64(m_bytes.size()) - offset < quint64(size))
            return false;
        *value = 0;
        for (int i = 0; i < size; ++i) {
            // Takes the most significant byte first: for the little-endian bytes 34 12 it reads
            // index 1, then 0, and gives 0x1234.
            const int at = m_bigEndian ? i : size - 1 - i;
            *value = (*value << 8) | uchar(m_bytes.at(int(offset) + at));
        }
        return true;
    }

    // Whether size bytes at offset lie inside the file, with no overflow of their end.
    bool contains(quint64 offset, quint64 size) const
    {
        return offset <= quint64(m_bytes.size()) && size <= quint64(m_bytes.size()) - offset;
    }

    // Both offset and end are positions in the file, and end is exclusive. The terminating zero
    // must come before end, so a name cannot run on into the data behind its table.
    bool getString(quint64 offset, quint64 end, QString *text) const
    {
        if (offset >= end || offset >= quint64(m_bytes.size()))
            return false;
        const int zero = m_bytes.indexOf('\0', int(offset));
        if (zero < 0 || quint64(zero) >= end)
            return false;
        *text = QString::fromLatin1(m_bytes.constData() + offset, zero - int(offset));
        return true;
    }

private:
    const QByteArray &m_bytes;
    bool m_bigEndian;
};

struct Section
{
    quint64 type = 0, offset = 0, size = 0, link = 0, entrySize = 0;
};

// Fails for an index at or beyond the section count, which also covers a bad link taken from
// another section.
bool readSection(const ElfImage &image, const ElfLayout &layout, quint64 index, Section *section)
{
    quint64 table = 0, entrySize = 0, count = 0;
    if (!image.get(layout.sectionTable, layout.word, &table)
        || !image.get(layout.sectionEntrySize, 2, &entrySize)
        || !image.get(layout.sectionCount, 2, &count) || index >= count)
        return false;
    // With a table at 0x1000 and entries of 64 bytes, section 3 starts at 0x10c0.
    const quint64 at = table + index * entrySize;
    return image.get(at + layout.sectionType, 4, &section->type)
            && image.get(at + layout.sectionOffset, layout.word, &section->offset)
            && image.get(at + layout.sectionSize, layout.word, &section->size)
            && image.get(at + layout.sectionLink, 4, &section->link)
            && image.get(at + layout.sectionEntry, layout.word, &section->entrySize);
}

// An entry that cannot be read counts as no export. Undefined symbols are imports, and absolute
// ones belong to no section; both are left out.
bool isExport(const ElfImage &image, const ElfLayout &layout, quint64 symbol)
{
    quint64 info = 0, other = 0, section = 0;
    if (!image.get(symbol + layout.symbolInfo, 1, &info)
        || !image.get(symbol + layout.symbolOther, 1, &other)
        || !image.get(symbol + layout.symbolSection, 2, &section))
        return false;
    // The binding is the upper half of the byte, so info 0x12 gives bind 1; the visibility is the
    // lowest two bits of its own byte.
    const int bind = int(info >> 4);
    const int visibility = int(other & 3);
    return (bind == bindGlobal || bind == bindWeak || bind == bindUnique)
            && (visibility == visibilityDefault || visibility == visibilityProtected)
            && section != sectionUndefined && section != sectionAbsolute;
}

// Appends as it goes, so names may hold part of the list when the result is false. A section count
// of 0 succeeds and adds nothing.
bool readSymbols(const ElfImage &image, const ElfLayout &layout, QStringList *names)
{
    quint64 count = 0;
    if (!image.get(layout.sectionCount, 2, &count))
        return false;
    for (quint64 i = 0; i < count; ++i) {
        Section symbols, strings;
        if (!readSection(image, layout, i, &symbols))
            return false;
        if (symbols.type != sectionDynamicSymbols)
            continue;
        // An entry size of 0 would keep the loop below from advancing. The link of a symbol
        // section is the index of the section with its names.
        if (symbols.entrySize == 0 || !image.contains(symbols.offset, symbols.size)
            || !readSection(image, layout, symbols.link, &strings)
            || !image.contains(strings.offset, strings.size))
            return false;
        // A trailing partial entry is ignored: 100 bytes with entries of 24 give four symbols.
        for (quint64 at = symbols.offset; at + symbols.entrySize <= symbols.offset + symbols.size;
             at += symbols.entrySize) {
            quint64 nameOffset = 0;
            QString name;
            if (!image.get(at, 4, &nameOffset))
                return false;
            if (!isExport(image, layout, at))
                continue;
            if (!image.getString(strings.offset + nameOffset, strings.offset + strings.size, &name))
                return false;
            names->append(name);
        }
    }
    return true;
}

} // namespace

CElfExports::EResult CElfExports::read(const QString &fileName, QStringList *names, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return ResultUnreadable;
    }
    const QByteArray bytes = file.readAll();
    // The literal is split because the E would otherwise be read as another hex digit of the
    // escape. The size test also makes the two header bytes read next available.
    if (!bytes.startsWith("\x7f"
                          "ELF")
        || bytes.size() < 0x40)
        return ResultNotElf;
    const int elfClass = bytes.at(4), encoding = bytes.at(5);
    if ((elfClass != 1 && elfClass != 2) || (encoding != 1 && encoding != 2)) {
        *error = QStringLiteral("unknown ELF class or byte order");
        return ResultUnreadable;
    }
    // Cleared only once the header is accepted, so earlier returns leave the caller's list alone.
    names->clear();
    if (!readSymbols(ElfImage(bytes, encoding == 2), layouts[elfClass - 1], names)) {
        *error = QStringLiteral("the section or symbol tables lie outside the file");
        return ResultUnreadable;
    }
    return ResultRead;
}
