#ifndef CMONKEYPROCESS_H
#define CMONKEYPROCESS_H

#include <cedit.h>
#include <cruleresult.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CBlockPlugin;

// Runs the monkey of fbd-inspect --check in a child fbd-inspect, so that a block that crashes,
// exits or hangs fails the monkey instead of ending or stalling the check. The child journals
// each edit before it makes it; a crash is then shrunk by replaying edit sequences in further
// children. A hang is not shrunk, as each sequence tried would take the whole time limit.
class CMonkeyProcess
{
public:
    // arguments: options every child takes too, such as --lang; a child still running after
    // timeout seconds, or at the deadline if that comes first, is ended as hung.
    CMonkeyProcess(const QStringList &arguments, int timeout, const QDeadlineTimer &deadline);

    CRuleResult run(CBlockPlugin *plugin, int editCount, quint32 seed,
                    QVector<CEdit> *sequence) const;

private:
    int getTimeLimit() const;
    bool replayFails(const QString &fileName, const QVector<CEdit> &edits) const;

    QStringList m_arguments;
    int m_timeout;
    QDeadlineTimer m_deadline;
};

#endif // CMONKEYPROCESS_H
