#ifndef CELFEXPORTS_H
#define CELFEXPORTS_H

#include <QtCore/QStringList>

class CElfImage;

// The symbols an ELF shared object exports: the defined, globally bound, visible entries of
// its dynamic symbol table (.dynsym), as the dynamic linker sees them. Read from the file
// itself, so nothing of it runs and no tool of the platform is needed.
class CElfExports
{
public:
    static bool read(const CElfImage &image, QStringList *names, QString *error);
};

#endif // CELFEXPORTS_H
