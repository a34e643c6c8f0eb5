#ifndef CINPUTFILE_H
#define CINPUTFILE_H

#include "chostreason.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A file or a folder a host was told to read, checked before anything of it is read: one of
// the other kind, a device, one it may not read and an oversized file are each refused with a
// reason that names the limit hit.
class CInputFile
{
public:
    // Why fileName is no regular file that can be read, or none when it is one.
    static CHostReason check(const QString &fileName);
    // Why directory is no folder that can be listed, or none when it is one.
    static CHostReason checkFolder(const QString &directory);
    // What the file read was when its last byte had been read: its size, its modification
    // time in nanoseconds since the epoch, and which file of which device it was (none
    // where the system does not say).
    struct SStatus
    {
        qint64 size = -1;
        qint64 modified = 0;
        quint64 device = 0;
        quint64 inode = 0;

        bool operator==(const SStatus &other) const
        {
            return size == other.size && modified == other.modified && device == other.device
                    && inode == other.inode;
        }
    };

    // Reads a file of at most maxSize bytes that passes check; false with the reason
    // otherwise. The file is opened first and what was opened is checked again, so a folder
    // or a device put in its place in between is refused too; the buffer is as large as the
    // file says it is, plus one byte to see that it ends. A file that would make the read
    // wait (a kernel log that says it is empty) is refused as never ending.
    static bool read(const QString &fileName, QByteArray *bytes, CHostReason *reason,
                     qint64 maxSize = 16 * 1024 * 1024, SStatus *status = nullptr);
    // The status of the file of that name as it is now; size -1 when there is none.
    static SStatus getStatus(const QString &fileName);
    // The same of an open file descriptor; size -1 where the system does not say.
    static SStatus getStatus(int descriptor);
};

#endif // CINPUTFILE_H
