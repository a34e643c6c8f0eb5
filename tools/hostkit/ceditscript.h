#ifndef CEDITSCRIPT_H
#define CEDITSCRIPT_H

#include "cedit.h"

#include <QtCore/QVector>

class CBlock;

// Property edits to make on one block, in order: NAME=VALUE each, from arguments or from a
// UTF-8 file with one edit per line, where blank lines and lines starting with '#' are
// skipped and each line is trimmed.
class CEditScript
{
public:
    enum EResult { ResultApplied, ResultRefused, ResultInvalid };

    bool addArgument(const QString &argument, CHostReason *error);
    bool addFile(const QString &fileName, CHostReason *error);

    QVector<CEdit> getEdits() const;
    bool isEmpty() const;

    // Converts every value first, so that a value that does not convert leaves the block
    // untouched (ResultInvalid). Then writes the edits in order through setProperty and
    // stops after the first one the block refuses through signalErrorDisplay
    // (ResultRefused). *appliedCount gets the number of edits the block took; *message
    // describes an invalid or refused edit. An edit of a name that is neither a declared
    // property nor, by then, a dynamic one is still written, as the block's event handler
    // must see any name, and *notes, if given, gets a reason saying so; strict refuses such an
    // edit instead (ResultInvalid), after the edits before it.
    EResult apply(CBlock *block, int *appliedCount, CHostReason *message,
                  QVector<CHostReason> *notes = nullptr, bool strict = false) const;

private:
    bool addLines(const QString &text, const QString &fileName, CHostReason *error);
    // The index of the edit that stopped the writes, or -1 when every edit was written.
    int writeUntilStopped(CBlock *block, const QVector<QVariant> &values,
                          QVector<CHostReason> *notes, bool strict, EResult *result,
                          CHostReason *message) const;

    QVector<CEdit> m_edits;
};

#endif // CEDITSCRIPT_H
