#ifndef CINPUTFILE_H
#define CINPUTFILE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A file a host was told to read, checked before anything of it is read: a folder, a
// device, a file it may not read and an oversized file are each refused with a reason that
// names the limit hit.
class CInputFile
{
public:
    // Why fileName is no regular file that can be read, or an empty text when it is one.
    static QString check(const QString &fileName);
    // Reads a file of at most 16 MiB that passes check; false with the reason otherwise.
    static bool read(const QString &fileName, QByteArray *bytes, QString *reason);
};

#endif // CINPUTFILE_H
