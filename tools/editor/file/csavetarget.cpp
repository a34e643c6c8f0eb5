#include "csavetarget.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// Qt 5 reads a link that ends in a loop as no file at all, not as a link.
bool isLink(const QFileInfo &file)
{
#ifdef Q_OS_UNIX
    struct stat status;
    return ::lstat(QFile::encodeName(file.filePath()).constData(), &status) == 0
            && S_ISLNK(status.st_mode);
#else
    return file.isSymLink();
#endif
}

} // namespace

bool CSaveTarget::resolve(const QString &fileName, QString *target, QString *reason)
{
    QFileInfo file(fileName);
    if (isLink(file)) {
        // Qt gives a link of a loop as its own canonical path.
        const QString linked = file.canonicalFilePath();
        if (linked.isEmpty() || !QFileInfo::exists(linked)) {
            *reason = tr("它是符号链接，但没有通向现有的文件（链接断开或成环）");
            return false;
        }
        file = QFileInfo(linked);
    }
    if (file.isDir()) {
        *reason = tr("它是文件夹，不是文件");
        return false;
    }
    if (file.exists() && !file.isFile()) {
        *reason = describeSpecial(file.filePath());
        return false;
    }
    *target = file.filePath();
    return true;
}

bool CSaveTarget::keepOwnerAndMode(const QString &target, int descriptor, QString *reason)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(target).constData(), &status) != 0)
        return true;
    // Only root may give a file away; a user may give it a group the user is in.
    const bool grouped = ::fchown(descriptor, status.st_uid, status.st_gid) == 0
            || ::fchown(descriptor, uid_t(-1), status.st_gid) == 0;
    // The group's rights were meant for the file's own group, not for the user's. Set after
    // the owner, since a change of owner may clear bits.
    const mode_t mode = status.st_mode & (grouped ? 0777 : 0707);
    if (::fchmod(descriptor, mode) != 0) {
        *reason = tr("无法设置新文件的权限（%1）").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
#else
    Q_UNUSED(target)
    Q_UNUSED(descriptor)
    Q_UNUSED(reason)
#endif
    return true;
}

QString CSaveTarget::describeSpecial(const QString &fileName)
{
#ifdef Q_OS_UNIX
    static const struct
    {
        mode_t type;
        const char *text;
    } kinds[] = {{S_IFCHR, QT_TRANSLATE_NOOP("CSaveTarget", "它是字符设备，不是普通文件")},
                 {S_IFBLK, QT_TRANSLATE_NOOP("CSaveTarget", "它是块设备，不是普通文件")},
                 {S_IFIFO, QT_TRANSLATE_NOOP("CSaveTarget", "它是命名管道（FIFO），不是普通文件")},
                 {S_IFSOCK, QT_TRANSLATE_NOOP("CSaveTarget", "它是套接字，不是普通文件")}};
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0) {
        for (const auto &kind : kinds) {
            if ((status.st_mode & S_IFMT) == kind.type)
                return tr(kind.text);
        }
    }
#else
    Q_UNUSED(fileName)
#endif
    return tr("它不是普通文件");
}
