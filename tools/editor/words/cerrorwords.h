#ifndef CERRORWORDS_H
#define CERRORWORDS_H

#include <cedit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QFileDevice;
class QObject;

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
    // Why the host kit would not convert an edit of target, wholly in the editor's words; a
    // NUL and other control characters shown as \u0000, as everywhere in the editor.
    static QString describeEditProblem(const CEdit &edit, CEdit::EProblem problem,
                                       const QObject *target);
};

#endif // CERRORWORDS_H
