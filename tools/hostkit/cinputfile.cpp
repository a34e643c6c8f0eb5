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

CHostReason tooLarge(qint64 maxSize)
{
    return CHostReason(CHostReason::ReasonTooLarge, {QString::number(maxSize / (1024 * 1024))});
}

#ifdef Q_OS_LINUX
bool isKernelFileSystem(const struct statfs &fileSystem)
{
    return fileSystem.f_type == PROC_SUPER_MAGIC || fileSystem.f_type == SYSFS_MAGIC;
}
#endif

// Why a file or folder that does not show as existing cannot be reached.
CHostReason getMissingReason(const QString &name, CHostReason::ECode missing)
{
    // The decoder put U+FFFD in place of bytes the locale's encoding does not have.
    if (name.contains(QChar::ReplacementCharacter))
        return CHostReason(CHostReason::ReasonNameNotInLocale);
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(name).constData(), &status) != 0) {
        switch (errno) {
        case EACCES:
            return CHostReason(CHostReason::ReasonNoPathSearchPermission);
        case ELOOP:
            return CHostReason(CHostReason::ReasonSymbolicLinkLoop);
        case ENOTDIR:
            return CHostReason(CHostReason::ReasonPathNotFolder);
        case ENAMETOOLONG:
            return CHostReason(CHostReason::ReasonNameTooLong);
        default:
            break;
        }
    }
#endif
    return CHostReason(missing);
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

CHostReason describeErrno(CHostReason::ECode code)
{
    return CHostReason(code, {QString::fromLocal8Bit(strerror(errno))});
}

// Why what the descriptor opened is no file to read, or none.
CHostReason checkOpened(int descriptor, const struct stat &status, qint64 maxSize)
{
    if (S_ISDIR(status.st_mode))
        return CHostReason(CHostReason::ReasonFolderNotFile);
    if (!S_ISREG(status.st_mode))
        return CHostReason(CHostReason::ReasonNotRegularFile);
#ifdef Q_OS_LINUX
    struct statfs fileSystem;
    if (::fstatfs(descriptor, &fileSystem) == 0 && isKernelFileSystem(fileSystem))
        return CHostReason(CHostReason::ReasonKernelFile);
#else
    Q_UNUSED(descriptor);
#endif
    return qint64(status.st_size) > maxSize ? tooLarge(maxSize) : CHostReason();
}

// Reads to the end, growing the buffer only as far as the file goes on, to maxSize + 1 bytes.
CHostReason readAll(int descriptor, qint64 expected, qint64 maxSize, QByteArray *bytes)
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
            return waits ? CHostReason(CHostReason::ReasonEndlessFile)
                         : describeErrno(CHostReason::ReasonReadFailed);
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
    return CHostReason();
}
#endif

} // namespace

CHostReason CInputFile::check(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return getMissingReason(fileName, CHostReason::ReasonNoSuchFile);
    if (file.isDir())
        return CHostReason(CHostReason::ReasonFolderNotFile);
    if (!file.isFile())
        return CHostReason(CHostReason::ReasonNotRegularFile);
    if (isKernelFile(fileName))
        return CHostReason(CHostReason::ReasonKernelFile);
    if (!file.isReadable())
        return CHostReason(CHostReason::ReasonNoReadPermission);
    return CHostReason();
}

CHostReason CInputFile::checkFolder(const QString &directory)
{
    const QFileInfo folder(directory);
    if (!folder.exists())
        return getMissingReason(directory, CHostReason::ReasonNoSuchFolder);
    if (!folder.isDir())
        return CHostReason(CHostReason::ReasonFileNotFolder);
    if (!folder.isReadable())
        return CHostReason(CHostReason::ReasonNoFolderReadPermission);
    // Listed without search permission, it would show names that cannot be opened.
    if (!folder.isExecutable())
        return CHostReason(CHostReason::ReasonNoFolderSearchPermission);
    return CHostReason();
}

bool CInputFile::read(const QString &fileName, QByteArray *bytes, CHostReason *reason,
                      qint64 maxSize, SStatus *status)
{
    *reason = check(fileName);
    if (!reason->isNone())
        return false;
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a special file that has nothing to give says so instead
    // of waiting for ever; a regular file on disk reads as it always does.
    const CDescriptor descriptor(::open(QFile::encodeName(fileName).constData(),
                                        O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened;
    if (descriptor.get() < 0 || ::fstat(descriptor.get(), &opened) != 0) {
        *reason = describeErrno(CHostReason::ReasonOpenFailed);
        return false;
    }
    *reason = checkOpened(descriptor.get(), opened, maxSize);
    if (reason->isNone())
        *reason = readAll(descriptor.get(), qint64(opened.st_size), maxSize, bytes);
    // Taken once the last byte was read: a change made after it shows as another status.
    if (reason->isNone() && status && ::fstat(descriptor.get(), &opened) == 0)
        *status = toStatus(opened);
    return reason->isNone();
#else
    QFile file(fileName);
    if (file.size() > maxSize) {
        *reason = tooLarge(maxSize);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = CHostReason(CHostReason::ReasonOpenFailed, {file.errorString()});
        return false;
    }
    *bytes = file.read(maxSize + 1);
    if (bytes->size() > maxSize) {
        bytes->clear();
        *reason = tooLarge(maxSize);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = CHostReason(CHostReason::ReasonReadFailed, {file.errorString()});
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
