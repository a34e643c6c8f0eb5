#ifndef CCONFORMANCERULES_H
#define CCONFORMANCERULES_H

#include "cchecksubject.h"
#include "cruleresult.h"

#include <QtCore/QVector>

// The conventions every block plug-in meets, as a table of small named checks, run stage by
// stage: the record alone, before anything is loaded; the loading; the plug-in object once it
// is loaded as a block; a block made as a host makes a placed one. Structural rules hold after
// every edit too, and the monkey checks them again after each.
class CConformanceRules
{
public:
    enum EStage { StageRecord, StageLoading, StagePluginObject, StageBlock };
    using Check = CRuleResult (*)(CCheckSubject &subject);

    struct SRule
    {
        const char *name;
        EStage stage;
        // A host refuses a plug-in that fails it before anything of the plug-in is loaded.
        bool gatesLoading;
        // The rule holds after every edit too: the monkey checks it again after each.
        bool structural;
        // What the plug-in's code is doing while the rule runs, as in "crashed in getBlockIcon".
        const char *activity;
        Check check;
    };

    static QVector<SRule> getRules();
    static CRuleResult apply(const SRule &rule, CCheckSubject &subject);
    // The failure of type-name for a type that other plug-in files have too.
    static CRuleResult checkSharedType(const QString &type, const QStringList &otherFiles);
    // The first structural rule that fails, or a passed result.
    static CRuleResult checkStructure(CCheckSubject &subject);
};

#endif // CCONFORMANCERULES_H
