#ifndef CPEEXPORTS_H
#define CPEEXPORTS_H

#include <QtCore/QStringList>

// The names a Windows DLL exports: its export directory's name table, through which the
// Windows loader, and so Qt's, finds a plug-in's entry points. Read from the file itself.
class CPeExports
{
public:
    static bool isPe(const QByteArray &bytes);
    static bool read(const QByteArray &bytes, QStringList *names, QString *error);
};

#endif // CPEEXPORTS_H
