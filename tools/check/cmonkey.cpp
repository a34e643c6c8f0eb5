/*
 * Puts a new block through seeded random edits and checks its structure after each one that
 * converts. run() draws an edit from the properties the panel model lists at that moment, journals
 * it, writes it and has CConformanceRules examine the subject. On a broken rule the edits written
 * so far go to CEditShrinker, which calls back into replay() to try shorter lists on new blocks.
 * Both loops share createSubject() and write(), so a replayed edit takes the same path as a drawn
 * one.
 */
#include "cmonkey.h"

#include "cblockplugin.h"
#include "cchecksubject.h"
#include "cconformancerules.h"
#include "ceditjournal.h"
#include "ceditshrinker.h"
#include "cpropertypanelmodel.h"
#include "cpropertywriter.h"
#include "crandomedits.h"

#include <cblock.h>

#include <QtCore/QIODevice>

#include <memory>

CMonkey::CMonkey(CBlockPlugin *plugin, quint32 seed)
    : m_plugin(plugin)
    , m_seed(seed)
    , m_journal(nullptr)
{ }

CRuleResult CMonkey::check(CBlockPlugin *plugin, int editCount, quint32 seed,
                           QVector<CEdit> *sequence, QIODevice *journal)
{
    CMonkey monkey(plugin, seed);
    monkey.setJournal(journal);
    // run() clears the sequence first and fills it only for a broken rule, so *sequence ends up
    // empty after a pass, a missing block or a journal that cannot be written.
    const CRuleResult result = monkey.run(editCount);
    *sequence = monkey.getSequence();
    return result;
}

void CMonkey::setJournal(QIODevice *journal)
{
    m_journal = journal;
}

CRuleResult CMonkey::run(int editCount)
{
    m_sequence.clear();
    QString error;
    CCheckSubject subject;
    const std::unique_ptr<CBlock> block = createSubject(&subject, &error);
    if (!block)
        return CRuleResult::failed(error);
    CRandomEdits random(m_seed);
    QVector<CEdit> written;
    for (int i = 0; i < editCount; ++i) {
        // Read anew for each edit, since the one before may have changed which properties the
        // block offers.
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
        // Text that does not convert left the block untouched, so the edit needs no check and
        // stays out of the list to shrink. It is in the journal all the same and uses up one of
        // editCount.
        if (!write(block.get(), edit, &subject))
            continue;
        written.append(edit);
        const CRuleResult failure = CConformanceRules::checkStructure(subject);
        if (failure.isFailed()) {
            const QString rule = failure.getRule();
            // The shrinker is told the failing edit's index, or -1 when a shorter list passes or
            // breaks a different rule, so that shrinking cannot drift from one fault to another.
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

std::unique_ptr<CBlock> CMonkey::createSubject(CCheckSubject *subject, QString *error) const
{
    std::unique_ptr<CBlock> block(m_plugin->createBlock(error));
    subject->plugin = m_plugin;
    // The subject only borrows the block: the caller must keep the returned pointer for as long as
    // it uses the subject.
    subject->block = block.get();
    return block;
}

bool CMonkey::write(CBlock *block, const CEdit &edit, CCheckSubject *subject)
{
    QVariant value;
    QString error;
    if (!edit.convert(block, &value, &error))
        return false;
    // Recorded before the write and whatever its outcome, so the rules see what was asked for even
    // when the block refuses it.
    subject->writtenValues.insert(edit.getName(), edit.getText());
    // A refused edit is no fault: blocks refuse what they cannot take.
    CPropertyWriter::write(block, edit.getName(), value, &error);
    return true;
}

CRuleResult CMonkey::replay(const QVector<CEdit> &edits, int *failedAt) const
{
    *failedAt = -1;
    QString error;
    CCheckSubject subject;
    const std::unique_ptr<CBlock> block = createSubject(&subject, &error);
    if (!block)
        return CRuleResult::failed(error);
    for (int i = 0; i < edits.size(); ++i) {
        // The result is not needed: with earlier edits deleted this one may no longer convert, and
        // the check then sees the block as it was.
        write(block.get(), edits.at(i), &subject);
        const CRuleResult failure = CConformanceRules::checkStructure(subject);
        if (failure.isFailed()) {
            *failedAt = i;
            return failure;
        }
    }
    return CRuleResult::passed(QString());
}
