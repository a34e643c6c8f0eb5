#ifndef CEDITSHRINKER_H
#define CEDITSHRINKER_H

#include "cedit.h"

#include <QtCore/QVector>

#include <functional>

// Shrinks a failing sequence of edits by deleting edits while it still fails: ever smaller
// runs of edits first, then single edits until none can go, so that every edit left is needed.
class CEditShrinker
{
public:
    // The index of the edit after which edits fail as the original sequence did, or -1.
    using FailedAt = std::function<int(const QVector<CEdit> &edits)>;

    static QVector<CEdit> shrink(QVector<CEdit> edits, const FailedAt &failedAt);
};

#endif // CEDITSHRINKER_H
