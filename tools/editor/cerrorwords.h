#ifndef CERRORWORDS_H
#define CERRORWORDS_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QFileDevice;

// The editor's own words for what Qt, the system and the host kit's file checks report in
// English; what they said is kept after them where it adds a detail:
// "写入出错（No space left on device）".
class CErrorWords
{
    Q_DECLARE_TR_FUNCTIONS(CErrorWords)

public:
    static QString describeFileError(const QFileDevice &file);
    // A reason of CInputFile: its own checks in words of the editor, anything else (the
    // system's refusal to open the file) behind them.
    static QString describeInputProblem(const QString &reason);
};

#endif // CERRORWORDS_H
