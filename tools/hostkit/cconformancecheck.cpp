/*
 * Runs the conformance rules over a set of plug-ins, stage by stage, and gathers one verdict per
 * plug-in. A Trial carries the state from stage to stage: once its skipReason is set, the rules of
 * later stages are recorded as skipped instead of applied. run() makes two passes, because the
 * block rules get a table of the block types of all the plug-ins, which is complete only when each
 * has been through load(). Random edits come last, after the rules.
 */
#include "cconformancecheck.h"

#include "cblockplugin.h"
#include "cchecksubject.h"
#include "cconformancerules.h"
#include "cmonkey.h"

#include <cblock.h>

#include <memory>
#include <vector>

namespace {

const char monkeyRule[] = "monkey";

// One plug-in under check.
struct Trial
{
    CCheckSubject subject;
    CPluginVerdict verdict;
    std::unique_ptr<CBlock> created;
    // Why the later stages cannot run; empty while they can.
    QString skipReason;
    // Kept apart from skipReason: a structural failure lets the later rules run and holds back
    // only runMonkey().
    bool structureFailed = false;
};

CRuleResult named(CRuleResult result, const char *rule)
{
    result.setRule(QLatin1String(rule));
    return result;
}

void runStage(Trial *trial, CConformanceRules::EStage stage)
{
    // Held back until the loop ends, so the other rules of this stage still run and only later
    // stages are skipped. If two gating rules fail, the later one is named.
    QString gateFailure;
    for (const CConformanceRules::Rule &rule : CConformanceRules::getRules()) {
        if (rule.stage != stage)
            continue;
        if (!trial->skipReason.isEmpty()) {
            // A skipped result does not know its rule, so the name is added here and the verdict
            // still lists the rule with the reason.
            trial->verdict.addResult(named(CRuleResult::skipped(trial->skipReason), rule.name));
            continue;
        }
        const CRuleResult result = CConformanceRules::apply(rule, trial->subject);
        trial->verdict.addResult(result);
        if (result.isFailed() && rule.gatesLoading)
            gateFailure = QStringLiteral("a host refuses it unloaded (%1)").arg(result.getRule());
        trial->structureFailed = trial->structureFailed || (result.isFailed() && rule.structural);
    }
    if (trial->skipReason.isEmpty())
        trial->skipReason = gateFailure;
}

void load(Trial *trial)
{
    runStage(trial, CConformanceRules::StageRecord);
    runStage(trial, CConformanceRules::StageLoading);
    CBlockPlugin *plugin = trial->subject.plugin;
    QString error;
    // Not attempted once a gating rule has failed. A failure is noted before StageRoot runs, so
    // that the rules of that stage come out as skipped.
    if (trial->skipReason.isEmpty() && !plugin->load(&error))
        trial->skipReason = QStringLiteral("not loaded as a block");
    runStage(trial, CConformanceRules::StageRoot);
    if (!trial->skipReason.isEmpty())
        return;
    trial->created.reset(plugin->createBlock(&error));
    trial->subject.block = trial->created ? trial->created.get() : plugin->getRoot();
}

CRuleResult runMonkey(Trial *trial, int editCount, quint32 seed)
{
    // Tested first, so that a check without edits gives this reason even for a plug-in that failed
    // earlier.
    if (editCount == 0)
        return CRuleResult::skipped(QStringLiteral("no edits asked for"));
    if (!trial->skipReason.isEmpty())
        return CRuleResult::skipped(trial->skipReason);
    if (!trial->created)
        return CRuleResult::skipped(QStringLiteral("needs the class's invokable constructor"));
    if (trial->structureFailed)
        return CRuleResult::skipped(QStringLiteral("a structural rule fails before any edit"));
    CMonkey monkey(trial->subject.plugin, seed);
    const CRuleResult result = monkey.run(editCount);
    // Stored whatever the result is, so a failing verdict also carries its sequence.
    trial->verdict.setMonkeySequence(monkey.getSequence());
    return result;
}

} // namespace

CConformanceCheck::CConformanceCheck()
    : m_editCount(0)
    , m_seed(0)
{ }

void CConformanceCheck::setMonkey(int editCount, quint32 seed)
{
    m_editCount = editCount;
    m_seed = seed;
}

QVector<CPluginVerdict> CConformanceCheck::run(const QVector<CBlockPlugin *> &plugins) const
{
    // The trials own the created blocks until run() returns, so the plug-ins passed in must stay
    // loaded for that long.
    std::vector<std::unique_ptr<Trial>> trials;
    QMultiHash<QString, QString> typeFiles;
    for (CBlockPlugin *plugin : plugins) {
        std::unique_ptr<Trial> trial(new Trial);
        trial->subject.plugin = plugin;
        trial->verdict = CPluginVerdict(plugin->getFileName());
        load(trial.get());
        // A multi-hash keeps one entry per file, so a type offered by two files shows up twice
        // instead of hiding one of them.
        if (trial->subject.block)
            typeFiles.insert(trial->subject.block->getBlockType(), plugin->getFileName());
        trials.push_back(std::move(trial));
    }

    QVector<CPluginVerdict> verdicts;
    for (const auto &trial : trials) {
        trial->subject.typeFiles = typeFiles;
        runStage(trial.get(), CConformanceRules::StageBlock);
        trial->verdict.addResult(named(runMonkey(trial.get(), m_editCount, m_seed), monkeyRule));
        verdicts.append(trial->verdict);
    }
    return verdicts;
}
