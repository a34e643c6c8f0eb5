#ifndef CCONFORMANCECHECK_H
#define CCONFORMANCECHECK_H

#include "cpluginverdict.h"

#include <QtCore/QVector>

#include <functional>

class CBlockPlugin;

// Checks block plug-ins against every conformance rule, together, since a type name must be
// unique among them. A plug-in that a host would refuse unloaded is not loaded here either;
// the rules that need it loaded are then skipped.
class CConformanceCheck
{
public:
    // Runs the monkey on a plug-in; *sequence gets the shrunk edits of a failure.
    using MonkeyRunner = std::function<CRuleResult(CBlockPlugin *plugin, int editCount,
                                                   quint32 seed, QVector<CEdit> *sequence)>;

    CConformanceCheck();

    // editCount random edits per plug-in drawn from seed; 0, the default, runs no monkey.
    void setMonkey(int editCount, quint32 seed);
    // By default the monkey runs in this process, through CMonkey.
    void setMonkeyRunner(const MonkeyRunner &runner);
    QVector<CPluginVerdict> run(const QVector<CBlockPlugin *> &plugins) const;

private:
    int m_editCount;
    quint32 m_seed;
    MonkeyRunner m_runner;
};

#endif // CCONFORMANCECHECK_H
