/*
 * Takes one plug-in through the rules stage by stage and gathers the results in a verdict. check()
 * keeps its state in a Trial: the record and loading stages run first, then the block is made, the
 * block rules look at it, and the monkey comes last. The first skipReason to be set stays, and
 * turns every later rule into a skipped result, so a verdict has an entry for each rule however
 * far the plug-in got. checkSharedTypes() is a second pass over finished verdicts, as it needs the
 * types of all of them.
 */
#include "cconformancecheck.h"

#include "cblockplugin.h"
#include "cchecksubject.h"
#include "cconformancerules.h"
#include "cmonkey.h"

#include <cblock.h>

#include <QtCore/QMultiHash>

#include <memory>

namespace {

const char monkeyRule[] = "monkey";

// The plug-in under check.
struct Trial
{
    CCheckSubject subject;
    CPluginVerdict verdict;
    // Owned by the trial. subject.block points either to it or to the plug-in object, which the
    // trial does not own.
    std::unique_ptr<CBlock> created;
    // Why the later stages cannot run; empty while they can.
    QString skipReason;
    bool structureFailed = false;
};

CRuleResult named(CRuleResult result, const char *rule)
{
    result.setRule(QLatin1String(rule));
    return result;
}

void runStage(Trial *trial, CConformanceRules::EStage stage,
              const CConformanceCheck::Progress &progress)
{
    // Held back until the stage ends, so that its remaining rules still run: a wrong IID does not
    // hide a wrong version. When several gating rules fail, the last of them is the reason given.
    QString gateFailure;
    for (const CConformanceRules::SRule &rule : CConformanceRules::getRules()) {
        if (rule.stage != stage)
            continue;
        if (!trial->skipReason.isEmpty()) {
            trial->verdict.addResult(named(CRuleResult::skipped(trial->skipReason), rule.name));
            continue;
        }
        progress(trial->verdict, QLatin1String(rule.name), QLatin1String(rule.activity));
        const CRuleResult result = CConformanceRules::apply(rule, trial->subject);
        trial->verdict.addResult(result);
        if (result.isFailed() && rule.gatesLoading)
            gateFailure = QStringLiteral("a host refuses it unloaded (%1)").arg(result.getRule());
        trial->structureFailed = trial->structureFailed || (result.isFailed() && rule.structural);
    }
    if (trial->skipReason.isEmpty())
        trial->skipReason = gateFailure;
}

void load(Trial *trial, const CConformanceCheck::Progress &progress)
{
    runStage(trial, CConformanceRules::StageRecord, progress);
    runStage(trial, CConformanceRules::StageLoading, progress);
    CBlockPlugin *plugin = trial->subject.plugin;
    CHostReason error;
    if (trial->skipReason.isEmpty()) {
        progress(trial->verdict, QStringLiteral("instance"), QStringLiteral("while loading"));
        // The instance rule gates nothing, so its failure alone does not stop the later stages;
        // whether they run is decided by load() here.
        if (!plugin->load(&error))
            trial->skipReason = QStringLiteral("not loaded as a block");
    }
    runStage(trial, CConformanceRules::StagePluginObject, progress);
    if (!trial->skipReason.isEmpty())
        return;
    progress(trial->verdict, QStringLiteral("constructor"), QStringLiteral("in its constructor"));
    trial->created.reset(plugin->createBlock(&error));
    trial->subject.block = trial->created ? trial->created.get() : plugin->getPluginObject();
}

CRuleResult monkeyResult(Trial *trial, int editCount, quint32 seed,
                         const CConformanceCheck::MonkeyRunner &runner,
                         const CConformanceCheck::Progress &progress)
{
    // Comes first, so that a run without edits gives this reason even for a plug-in that did not
    // load.
    if (editCount == 0)
        return CRuleResult::skipped(QStringLiteral("no edits asked for"));
    if (!trial->skipReason.isEmpty())
        return CRuleResult::skipped(trial->skipReason);
    // Without such a constructor the block rules ran on the plug-in object itself; the monkey does
    // not make do with that.
    if (!trial->created)
        return CRuleResult::skipped(QStringLiteral("needs the class's invokable constructor"));
    if (trial->structureFailed)
        return CRuleResult::skipped(QStringLiteral("a structural rule fails before any edit"));
    progress(trial->verdict, QLatin1String(monkeyRule), QStringLiteral("in the monkey"));
    QVector<CEdit> sequence;
    const CRuleResult result = runner(trial->subject.plugin, editCount, seed, &sequence);
    trial->verdict.setMonkeySequence(sequence);
    return result;
}

} // namespace

CConformanceCheck::CConformanceCheck()
    : m_editCount(0)
    , m_seed(0)
    , m_runner([](CBlockPlugin *plugin, int editCount, quint32 seed, QVector<CEdit> *sequence) {
        return CMonkey::check(plugin, editCount, seed, sequence);
    })
    , m_progress([](const CPluginVerdict &, const QString &, const QString &) {})
{ }

void CConformanceCheck::setMonkey(int editCount, quint32 seed)
{
    m_editCount = editCount;
    m_seed = seed;
}

void CConformanceCheck::setMonkeyRunner(const MonkeyRunner &runner)
{
    m_runner = runner;
}

void CConformanceCheck::setProgress(const Progress &progress)
{
    m_progress = progress;
}

CPluginVerdict CConformanceCheck::check(CBlockPlugin *plugin) const
{
    Trial trial;
    trial.subject.plugin = plugin;
    trial.verdict = CPluginVerdict(plugin->getFileName());
    load(&trial, m_progress);
    runStage(&trial, CConformanceRules::StageBlock, m_progress);
    trial.verdict.setBlockType(trial.subject.blockType);
    trial.verdict.addResult(
            named(monkeyResult(&trial, m_editCount, m_seed, m_runner, m_progress), monkeyRule));
    if (trial.created) {
        // A block that fails as it goes fails the rule that made it.
        m_progress(trial.verdict, QStringLiteral("constructor"),
                   QStringLiteral("in its destructor"));
        // Destroyed here and not at the end of the scope, so that the destructor runs after its
        // progress call and before the verdict is returned.
        trial.created.reset();
    }
    return trial.verdict;
}

void CConformanceCheck::checkSharedTypes(QVector<CPluginVerdict> *verdicts)
{
    QMultiHash<QString, QString> typeFiles;
    for (const CPluginVerdict &verdict : *verdicts) {
        if (!verdict.getBlockType().isEmpty())
            typeFiles.insert(verdict.getBlockType(), verdict.getFileName());
    }
    for (CPluginVerdict &verdict : *verdicts) {
        // For a type shared by files a and b, the verdict of a gets b alone. removeOne() drops a
        // single entry, so a file that was checked twice still finds itself among the others.
        QStringList others = typeFiles.values(verdict.getBlockType());
        others.removeOne(verdict.getFileName());
        if (!verdict.getBlockType().isEmpty() && !others.isEmpty()) {
            CRuleResult failure
                    = CConformanceRules::checkSharedType(verdict.getBlockType(), others);
            failure.setRule(QStringLiteral("type-name"));
            // Takes the place of the result type-name already has from check(), where the name
            // could only be judged by itself.
            verdict.setResult(failure);
        }
    }
}

QStringList CConformanceCheck::getRuleNames()
{
    QStringList names;
    for (const CConformanceRules::SRule &rule : CConformanceRules::getRules())
        names.append(QLatin1String(rule.name));
    names.append(getMonkeyRule());
    return names;
}

QString CConformanceCheck::getMonkeyRule()
{
    return QLatin1String(monkeyRule);
}
