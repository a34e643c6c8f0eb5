/*
 * Lists the export names of a PE image by following offsets through its raw bytes, without loading
 * it. read() goes from the DOS header to the PE header, the optional header and the section table,
 * and readNames() then walks the export directory. Header fields lie at plain file offsets, but
 * the directory, its name table and each name are given as relative virtual addresses, which
 * CPeImage converts through its sections. So readSections() has to succeed before toOffset() or
 * getString() can find anything.
 */
#include "cpeexports.h"

#include "cboundedbytes.h"

#include <QtCore/QVector>

namespace {

// The Windows loader maps no more sections than this.
const quint64 maxSections = 96;
const quint64 peHeaderSize = 24, sectionHeaderSize = 40, exportDirectorySize = 40;

struct SSection
{
    quint64 address = 0, virtualSize = 0, rawSize = 0, rawOffset = 0;
};

// A PE file's bytes, with its section table to find what a relative virtual address names.
class CPeImage
{
public:
    explicit CPeImage(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    bool get(quint64 offset, int size, quint64 *value) const
    {
        return m_bytes.get(offset, size, value);
    }

    bool readSections(quint64 table, quint64 count)
    {
        // The limit on count comes first and keeps the product small, at most 96 * 40 = 3840
        // bytes. With the whole table known to be inside the file, the reads below need no check
        // of their own.
        if (count > maxSections || !m_bytes.contains(table, count * sectionHeaderSize))
            return false;
        for (quint64 i = 0; i < count; ++i) {
            const quint64 at = table + i * sectionHeaderSize;
            SSection section;
            get(at + 8, 4, &section.virtualSize);
            get(at + 12, 4, &section.address);
            get(at + 16, 4, &section.rawSize);
            get(at + 20, 4, &section.rawOffset);
            m_sections.append(section);
        }
        return true;
    }

    // The file offset of a relative virtual address, and the bytes of its section after it.
    bool toOffset(quint64 address, quint64 *offset, quint64 *available) const
    {
        for (const SSection &section : m_sections) {
            // The first test keeps the unsigned subtraction from wrapping. The range is the raw
            // size, since only those bytes are in the file: with section address 0x1000, raw size
            // 0x200 and raw offset 0x400, address 0x1010 gives offset 0x410 with 0x1f0 bytes
            // available, and 0x1200 is outside.
            if (address < section.address || address - section.address >= section.rawSize)
                continue;
            if (!m_bytes.contains(section.rawOffset, section.rawSize))
                return false;
            *offset = section.rawOffset + (address - section.address);
            *available = section.rawSize - (address - section.address);
            return true;
        }
        return false;
    }

    bool getString(quint64 address, QString *text) const
    {
        quint64 offset = 0, available = 0;
        QByteArray name;
        if (!toOffset(address, &offset, &available) || !m_bytes.getString(offset, available, &name))
            return false;
        *text = QString::fromLatin1(name);
        return true;
    }

private:
    CBoundedBytes m_bytes;
    QVector<SSection> m_sections;
};

// The offset of the export directory's entry in the optional header, by its magic.
bool getExportEntry(const CPeImage &image, quint64 optional, quint64 *entry, quint64 *count)
{
    quint64 magic = 0;
    if (!image.get(optional, 2, &magic) || (magic != 0x10b && magic != 0x20b))
        return false;
    // The directories start 96 bytes into a PE32 optional header (magic 0x10b) and 112 into a
    // PE32+ one, with their count in the four bytes just before. The export directory is the first
    // of them.
    const quint64 directories = optional + (magic == 0x10b ? 96 : 112);
    *entry = directories;
    return image.get(directories - 4, 4, count);
}

bool readNames(const CPeImage &image, quint64 directory, QStringList *names)
{
    quint64 offset = 0, available = 0, count = 0, table = 0;
    if (!image.toOffset(directory, &offset, &available) || available < exportDirectorySize
        || !image.get(offset + 24, 4, &count) || !image.get(offset + 32, 4, &table))
        return false;
    quint64 tableOffset = 0, tableAvailable = 0;
    // Tested before the table's address is looked up, because a directory without names may have
    // no table to find.
    if (count == 0)
        return true;
    if (!image.toOffset(table, &tableOffset, &tableAvailable) || tableAvailable / 4 < count)
        return false;
    for (quint64 i = 0; i < count; ++i) {
        quint64 name = 0;
        QString text;
        if (!image.get(tableOffset + 4 * i, 4, &name) || !image.getString(name, &text))
            return false;
        names->append(text);
    }
    return true;
}

} // namespace

bool CPeExports::isPe(const QByteArray &bytes)
{
    return bytes.startsWith("MZ");
}

bool CPeExports::read(const QByteArray &bytes, QStringList *names, QString *error)
{
    CPeImage image(bytes);
    names->clear();
    quint64 header = 0, sectionCount = 0, optionalSize = 0, signature = 0;
    if (!image.get(0x3c, 4, &header) || !image.get(header, 4, &signature) || signature != 0x4550
        || !image.get(header + 6, 2, &sectionCount) || !image.get(header + 20, 2, &optionalSize)) {
        *error = QStringLiteral("not a PE file: no PE header where the DOS header points");
        return false;
    }
    const quint64 optional = header + peHeaderSize;
    quint64 entry = 0, entryCount = 0, directory = 0, directorySize = 0;
    if (!getExportEntry(image, optional, &entry, &entryCount)
        || !image.readSections(optional + optionalSize, sectionCount)) {
        *error = QStringLiteral("the PE headers or section table lie outside the file");
        return false;
    }
    // An image without an export directory is not an error: the result is true, with names left
    // empty.
    if (entryCount == 0 || !image.get(entry, 4, &directory)
        || !image.get(entry + 4, 4, &directorySize) || directorySize == 0)
        return true;
    if (!readNames(image, directory, names)) {
        *error = QStringLiteral("the export directory or its names lie outside the file");
        return false;
    }
    return true;
}
