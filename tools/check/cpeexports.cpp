#include "cpeexports.h"

#include <QtCore/QVector>

namespace {

// The Windows loader maps no more sections than this.
const quint32 maxSections = 96;
const quint32 maxNameLength = 4096;
const quint32 peHeaderSize = 24, sectionHeaderSize = 40, exportDirectorySize = 40;

struct SSection
{
    quint32 address = 0, virtualSize = 0, rawSize = 0, rawOffset = 0;
};

class CPeImage
{
public:
    explicit CPeImage(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    bool get(quint32 offset, int size, quint32 *value) const
    {
        if (!contains(offset, quint32(size)))
            return false;
        *value = 0;
        for (int i = size - 1; i >= 0; --i)
            *value = (*value << 8) | uchar(m_bytes.at(int(offset) + i));
        return true;
    }

    bool contains(quint32 offset, quint32 size) const
    {
        return offset <= quint32(m_bytes.size()) && size <= quint32(m_bytes.size()) - offset;
    }

    bool readSections(quint32 table, quint32 count)
    {
        if (count > maxSections || !contains(table, count * sectionHeaderSize))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 at = table + i * sectionHeaderSize;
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
    bool toOffset(quint32 address, quint32 *offset, quint32 *available) const
    {
        for (const SSection &section : m_sections) {
            if (address < section.address || address - section.address >= section.rawSize)
                continue;
            if (!contains(section.rawOffset, section.rawSize))
                return false;
            *offset = section.rawOffset + (address - section.address);
            *available = section.rawSize - (address - section.address);
            return true;
        }
        return false;
    }

    bool getString(quint32 address, QString *text) const
    {
        quint32 offset = 0, available = 0;
        if (!toOffset(address, &offset, &available))
            return false;
        const quint32 end = offset + qMin(available, maxNameLength);
        for (quint32 at = offset; at < end; ++at) {
            if (m_bytes.at(int(at)) == '\0') {
                *text = QString::fromLatin1(m_bytes.constData() + offset, int(at - offset));
                return true;
            }
        }
        return false;
    }

private:
    const QByteArray &m_bytes;
    QVector<SSection> m_sections;
};

// The offset of the export directory's entry in the optional header, by its magic.
bool getExportEntry(const CPeImage &image, quint32 optional, quint32 *entry, quint32 *count)
{
    quint32 magic = 0;
    if (!image.get(optional, 2, &magic) || (magic != 0x10b && magic != 0x20b))
        return false;
    const quint32 directories = optional + (magic == 0x10b ? 96 : 112);
    *entry = directories;
    return image.get(directories - 4, 4, count);
}

bool readNames(const CPeImage &image, quint32 directory, QStringList *names)
{
    quint32 offset = 0, available = 0, count = 0, table = 0;
    if (!image.toOffset(directory, &offset, &available) || available < exportDirectorySize
        || !image.get(offset + 24, 4, &count) || !image.get(offset + 32, 4, &table))
        return false;
    quint32 tableOffset = 0, tableAvailable = 0;
    if (count == 0)
        return true;
    if (!image.toOffset(table, &tableOffset, &tableAvailable) || tableAvailable / 4 < count)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 name = 0;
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
    quint32 header = 0, sectionCount = 0, optionalSize = 0, signature = 0;
    if (!image.get(0x3c, 4, &header) || !image.get(header, 4, &signature) || signature != 0x4550
        || !image.get(header + 6, 2, &sectionCount) || !image.get(header + 20, 2, &optionalSize)) {
        *error = QStringLiteral("not a PE file: no PE header where the DOS header points");
        return false;
    }
    const quint32 optional = header + peHeaderSize;
    quint32 entry = 0, entryCount = 0, directory = 0, directorySize = 0;
    if (!getExportEntry(image, optional, &entry, &entryCount)
        || !image.readSections(optional + optionalSize, sectionCount)) {
        *error = QStringLiteral("the PE headers or section table lie outside the file");
        return false;
    }
    if (entryCount == 0 || !image.get(entry, 4, &directory)
        || !image.get(entry + 4, 4, &directorySize) || directorySize == 0)
        return true;
    if (!readNames(image, directory, names)) {
        *error = QStringLiteral("the export directory or its names lie outside the file");
        return false;
    }
    return true;
}
