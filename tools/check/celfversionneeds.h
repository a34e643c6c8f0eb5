#ifndef CELFVERSIONNEEDS_H
#define CELFVERSIONNEEDS_H

#include <QtCore/QString>
#include <QtCore/QVector>

class CElfImage;

// The symbol versions an ELF file needs of the libraries it links (.gnu.version_r), such as
// Qt_5.15 of libQt5Core.so.5: a file built against a Qt release needs that release's version
// of qt_version_tag, and the dynamic linker refuses it on an older Qt.
class CElfVersionNeeds
{
public:
    struct SNeed
    {
        QString file;
        QString version;
    };

    // A file without version needs gives none.
    static bool read(const CElfImage &image, QVector<SNeed> *needs, QString *error);
};

#endif // CELFVERSIONNEEDS_H
