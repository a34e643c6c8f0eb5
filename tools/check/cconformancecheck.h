#ifndef CCONFORMANCECHECK_H
#define CCONFORMANCECHECK_H

#include "cpluginverdict.h"

#include <QtCore/QVector>

#include <functional>

class CBlockPlugin;

// Checks a block plug-in against every conformance rule. A plug-in that a host would refuse
// unloaded is not loaded here either; the rules that need it loaded are then skipped. The
// type name must also be unique among the plug-ins checked together, which checkSharedTypes()
// decides from their verdicts.
class CConformanceCheck
{
public:
    // Runs the monkey on a plug-in; *sequence gets the shrunk edits of a failure.
    using MonkeyRunner = std::function<CRuleResult(CBlockPlugin *plugin, int editCount,
                                                   quint32 seed, QVector<CEdit> *sequence)>;
    // Told the verdict so far before each step that runs the plug-in's code: the rule it
    // belongs to and what the code does then ("in getBlockIcon").
    using Progress = std::function<void(const CPluginVerdict &verdict, const QString &rule,
                                        const QString &activity)>;

    CConformanceCheck();

    // editCount random edits drawn from seed; 0, the default, runs no monkey.
    void setMonkey(int editCount, quint32 seed);
    // By default the monkey runs in this process, through CMonkey.
    void setMonkeyRunner(const MonkeyRunner &runner);
    void setProgress(const Progress &progress);
    CPluginVerdict check(CBlockPlugin *plugin) const;

    // Fails type-name for each plug-in whose block type another one has too.
    static void checkSharedTypes(QVector<CPluginVerdict> *verdicts);
    // The rules in the order of a verdict, the monkey last.
    static QStringList getRuleNames();
    static QString getMonkeyRule();

private:
    int m_editCount;
    quint32 m_seed;
    MonkeyRunner m_runner;
    Progress m_progress;
};

#endif // CCONFORMANCECHECK_H
