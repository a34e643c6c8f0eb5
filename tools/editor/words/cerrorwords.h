#ifndef CERRORWORDS_H
#define CERRORWORDS_H

#include <chostreason.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QFileDevice;

// The editor's own words for what Qt and the system report in English, what they said kept
// after them where it adds a detail ("写入出错（No space left on device）"), and for the host
// kit's reasons; a NUL and other control characters in what a reason names are shown as
// \u0000, as everywhere in the editor.
class CErrorWords
{
    Q_DECLARE_TR_FUNCTIONS(CErrorWords)

public:
    static QString describeFileError(const QFileDevice &file);
    static QString describe(const CHostReason &reason);
};

#endif // CERRORWORDS_H
