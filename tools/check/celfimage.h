#ifndef CELFIMAGE_H
#define CELFIMAGE_H

#include "cboundedbytes.h"

#include <QtCore/QString>

// The bytes of an ELF file and its section table, every read checked against the file's end.
// Nothing is taken on trust: the section table, each entry and each name lie inside the file,
// and each entry has the size of its class, so reading costs no more than the file is long.
class CElfImage
{
public:
    struct SSection
    {
        quint64 type = 0, name = 0, offset = 0, size = 0, link = 0, entrySize = 0;
    };

    static bool isElf(const QByteArray &bytes);
    // False, with *error, for an ELF file whose header or section table cannot be read.
    bool open(const QByteArray &bytes, QString *error);

    bool is64Bit() const;
    // Reads an unsigned number of size bytes at offset; false when it lies outside the file.
    bool get(quint64 offset, int size, quint64 *value) const;
    // Whether size bytes at offset lie inside the file, with no overflow of their end.
    bool contains(quint64 offset, quint64 size) const;
    // The first section of this type and name; false when there is none.
    bool findSection(quint64 type, const QByteArray &name, SSection *section) const;
    // The section at index; false when there is none.
    bool getSection(quint64 index, SSection *section) const;
    // The NUL-terminated name at offset in a string table, of a bounded length.
    bool getString(const SSection &strings, quint64 offset, QByteArray *text) const;

private:
    CBoundedBytes m_bytes;
    bool m_64Bit = false;
    quint64 m_sectionTable = 0, m_sectionCount = 0, m_sectionNames = 0;
};

#endif // CELFIMAGE_H
