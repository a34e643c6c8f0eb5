/*
 * Reads a file whole into memory, refusing one above a fixed size before any of it is read.
 */
#include "cbinaryfile.h"

#include <QtCore/QFile>

namespace {

const qint64 maxFileSize = 512 * 1024 * 1024;

} // namespace

bool CBinaryFile::read(const QString &fileName, QByteArray *bytes, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > maxFileSize) {
        *error = QStringLiteral("the file is larger than %1 MiB").arg(maxFileSize >> 20);
        return false;
    }
    *bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off, so only error() tells a cut-off
    // result.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}
