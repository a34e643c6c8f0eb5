#ifndef CINPUTFILE_H
#define CINPUTFILE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A file or a folder a host was told to read, checked before anything of it is read: one of
// the other kind, a device, one it may not read and an oversized file are each refused with a
// reason that names the limit hit.
class CInputFile
{
public:
    // Why fileName is no regular file that can be read, or an empty text when it is one.
    static QString check(const QString &fileName);
    // Why directory is no folder that can be listed, or an empty text when it is one.
    static QString checkFolder(const QString &directory);
    // Reads a file of at most maxSize bytes that passes check; false with the reason
    // otherwise. A file that would make the read wait (a kernel log that says it is empty)
    // is refused as never ending.
    static bool read(const QString &fileName, QByteArray *bytes, QString *reason,
                     qint64 maxSize = 16 * 1024 * 1024);
};

#endif // CINPUTFILE_H
