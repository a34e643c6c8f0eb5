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
    // Gives the new file written for target, open as descriptor, the owner, the group and the
    // permission bits of the file it replaces: the owner and group where the process may set
    // them (as root; the group alone when the user is in it), the bits without setuid, setgid
    // and sticky, which a file written anew does not inherit, and without the group's bits when
    // the group could not be kept. Nothing for a new name; false with the reason when the bits
    // cannot be set.
    static bool keepOwnerAndMode(const QString &target, int descriptor, QString *reason);

private:
    static QString describeSpecial(const QString &fileName);
};

#endif // CSAVETARGET_H
