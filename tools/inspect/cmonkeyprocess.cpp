#include "cmonkeyprocess.h"

#include "ccheckchild.h"

#include <cblockplugin.h>
#include <cconformancecheck.h>
#include <ceditjournal.h>
#include <ceditshrinker.h>

#include <algorithm>

namespace {

// Time the child that checks a plug-in keeps to report a hung monkey before its own limit.
const int reportReserve = 1000;
// Time a monkey's child keeps, before its limit, to stop between edits and report the edits
// it made: at most this, and at most half the limit.
const int stopReserve = 2000;

} // namespace

CMonkeyProcess::CMonkeyProcess(const QStringList &arguments, int timeout,
                               const QDeadlineTimer &deadline)
    : m_arguments(arguments)
    , m_timeout(timeout)
    , m_deadline(deadline)
{ }

// The limit is in milliseconds and never below the reserve. With a timeout of 30 s and 20000 ms
// left it is min(30000, 19000) = 19000; with 1500 ms left, 500 is raised to 1000.
int CMonkeyProcess::getTimeLimit() const
{
    const int limit = m_timeout * 1000;
    // remainingTime() is -1 for a deadline that never comes, which would cut the limit down to the
    // reserve.
    if (m_deadline.isForever())
        return limit;
    return std::max(reportReserve,
                    std::min(limit, int(m_deadline.remainingTime()) - reportReserve));
}

CRuleResult CMonkeyProcess::run(CBlockPlugin *plugin, int editCount, quint32 seed,
                                QVector<CEdit> *sequence) const
{
    const QString file = plugin->getFileName();
    CCheckChild child(m_arguments);
    const QString journal = child.getFilePath(QStringLiteral("journal"));
    const int limit = getTimeLimit();
    // A child that runs out of time between edits says so itself; one still running at the
    // limit is in an edit that does not return. Its time counts from here, not from when it is
    // ready, so that a child slow to start makes fewer edits rather than seeming hung.
    const QDeadlineTimer stop(limit - std::min(stopReserve, limit / 2));
    const CCheckChild::EEnd end
            = child.run(limit, false,
                        {QStringLiteral("--plugin"), file, QStringLiteral("--monkey"),
                         QString::number(editCount), QStringLiteral("--seed"),
                         QString::number(seed), QStringLiteral("--journal"), journal,
                         QStringLiteral("--monkey-deadline"), QString::number(stop.deadline())});
    const CCheckChannel::SReading reading = child.getReading(file);
    if (reading.done && reading.forgery.isEmpty()) {
        *sequence = reading.verdict.getMonkeySequence();
        for (const CRuleResult &result : reading.verdict.getResults()) {
            if (result.getRule() == CConformanceCheck::getMonkeyRule())
                return result;
        }
    }
    if (end == CCheckChild::EndNotStarted)
        return CRuleResult::failed(
                QStringLiteral("the monkey's process %1").arg(child.describeEnd(end, limit)));

    QVector<CEdit> edits;
    QString error;
    const bool journaled = CEditJournal::read(journal, &edits, &error);
    const QString where = QStringLiteral("edit %1 of %2, seed %3")
                                  .arg(QString::number(edits.size()), QString::number(editCount),
                                       QString::number(seed));
    if (!reading.forgery.isEmpty())
        return CRuleResult::failed(QStringLiteral("%1: %2").arg(where, reading.forgery));
    if (end == CCheckChild::EndHung) {
        *sequence = edits;
        return CRuleResult::failed(QStringLiteral("%1: the block did not return within %2 s")
                                           .arg(where, QString::number((limit + 999) / 1000)));
    }
    if (!journaled)
        return CRuleResult::failed(
                QStringLiteral("the monkey's process ended early: %1").arg(error));
    *sequence = CEditShrinker::shrink(edits, [&](const QVector<CEdit> &candidate) {
        return replayFails(file, candidate) ? candidate.size() - 1 : -1;
    });
    // On Windows abort() exits with status 3 rather than crashing.
    return CRuleResult::failed(QStringLiteral("%1: the block ended the process: %2")
                                       .arg(where, child.describeEnd(end, limit)));
}

bool CMonkeyProcess::replayFails(const QString &fileName, const QVector<CEdit> &edits) const
{
    CCheckChild child(m_arguments);
    const QString replay = child.getFilePath(QStringLiteral("replay"));
    QString error;
    if (!CEditJournal::write(replay, edits, &error))
        return false;
    child.run(getTimeLimit(), true,
              {QStringLiteral("--plugin"), fileName, QStringLiteral("--replay"), replay});
    return !child.getReading(fileName).done;
}
