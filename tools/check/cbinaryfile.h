#ifndef CBINARYFILE_H
#define CBINARYFILE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A plug-in file read whole for the rules that look at its binary format, within a size that
// no block plug-in comes near.
class CBinaryFile
{
public:
    static bool read(const QString &fileName, QByteArray *bytes, QString *error);
};

#endif // CBINARYFILE_H
