#ifndef CMONKEY_H
#define CMONKEY_H

#include "cedit.h"
#include "cruleresult.h"

#include <QtCore/QVector>

class CBlock;
class CBlockPlugin;
struct CCheckSubject;

// Random panel edits on a new block of a plug-in, with the structural rules checked after
// each. A failure is shrunk to a shortest sequence that still fails the same rule, found by
// deleting edits while it does: the sequence replays as fbd-inspect's NAME=VALUE edits.
class CMonkey
{
public:
    CMonkey(CBlockPlugin *plugin, quint32 seed);

    CRuleResult run(int editCount);
    // The shrunk sequence of the last failed run.
    QVector<CEdit> getSequence() const;

private:
    // Writes edit as the panel would, if its value converts; false when nothing was written.
    static bool write(CBlock *block, const CEdit &edit, CCheckSubject *subject);
    // Replays edits on a new block: the index of the edit after which the structure first
    // fails, if it fails by rule, or -1.
    int replay(const QVector<CEdit> &edits, const QString &rule) const;
    QVector<CEdit> shrink(QVector<CEdit> edits, const QString &rule) const;

    CBlockPlugin *m_plugin;
    quint32 m_seed;
    QVector<CEdit> m_sequence;
};

#endif // CMONKEY_H
