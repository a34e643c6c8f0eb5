#include "cmonkeyprocess.h"

#include <cblockplugin.h>
#include <ceditjournal.h>
#include <ceditshrinker.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

// The monkey's verdict in a child's --json report, as the child gave it.
bool readVerdict(const QByteArray &out, CRuleResult *result, QVector<CEdit> *sequence)
{
    const QJsonObject plugin = QJsonDocument::fromJson(out)
                                       .object()
                                       .value(QLatin1String("plugins"))
                                       .toArray()
                                       .at(0)
                                       .toObject();
    const QJsonObject monkey = plugin.value(QLatin1String("rules")).toArray().last().toObject();
    const QString status = monkey.value(QLatin1String("status")).toString();
    const QString detail = monkey.value(QLatin1String("detail")).toString();
    if (status == QLatin1String("passed"))
        *result = CRuleResult::passed(detail);
    else if (status == QLatin1String("failed"))
        *result = CRuleResult::failed(detail);
    else
        return false;
    for (const QJsonValue &text : plugin.value(QLatin1String("monkeySequence")).toArray()) {
        CEdit edit;
        QString error;
        if (CEdit::parse(text.toString(), QString(), &edit, &error))
            sequence->append(edit);
    }
    return true;
}

} // namespace

CMonkeyProcess::CMonkeyProcess(const QStringList &arguments, int timeout)
    : m_arguments(arguments)
    , m_timeout(timeout)
{ }

CRuleResult CMonkeyProcess::run(CBlockPlugin *plugin, int editCount, quint32 seed,
                                QVector<CEdit> *sequence) const
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return CRuleResult::failed(QStringLiteral("no temporary folder for the monkey's journal"));
    const QString journal = dir.filePath(QStringLiteral("journal"));
    const QString file = plugin->getFileName();
    bool hung = false;
    const QByteArray out
            = runChild({QStringLiteral("--plugin"), file, QStringLiteral("--monkey"),
                        QString::number(editCount), QStringLiteral("--seed"), QString::number(seed),
                        QStringLiteral("--json"), QStringLiteral("--journal"), journal},
                       false, &hung);
    CRuleResult result;
    if (readVerdict(out, &result, sequence))
        return result;

    QVector<CEdit> edits;
    QString error;
    const bool journaled = CEditJournal::read(journal, &edits, &error);
    if (hung) {
        *sequence = edits;
        return CRuleResult::failed(
                QStringLiteral("edit %1 of %2, seed %3: the block did not return within %4 s")
                        .arg(edits.size())
                        .arg(editCount)
                        .arg(seed)
                        .arg(m_timeout));
    }
    if (!journaled)
        return CRuleResult::failed(
                QStringLiteral("the monkey's process ended early: %1").arg(error));
    const QString replayFile = dir.filePath(QStringLiteral("replay"));
    *sequence = CEditShrinker::shrink(edits, [&](const QVector<CEdit> &candidate) {
        return replayCrashes(file, candidate, replayFile) ? candidate.size() - 1 : -1;
    });
    return CRuleResult::failed(
            QStringLiteral("edit %1 of %2, seed %3: the block crashed the process")
                    .arg(edits.size())
                    .arg(editCount)
                    .arg(seed));
}

QByteArray CMonkeyProcess::runChild(const QStringList &arguments, bool quiet, bool *hung) const
{
    QProcess process;
    if (quiet)
        process.setStandardErrorFile(QProcess::nullDevice());
    else
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Text mode reads the child's line ends, CRLF on Windows, as '\n'.
    process.start(QCoreApplication::applicationFilePath(),
                  m_arguments + QStringList{QStringLiteral("--check")} + arguments,
                  QIODevice::ReadOnly | QIODevice::Text);
    const bool finished = process.waitForFinished(m_timeout * 1000);
    if (hung)
        *hung = !finished && process.state() != QProcess::NotRunning;
    if (!finished) {
        process.kill();
        process.waitForFinished(-1);
    }
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return QByteArray();
    return process.readAllStandardOutput();
}

bool CMonkeyProcess::replayCrashes(const QString &fileName, const QVector<CEdit> &edits,
                                   const QString &replayFile) const
{
    QString error;
    return CEditJournal::write(replayFile, edits, &error)
            && runChild({QStringLiteral("--plugin"), fileName, QStringLiteral("--replay"),
                         replayFile},
                        true)
            != getReplayedMark();
}

QByteArray CMonkeyProcess::getReplayedMark()
{
    return QByteArrayLiteral("replayed\n");
}
