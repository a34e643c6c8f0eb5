#ifndef CSAVETARGET_H
#define CSAVETARGET_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// Where a save may write. A save renames a new file into place, which would replace a device,
// a FIFO or a socket by a regular file: only a regular file or a name not taken yet is a
// target. A symbolic link to a regular file leads to that file, which is replaced and the
// link kept.
class CSaveTarget
{
    Q_DECLARE_TR_FUNCTIONS(CSaveTarget)

public:
    // The file to write for fileName, or false with the reason it is none.
    static bool resolve(const QString &fileName, QString *target, QString *reason);

private:
    static QString describeSpecial(const QString &fileName);
};

#endif // CSAVETARGET_H
