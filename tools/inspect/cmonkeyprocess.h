#ifndef CMONKEYPROCESS_H
#define CMONKEYPROCESS_H

#include <cedit.h>
#include <cruleresult.h>

#include <QtCore/QStringList>
#include <QtCore/QVector>

class CBlockPlugin;

// Runs the monkey of fbd-inspect --check in a child fbd-inspect, so that a block that crashes
// or hangs fails the monkey instead of ending or stalling the check. The child journals each
// edit before it makes it; a crash is then shrunk by replaying edit sequences in further
// children. A hang is not shrunk, as each sequence tried would take the whole timeout.
class CMonkeyProcess
{
public:
    // arguments: options every child takes too, such as --lang; a child still running after
    // timeout seconds is ended as hung.
    CMonkeyProcess(const QStringList &arguments, int timeout);

    CRuleResult run(CBlockPlugin *plugin, int editCount, quint32 seed,
                    QVector<CEdit> *sequence) const;

    // What a child that replays edits prints once it has made them all.
    static QByteArray getReplayedMark();

private:
    // The child's output, or a null array when it crashed or hung, when *hung is set if given.
    // A sanitizer's report ends a child with an ordinary exit status, so a child that finishes
    // says so on its output; one that is expected to crash keeps its messages to itself.
    QByteArray runChild(const QStringList &arguments, bool quiet, bool *hung = nullptr) const;
    bool replayCrashes(const QString &fileName, const QVector<CEdit> &edits,
                       const QString &replayFile) const;

    QStringList m_arguments;
    int m_timeout;
};

#endif // CMONKEYPROCESS_H
