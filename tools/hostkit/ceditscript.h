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

    bool addArgument(const QString &argument, QString *error);
    bool addFile(const QString &fileName, QString *error);

    QVector<CEdit> getEdits() const;
    bool isEmpty() const;

    // Converts every value first, so that a value that does not convert leaves the block
    // untouched (ResultInvalid). Then writes the edits in order through setProperty and
    // stops after the first one the block refuses through signalErrorDisplay
    // (ResultRefused). *appliedCount gets the number of edits the block took; *message
    // describes an invalid or refused edit.
    EResult apply(CBlock *block, int *appliedCount, QString *message) const;

private:
    bool addLines(const QString &text, const QString &fileName, QString *error);
    int writeUntilRefused(CBlock *block, const QVector<QVariant> &values, QString *refusal) const;

    QVector<CEdit> m_edits;
};

#endif // CEDITSCRIPT_H
