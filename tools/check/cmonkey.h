#ifndef CMONKEY_H
#define CMONKEY_H

#include "cedit.h"
#include "cruleresult.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QVector>

#include <memory>

class CBlock;
class CBlockPlugin;
class QIODevice;
struct CCheckSubject;

// Random panel edits on a new block of a plug-in, with the structural rules checked after
// each. A failure is shrunk to a shortest sequence that still fails the same rule, found by
// deleting edits while it does: the sequence replays as fbd-inspect's NAME=VALUE edits.
class CMonkey
{
public:
    CMonkey(CBlockPlugin *plugin, quint32 seed);

    // One run of editCount edits from seed, which journals its edits if journal is given and
    // stops at deadline; *sequence gets the shrunk edits of a failure.
    static CRuleResult check(CBlockPlugin *plugin, int editCount, quint32 seed,
                             QVector<CEdit> *sequence, QIODevice *journal = nullptr,
                             const QDeadlineTimer &deadline = QDeadlineTimer::Forever);

    // Each edit of run() goes to journal (see CEditJournal) before it is made, so that the
    // edits up to a crash are known.
    void setJournal(QIODevice *journal);
    // A run still going at the deadline fails as not finished, saying how many edits it made:
    // edits it did not make found nothing.
    void setDeadline(const QDeadlineTimer &deadline);
    CRuleResult run(int editCount);
    // The shrunk sequence of the last failed run.
    QVector<CEdit> getSequence() const;

    // Replays edits on a new block, checking the structure after each: the first structural
    // failure, its edit's index in *failedAt, or a passed result and -1.
    CRuleResult replay(const QVector<CEdit> &edits, int *failedAt) const;

private:
    // A new block of the plug-in, made *subject's block; null, with *error, when the plug-in
    // makes none.
    std::unique_ptr<CBlock> createSubject(CCheckSubject *subject, CHostReason *error) const;
    // Writes edit as the panel would, if its value converts (*converted false when it does
    // not, and nothing was written), and checks what it did: the ports against the
    // notifications, then the rules that hold after every edit. The first failure, or a passed
    // result.
    static CRuleResult apply(CBlock *block, const CEdit &edit, CCheckSubject *subject,
                             bool *converted);

    CBlockPlugin *m_plugin;
    quint32 m_seed;
    QIODevice *m_journal;
    QDeadlineTimer m_deadline;
    QVector<CEdit> m_sequence;
};

#endif // CMONKEY_H
