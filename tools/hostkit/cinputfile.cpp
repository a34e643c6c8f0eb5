#include "cinputfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace {

QString tooLarge(qint64 maxSize)
{
    return QStringLiteral("larger than the limit of %1 MiB").arg(maxSize / (1024 * 1024));
}

// Opened without blocking, so that a file of /proc that has nothing to give says so instead
// of waiting for ever; a regular file on disk reads as it always does.
bool openFile(QFile *file)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(file->fileName()).constData(),
                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return file->open(QIODevice::ReadOnly);
    return file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle);
#else
    return file->open(QIODevice::ReadOnly);
#endif
}

bool wouldWait()
{
#ifdef Q_OS_UNIX
    return errno == EAGAIN || errno == EWOULDBLOCK;
#else
    return false;
#endif
}

// Why a file or folder that does not show as existing cannot be reached.
QString getMissingReason(const QString &name, const QString &missing)
{
    // The decoder put U+FFFD in place of bytes the locale's encoding does not have.
    if (name.contains(QChar::ReplacementCharacter))
        return QStringLiteral("its name is not valid in the locale's encoding");
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(name).constData(), &status) != 0) {
        switch (errno) {
        case EACCES:
            return QStringLiteral("no permission to search a folder on its path");
        case ELOOP:
            return QStringLiteral("a loop of symbolic links");
        case ENOTDIR:
            return QStringLiteral("a part of its path is not a folder");
        case ENAMETOOLONG:
            return QStringLiteral("its name is too long");
        default:
            break;
        }
    }
#endif
    return missing;
}

// The kernel's own files under /proc and /sys say they are regular and empty; some never end,
// and reading some of them takes what they hold away from others (/proc/kmsg).
bool isKernelFile(const QString &fileName)
{
#ifdef Q_OS_LINUX
    struct statfs fileSystem;
    if (::statfs(QFile::encodeName(fileName).constData(), &fileSystem) == 0)
        return fileSystem.f_type == PROC_SUPER_MAGIC || fileSystem.f_type == SYSFS_MAGIC;
#else
    Q_UNUSED(fileName);
#endif
    return false;
}

} // namespace

QString CInputFile::check(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return getMissingReason(fileName, QStringLiteral("no such file"));
    if (file.isDir())
        return QStringLiteral("a folder, not a file");
    if (!file.isFile())
        return QStringLiteral("not a regular file");
    if (isKernelFile(fileName))
        return QStringLiteral("a file of the kernel's /proc or /sys, not one to read");
    if (!file.isReadable())
        return QStringLiteral("no permission to read it");
    return QString();
}

QString CInputFile::checkFolder(const QString &directory)
{
    const QFileInfo folder(directory);
    if (!folder.exists())
        return getMissingReason(directory, QStringLiteral("no such folder"));
    if (!folder.isDir())
        return QStringLiteral("a file, not a folder");
    if (!folder.isReadable())
        return QStringLiteral("no permission to read the folder");
    // Listed without search permission, it would show names that cannot be opened.
    if (!folder.isExecutable())
        return QStringLiteral("no permission to search the folder");
    return QString();
}

bool CInputFile::read(const QString &fileName, QByteArray *bytes, QString *reason, qint64 maxSize)
{
    *reason = check(fileName);
    if (!reason->isEmpty())
        return false;
    QFile file(fileName);
    if (file.size() > maxSize) {
        *reason = tooLarge(maxSize);
        return false;
    }
    if (!openFile(&file)) {
        *reason = file.errorString();
        return false;
    }
    // A file may grow after it was checked, and some report no size at all.
    errno = 0;
    *bytes = file.read(maxSize + 1);
    if (bytes->size() > maxSize) {
        bytes->clear();
        *reason = tooLarge(maxSize);
        return false;
    }
    if (file.error() != QFileDevice::NoError && wouldWait()) {
        bytes->clear();
        *reason = QStringLiteral("a special file that does not end (it waits for more data)");
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
