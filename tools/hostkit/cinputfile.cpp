#include "cinputfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

const qint64 maxSize = 16 * 1024 * 1024;

QString tooLarge()
{
    return QStringLiteral("larger than the limit of 16 MiB");
}

} // namespace

QString CInputFile::check(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return QStringLiteral("no such file");
    if (file.isDir())
        return QStringLiteral("a folder, not a file");
    if (!file.isFile())
        return QStringLiteral("not a regular file");
    if (!file.isReadable())
        return QStringLiteral("no permission to read it");
    return QString();
}

QString CInputFile::checkFolder(const QString &directory)
{
    const QFileInfo folder(directory);
    if (!folder.exists())
        return QStringLiteral("no such folder");
    if (!folder.isDir())
        return QStringLiteral("a file, not a folder");
    if (!folder.isReadable())
        return QStringLiteral("no permission to read the folder");
    return QString();
}

bool CInputFile::read(const QString &fileName, QByteArray *bytes, QString *reason)
{
    *reason = check(fileName);
    if (!reason->isEmpty())
        return false;
    QFile file(fileName);
    if (file.size() > maxSize) {
        *reason = tooLarge();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    // A file may grow after it was checked, and some report no size at all.
    *bytes = file.read(maxSize + 1);
    if (bytes->size() > maxSize) {
        bytes->clear();
        *reason = tooLarge();
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
