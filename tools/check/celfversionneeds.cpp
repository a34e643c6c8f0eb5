/*
 * Lists which version of which library an ELF file asks for, by following the linked records of
 * .gnu.version_r. The outer chain has a record per library, and each leads to an inner chain of
 * version records; the names of both come from the string table the section links to. The
 * section's bounds are verified before the chains are walked.
 */
#include "celfversionneeds.h"

#include "celfimage.h"

namespace {

const quint64 sectionVersionNeeds = 0x6ffffffe;
// A version need and each of its versions take 16 bytes in both classes.
const quint64 entrySize = 16;

// No more entries are read than the section has room for, so links that loop cannot hold
// the reading up.
bool readNeeds(const CElfImage &image, const CElfImage::SSection &section,
               const CElfImage::SSection &strings, QVector<CElfVersionNeeds::SNeed> *needs)
{
    // The sum cannot wrap, because read() calls contains() on the section first.
    const quint64 end = section.offset + section.size;
    // Both chains draw on one budget: 64 bytes allow 4 records, which one library with three
    // versions uses up. A version step of 0 would reread the same record, and the budget ends that
    // too.
    quint64 need = section.offset, budget = section.size / entrySize;
    for (;;) {
        quint64 count = 0, file = 0, aux = 0, next = 0;
        QByteArray fileName;
        if (need + entrySize > end || budget-- == 0 || !image.get(need + 2, 2, &count)
            || !image.get(need + 4, 4, &file) || !image.get(need + 8, 4, &aux)
            || !image.get(need + 12, 4, &next) || !image.getString(strings, file, &fileName))
            return false;
        // The links are distances from the record that holds them, not from the start of the
        // section.
        quint64 version = need + aux;
        for (quint64 i = 0; i < count; ++i) {
            quint64 name = 0, step = 0;
            QByteArray versionName;
            if (version + entrySize > end || budget-- == 0 || !image.get(version + 8, 4, &name)
                || !image.get(version + 12, 4, &step)
                || !image.getString(strings, name, &versionName))
                return false;
            needs->append({QString::fromLatin1(fileName), QString::fromLatin1(versionName)});
            version += step;
        }
        if (next == 0)
            return true;
        need += next;
    }
}

} // namespace

bool CElfVersionNeeds::read(const CElfImage &image, QVector<SNeed> *needs, QString *error)
{
    needs->clear();
    CElfImage::SSection section, strings;
    // Having no such section is a success with an empty list.
    if (!image.findSection(sectionVersionNeeds, ".gnu.version_r", &section))
        return true;
    if (image.contains(section.offset, section.size) && image.getSection(section.link, &strings)
        && readNeeds(image, section, strings, needs))
        return true;
    *error = QStringLiteral("the version needs (.gnu.version_r) lie outside the file");
    return false;
}
