#include "cinputfile.h"

#include <QtCore/QFile>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>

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

#ifdef Q_OS_LINUX
bool isKernelFileSystem(const struct statfs &fileSystem)
{
    return fileSystem.f_type == PROC_SUPER_MAGIC || fileSystem.f_type == SYSFS_MAGIC;
}
#endif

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
        return isKernelFileSystem(fileSystem);
#else
    Q_UNUSED(fileName);
#endif
    return false;
}

#ifdef Q_OS_UNIX
CInputFile::SStatus toStatus(const struct stat &status)
{
    CInputFile::SStatus result;
    result.size = qint64(status.st_size);
    result.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    result.device = quint64(status.st_dev);
    result.inode = quint64(status.st_ino);
    return result;
}

// Closes the descriptor it was given when it goes.
class CDescriptor
{
public:
    explicit CDescriptor(int descriptor) : m_descriptor(descriptor) { }
    ~CDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    CDescriptor(const CDescriptor &) = delete;
    CDescriptor &operator=(const CDescriptor &) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

QString describeErrno()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Why what the descriptor opened is no file to read, or an empty text.
QString checkOpened(int descriptor, const struct stat &status, qint64 maxSize)
{
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder, not a file");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("not a regular file");
#ifdef Q_OS_LINUX
    struct statfs fileSystem;
    if (::fstatfs(descriptor, &fileSystem) == 0 && isKernelFileSystem(fileSystem))
        return QStringLiteral("a file of the kernel's /proc or /sys, not one to read");
#else
    Q_UNUSED(descriptor);
#endif
    return qint64(status.st_size) > maxSize ? tooLarge(maxSize) : QString();
}

// Reads to the end, growing the buffer only as far as the file goes on, to maxSize + 1 bytes.
QString readAll(int descriptor, qint64 expected, qint64 maxSize, QByteArray *bytes)
{
    qint64 capacity = qMin(expected + 1, maxSize + 1);
    bytes->resize(int(capacity));
    qint64 taken = 0;
    for (;;) {
        const ssize_t count = ::read(descriptor, bytes->data() + taken, size_t(capacity - taken));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const bool waits = errno == EAGAIN || errno == EWOULDBLOCK;
            bytes->clear();
            return waits ? QStringLiteral("a special file that does not end (it waits for more "
                                          "data)")
                         : describeErrno();
        }
        if (count == 0)
            break;
        taken += count;
        if (taken == capacity) {
            if (capacity > maxSize) {
                bytes->clear();
                return tooLarge(maxSize);
            }
            capacity = qMin(capacity * 2, maxSize + 1);
            bytes->resize(int(capacity));
        }
    }
    bytes->resize(int(taken));
    return QString();
}
#endif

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

bool CInputFile::read(const QString &fileName, QByteArray *bytes, QString *reason, qint64 maxSize,
                      SStatus *status)
{
    *reason = check(fileName);
    if (!reason->isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a special file that has nothing to give says so instead
    // of waiting for ever; a regular file on disk reads as it always does.
    const CDescriptor descriptor(::open(QFile::encodeName(fileName).constData(),
                                        O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened;
    if (descriptor.get() < 0 || ::fstat(descriptor.get(), &opened) != 0) {
        *reason = describeErrno();
        return false;
    }
    *reason = checkOpened(descriptor.get(), opened, maxSize);
    if (reason->isEmpty())
        *reason = readAll(descriptor.get(), qint64(opened.st_size), maxSize, bytes);
    // Taken once the last byte was read: a change made after it shows as another status.
    if (reason->isEmpty() && status && ::fstat(descriptor.get(), &opened) == 0)
        *status = toStatus(opened);
    return reason->isEmpty();
#else
    QFile file(fileName);
    if (file.size() > maxSize) {
        *reason = tooLarge(maxSize);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *bytes = file.read(maxSize + 1);
    if (bytes->size() > maxSize) {
        bytes->clear();
        *reason = tooLarge(maxSize);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    if (status)
        *status = getStatus(fileName);
    return true;
#endif
}

CInputFile::SStatus CInputFile::getStatus(int descriptor)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::fstat(descriptor, &status) == 0)
        return toStatus(status);
#else
    Q_UNUSED(descriptor);
#endif
    return SStatus();
}

CInputFile::SStatus CInputFile::getStatus(const QString &fileName)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0)
        return toStatus(status);
    return SStatus();
#else
    const QFileInfo file(fileName);
    SStatus status;
    if (file.exists()) {
        status.size = file.size();
        status.modified = file.lastModified().toMSecsSinceEpoch() * 1000000;
    }
    return status;
#endif
}
