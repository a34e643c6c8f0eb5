/*
 * Puts a new block through seeded random edits and checks the structural rules after each edit
 * that was tried. On the first failure, run passes the edits so far to shrink, which has replay
 * try shorter candidates, each on a new block, and keeps those that still fail the same rule. Both
 * run and replay go through write, which also notes the text in the subject handed to the rules.
 */
#include "cmonkey.h"

#include "cblockplugin.h"
#include "cchecksubject.h"
#include "cconformancerules.h"
#include "cpropertypanelmodel.h"
#include "cpropertywriter.h"
#include "crandomedits.h"

#include <cblock.h>

#include <memory>

CMonkey::CMonkey(CBlockPlugin *plugin, quint32 seed)
    : m_plugin(plugin)
    , m_seed(seed)
{ }

CRuleResult CMonkey::run(int editCount)
{
    // Cleared first, so that a run that passes, or cannot create its block, leaves no sequence of
    // an earlier failure behind.
    m_sequence.clear();
    QString error;
    std::unique_ptr<CBlock> block(m_plugin->createBlock(&error));
    if (!block)
        return CRuleResult::failed(error);
    CCheckSubject subject;
    subject.plugin = m_plugin;
    subject.block = block.get();
    CRandomEdits random(m_seed);
    QVector<CEdit> written;
    for (int i = 0; i < editCount; ++i) {
        // Read again for each edit, since the block may have changed its properties in answer to
        // the last one.
        const QVector<CPanelProperty> properties = CPropertyPanelModel(block.get()).getProperties();
        if (properties.isEmpty())
            return CRuleResult::passed(QStringLiteral("no property to edit"));
        const CEdit edit = random.draw(properties);
        // An edit whose value does not convert still uses up its turn, so written may hold fewer
        // edits than the number reported.
        if (!write(block.get(), edit, &subject))
            continue;
        written.append(edit);
        const CRuleResult failure = CConformanceRules::checkStructure(subject);
        if (failure.isFailed()) {
            m_sequence = shrink(written, failure.getRule());
            return CRuleResult::failed(QStringLiteral("edit %1 of %2, seed %3: %4: %5")
                                               .arg(i + 1)
                                               .arg(editCount)
                                               .arg(m_seed)
                                               .arg(failure.getRule(), failure.getDetail()));
        }
    }
    return CRuleResult::passed(QStringLiteral("%1 edits, seed %2").arg(editCount).arg(m_seed));
}

QVector<CEdit> CMonkey::getSequence() const
{
    return m_sequence;
}

bool CMonkey::write(CBlock *block, const CEdit &edit, CCheckSubject *subject)
{
    QVariant value;
    QString error;
    if (!edit.convert(block, &value, &error))
        return false;
    // Noted even when the block then refuses the value: true means that the write was tried, not
    // that it was taken.
    subject->writtenValues.insert(edit.getName(), edit.getText());
    // A refused edit is no fault: blocks refuse what they cannot take.
    CPropertyWriter::write(block, edit.getName(), value, &error);
    return true;
}

int CMonkey::replay(const QVector<CEdit> &edits, const QString &rule) const
{
    QString error;
    std::unique_ptr<CBlock> block(m_plugin->createBlock(&error));
    CCheckSubject subject;
    subject.plugin = m_plugin;
    subject.block = block.get();
    // Without a block the loop does not start, and the result is -1, as if nothing had failed.
    for (int i = 0; block && i < edits.size(); ++i) {
        write(block.get(), edits.at(i), &subject);
        const CRuleResult failure = CConformanceRules::checkStructure(subject);
        // The first failure ends the replay. One by another rule gives -1, so shrinking cannot
        // drift to a different fault.
        if (failure.isFailed())
            return failure.getRule() == rule ? i : -1;
    }
    return -1;
}

QVector<CEdit> CMonkey::shrink(QVector<CEdit> edits, const QString &rule) const
{
    // Deletes ever smaller runs of edits; the final pass of single deletions repeats until no
    // edit can go, so every edit left is needed.
    int chunk = qMax(1, edits.size() / 2);
    // With 10 edits the runs are 5, 2 and then 1 long. A chunk of 0 would never move start on,
    // hence the lower bound of 1.
    for (bool changed = true; chunk > 1 || changed;) {
        changed = false;
        for (int start = 0; start < edits.size();) {
            QVector<CEdit> candidate = edits;
            candidate.remove(start, qMin(chunk, edits.size() - start));
            const int failedAt = replay(candidate, rule);
            if (failedAt >= 0) {
                // Edits after the failing one go too: a candidate of 6 that fails at index 3
                // leaves 4. Start stays, because the next run has moved into its place.
                edits = candidate.mid(0, failedAt + 1);
                changed = true;
            } else {
                start += chunk;
            }
        }
        // Without setting changed, a pass that deleted nothing just before chunk reaches 1 would
        // end the loop with single deletions untried.
        if (chunk > 1) {
            chunk /= 2;
            changed = true;
        }
    }
    return edits;
}
