/*
 * Makes random edits to one block of a plug-in and checks after each that the block announced its
 * changes and still meets the structural rules. run() draws an edit from the block's current
 * properties, journals it, and hands it to apply(), which converts, writes and checks it. On a
 * failure the edits written so far are shrunk by replaying shorter sequences on fresh blocks, and
 * the result waits in m_sequence for getSequence().
 */
#include "cmonkey.h"

#include "cblockplugin.h"
#include "cchecksubject.h"
#include "cconformancerules.h"
#include "ceditjournal.h"
#include "ceditshrinker.h"
#include "cportnotificationcheck.h"
#include "cpropertypanelmodel.h"
#include "cpropertywriter.h"
#include "crandomedits.h"

#include <cblock.h>

#include <QtCore/QIODevice>

#include <memory>

// Without the setters there is no journal and no time limit.
CMonkey::CMonkey(CBlockPlugin *plugin, quint32 seed)
    : m_plugin(plugin)
    , m_seed(seed)
    , m_journal(nullptr)
    , m_deadline(QDeadlineTimer::Forever)
{ }

CRuleResult CMonkey::check(CBlockPlugin *plugin, int editCount, quint32 seed,
                           QVector<CEdit> *sequence, QIODevice *journal,
                           const QDeadlineTimer &deadline)
{
    // The journal and deadline must be set before run(), and the sequence fetched after it. The
    // sequence is empty unless an edit broke a rule.
    CMonkey monkey(plugin, seed);
    monkey.setJournal(journal);
    monkey.setDeadline(deadline);
    const CRuleResult result = monkey.run(editCount);
    *sequence = monkey.getSequence();
    return result;
}

void CMonkey::setJournal(QIODevice *journal)
{
    m_journal = journal;
}

void CMonkey::setDeadline(const QDeadlineTimer &deadline)
{
    m_deadline = deadline;
}

CRuleResult CMonkey::run(int editCount)
{
    m_sequence.clear();
    CHostReason error;
    CCheckSubject subject;
    // The caller owns the block; the subject holds a plain pointer to it, so the block must
    // outlive each use of the subject.
    const std::unique_ptr<CBlock> block = createSubject(&subject, &error);
    if (!block)
        return CRuleResult::failed(error.describe());
    CRandomEdits random(m_seed);
    // Holds the edits that converted, since the others never reached the block and a replay does
    // not need them. The journal has both kinds.
    QVector<CEdit> written;
    for (int i = 0; i < editCount; ++i) {
        // Tested between edits, so neither a running edit nor the shrinking is cut off by it.
        if (m_deadline.hasExpired())
            return CRuleResult::failed(
                    QStringLiteral("not finished: the monkey ran out of time after %1 edits of "
                                   "%2, seed %3")
                            .arg(QString::number(i), QString::number(editCount),
                                 QString::number(m_seed)));
        // Read anew each round, so that the draw sees the block as the previous edit left it.
        const QVector<CPanelProperty> properties = CPropertyPanelModel(block.get()).getProperties();
        if (properties.isEmpty())
            return CRuleResult::passed(QStringLiteral("no property to edit"));
        const CEdit edit = random.draw(properties);
        // A journal cut short would tell a crash where there is none.
        if (m_journal && !CEditJournal::append(m_journal, edit))
            return CRuleResult::failed(QStringLiteral("edit %1 of %2: cannot write the journal: %3")
                                               .arg(QString::number(i + 1),
                                                    QString::number(editCount),
                                                    m_journal->errorString()));
        bool converted = false;
        const CRuleResult failure = apply(block.get(), edit, &subject, &converted);
        if (!converted)
            continue;
        written.append(edit);
        if (failure.isFailed()) {
            const QString rule = failure.getRule();
            // A shorter sequence counts as failing when it breaks the same rule; one that breaks
            // another rule gives -1, so shrinking cannot drift to a different fault. If the third
            // edit is the one that fails, the index is 2.
            m_sequence = CEditShrinker::shrink(written, [this, rule](const QVector<CEdit> &edits) {
                int failedAt = -1;
                return replay(edits, &failedAt).getRule() == rule ? failedAt : -1;
            });
            return CRuleResult::failed(
                    QStringLiteral("edit %1 of %2, seed %3: %4: %5")
                            .arg(QString::number(i + 1), QString::number(editCount),
                                 QString::number(m_seed), failure.getRule(), failure.getDetail()));
        }
    }
    return CRuleResult::passed(QStringLiteral("%1 edits, seed %2")
                                       .arg(QString::number(editCount), QString::number(m_seed)));
}

QVector<CEdit> CMonkey::getSequence() const
{
    return m_sequence;
}

std::unique_ptr<CBlock> CMonkey::createSubject(CCheckSubject *subject, CHostReason *error) const
{
    std::unique_ptr<CBlock> block(m_plugin->createBlock(error));
    subject->plugin = m_plugin;
    // The pointer stays valid when the unique_ptr is returned, as moving it does not move the
    // block. If creation failed it is null, and callers test the returned block before using the
    // subject.
    subject->block = block.get();
    return block;
}

// An edit that does not convert leaves the block unwritten and counts as passed, so callers that
// must tell the two apart look at *converted.
CRuleResult CMonkey::apply(CBlock *block, const CEdit &edit, CCheckSubject *subject,
                           bool *converted)
{
    QVariant value;
    CHostReason error;
    *converted = edit.convert(block, &value, &error);
    if (!*converted)
        return CRuleResult::passed(QString());
    // Recorded before the write, so the text is there even when the block refuses the value.
    subject->writtenValues.insert(edit.getName(), edit.getText());
    // Constructed before the write and asked after it, so that it spans the change.
    const CPortNotificationCheck notifications(block);
    // A refused edit is no fault: blocks refuse what they cannot take.
    QString refusal;
    CPropertyWriter::write(block, edit.getName(), value, &refusal);
    const CRuleResult announced = notifications.check(edit.describe());
    // A notification failure is reported first, and the structural rules then do not run.
    return announced.isFailed() ? announced : CConformanceRules::checkStructure(*subject);
}

CRuleResult CMonkey::replay(const QVector<CEdit> &edits, int *failedAt) const
{
    *failedAt = -1;
    CHostReason error;
    CCheckSubject subject;
    // Each replay gets its own block, so nothing carries over from the run or from another
    // candidate. If creation fails, *failedAt stays -1 and the shrinker sees no failure.
    const std::unique_ptr<CBlock> block = createSubject(&subject, &error);
    if (!block)
        return CRuleResult::failed(error.describe());
    for (int i = 0; i < edits.size(); ++i) {
        bool converted = false;
        // Replayed edits are not journalled. One that no longer converts is simply passed over.
        const CRuleResult failure = apply(block.get(), edits.at(i), &subject, &converted);
        if (failure.isFailed()) {
            *failedAt = i;
            return failure;
        }
    }
    return CRuleResult::passed(QString());
}
