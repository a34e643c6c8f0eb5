/*
 * Tries deleting runs of edits, from half the sequence down to one, and keeps each deletion after
 * which failedAt still reports a failure.
 */
#include "ceditshrinker.h"

QVector<CEdit> CEditShrinker::shrink(QVector<CEdit> edits, const FailedAt &failedAt)
{
    int chunk = qMax(1, edits.size() / 2);
    for (bool changed = true; chunk > 1 || changed;) {
        changed = false;
        for (int start = 0; start < edits.size();) {
            QVector<CEdit> candidate = edits;
            candidate.remove(start, qMin(chunk, edits.size() - start));
            const int failure = failedAt(candidate);
            if (failure >= 0) {
                // Edits after the failure play no part in it.
                edits = candidate.mid(0, failure + 1);
                // start stays put, because the edits behind the deleted run have moved into its
                // place.
                changed = true;
            } else {
                start += chunk;
            }
        }
        if (chunk > 1) {
            chunk /= 2;
            changed = true;
        }
    }
    return edits;
}
