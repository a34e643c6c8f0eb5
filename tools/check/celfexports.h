#ifndef CELFEXPORTS_H
#define CELFEXPORTS_H

#include <QtCore/QStringList>

// The symbols an ELF shared object exports: the defined, globally bound, visible entries of
// its dynamic symbol table, as the dynamic linker sees them. Read from the file itself, so
// nothing of it runs and no tool of the platform is needed.
class CElfExports
{
public:
    enum EResult { ResultRead, ResultNotElf, ResultUnreadable };

    static EResult read(const QString &fileName, QStringList *names, QString *error);
};

#endif // CELFEXPORTS_H
