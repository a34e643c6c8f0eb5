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
    bool structureFailed = false;
};

CRuleResult named(CRuleResult result, const char *rule)
{
    result.setRule(QLatin1String(rule));
    return result;
}

void runStage(Trial *trial, CConformanceRules::EStage stage)
{
    QString gateFailure;
    for (const CConformanceRules::Rule &rule : CConformanceRules::getRules()) {
        if (rule.stage != stage)
            continue;
        if (!trial->skipReason.isEmpty()) {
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
    if (trial->skipReason.isEmpty() && !plugin->load(&error))
        trial->skipReason = QStringLiteral("not loaded as a block");
    runStage(trial, CConformanceRules::StageRoot);
    if (!trial->skipReason.isEmpty())
        return;
    trial->created.reset(plugin->createBlock(&error));
    trial->subject.block = trial->created ? trial->created.get() : plugin->getRoot();
}

CRuleResult monkeyResult(Trial *trial, int editCount, quint32 seed,
                         const CConformanceCheck::MonkeyRunner &runner)
{
    if (editCount == 0)
        return CRuleResult::skipped(QStringLiteral("no edits asked for"));
    if (!trial->skipReason.isEmpty())
        return CRuleResult::skipped(trial->skipReason);
    if (!trial->created)
        return CRuleResult::skipped(QStringLiteral("needs the class's invokable constructor"));
    if (trial->structureFailed)
        return CRuleResult::skipped(QStringLiteral("a structural rule fails before any edit"));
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

QVector<CPluginVerdict> CConformanceCheck::run(const QVector<CBlockPlugin *> &plugins) const
{
    std::vector<std::unique_ptr<Trial>> trials;
    QMultiHash<QString, QString> typeFiles;
    for (CBlockPlugin *plugin : plugins) {
        std::unique_ptr<Trial> trial(new Trial);
        trial->subject.plugin = plugin;
        trial->verdict = CPluginVerdict(plugin->getFileName());
        load(trial.get());
        if (trial->subject.block)
            typeFiles.insert(trial->subject.block->getBlockType(), plugin->getFileName());
        trials.push_back(std::move(trial));
    }

    QVector<CPluginVerdict> verdicts;
    for (const auto &trial : trials) {
        trial->subject.typeFiles = typeFiles;
        runStage(trial.get(), CConformanceRules::StageBlock);
        trial->verdict.addResult(
                named(monkeyResult(trial.get(), m_editCount, m_seed, m_runner), monkeyRule));
        verdicts.append(trial->verdict);
    }
    return verdicts;
}
