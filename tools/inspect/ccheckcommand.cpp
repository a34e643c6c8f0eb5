#include "ccheckcommand.h"

#include "ccheckreport.h"
#include "cmonkeyprocess.h"
#include "cstandardoutput.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <cconformancecheck.h>
#include <ceditjournal.h>
#include <choststartup.h>
#include <cmonkey.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTextStream>

#include <random>

namespace {

const int defaultMonkeyTimeout = 60;
// A day, and no overflow of QProcess's int of milliseconds.
const int maximumMonkeyTimeout = 86400;

} // namespace

CCheckCommand::CCheckCommand()
    : m_enabled(false)
    , m_editCount(0)
    , m_seed(0)
    , m_monkeyTimeout(defaultMonkeyTimeout)
{ }

QString CCheckCommand::getDescription()
{
    return QStringLiteral("--check instead checks every plug-in found against the conventions "
                          "of block plug-ins: exit status 0 when all pass, 1 when a rule fails.");
}

void CCheckCommand::addOptions(QCommandLineParser *parser)
{
    parser->addOptions(
            {{QStringLiteral("check"), QStringLiteral("Check the plug-ins against every rule.")},
             {QStringLiteral("monkey"),
              QStringLiteral("With --check: n random panel edits per plug-in (default 0)."),
              QStringLiteral("n")},
             {QStringLiteral("seed"),
              QStringLiteral("With --check: the monkey's seed (default: a random one)."),
              QStringLiteral("s")},
             {QStringLiteral("monkey-timeout"),
              QStringLiteral("With --check: seconds the monkey may take per plug-in before its "
                             "block counts as hung (default %1).")
                      .arg(defaultMonkeyTimeout),
              QStringLiteral("t")}});
    for (const char *name : {"journal", "replay"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("file"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    }
}

bool CCheckCommand::parse(const QCommandLineParser &parser, bool otherMode, QString *error)
{
    m_enabled = parser.isSet(QStringLiteral("check"));
    const QString monkey = parser.value(QStringLiteral("monkey"));
    const QString seed = parser.value(QStringLiteral("seed"));
    const QString timeout = parser.value(QStringLiteral("monkey-timeout"));
    if (!m_enabled
        && (parser.isSet(QStringLiteral("monkey")) || parser.isSet(QStringLiteral("seed"))
            || parser.isSet(QStringLiteral("monkey-timeout")))) {
        *error = QStringLiteral("--monkey, --seed and --monkey-timeout need --check");
        return false;
    }
    if (m_enabled && otherMode) {
        *error = QStringLiteral("--check takes no edits and none of --list, --root and --block");
        return false;
    }
    bool ok = true;
    m_editCount = monkey.isNull() ? 0 : monkey.toInt(&ok);
    if (!ok || m_editCount < 0) {
        *error = QStringLiteral("--monkey takes a count of edits, not \"%1\"").arg(monkey);
        return false;
    }
    m_seed = seed.isNull() ? std::random_device()() : seed.toUInt(&ok);
    if (!ok) {
        *error = QStringLiteral("--seed takes a number from 0 to 4294967295, not \"%1\"").arg(seed);
        return false;
    }
    m_monkeyTimeout = timeout.isNull() ? defaultMonkeyTimeout : timeout.toInt(&ok);
    if (!ok || m_monkeyTimeout < 1 || m_monkeyTimeout > maximumMonkeyTimeout) {
        *error = QStringLiteral("--monkey-timeout takes a number of seconds from 1 to %1, not "
                                "\"%2\"")
                         .arg(maximumMonkeyTimeout)
                         .arg(timeout);
        return false;
    }
    m_language = parser.value(QStringLiteral("lang"));
    m_journal = parser.value(QStringLiteral("journal"));
    m_replay = parser.value(QStringLiteral("replay"));
    return true;
}

bool CCheckCommand::isEnabled() const
{
    return m_enabled;
}

CPluginCatalog::EFilter CCheckCommand::getCatalogFilter() const
{
    return m_enabled ? CPluginCatalog::FilterNone : CPluginCatalog::FilterBlockInterface;
}

int CCheckCommand::run(const CPluginCatalog &catalog, bool json) const
{
    if (!m_replay.isEmpty())
        return replay(catalog);
    CConformanceCheck check;
    check.setMonkey(m_editCount, m_seed);
    QFile journal(m_journal);
    if (!m_journal.isEmpty() && !journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return CHostStartup::ExitFailed;
    check.setMonkeyRunner(getMonkeyRunner(m_journal.isEmpty() ? nullptr : &journal));
    const QJsonObject report
            = CCheckReport::toJson(check.run(catalog.getPlugins()), m_editCount, m_seed);
    if (json)
        CStandardOutput::printJson(QJsonDocument(report));
    else
        CStandardOutput::print(CTextReport::renderCheck(report));
    return report.value(QLatin1String("passed")).toBool() ? CHostStartup::ExitOk
                                                          : CHostStartup::ExitRefused;
}

CConformanceCheck::MonkeyRunner CCheckCommand::getMonkeyRunner(QFile *journal) const
{
    if (journal) {
        return [journal](CBlockPlugin *plugin, int editCount, quint32 seed,
                         QVector<CEdit> *sequence) {
            return CMonkey::check(plugin, editCount, seed, sequence, journal);
        };
    }
    const CMonkeyProcess process(m_language.isEmpty()
                                         ? QStringList()
                                         : QStringList{QStringLiteral("--lang"), m_language},
                                 m_monkeyTimeout);
    return [process](CBlockPlugin *plugin, int editCount, quint32 seed, QVector<CEdit> *sequence) {
        return process.run(plugin, editCount, seed, sequence);
    };
}

int CCheckCommand::replay(const CPluginCatalog &catalog) const
{
    QVector<CEdit> edits;
    QString error;
    CBlockPlugin *plugin = catalog.getPlugins().first();
    if (!CEditJournal::read(m_replay, &edits, &error) || !plugin->load(&error))
        return CHostStartup::ExitFailed;
    int failedAt = -1;
    const bool failed = CMonkey(plugin, 0).replay(edits, &failedAt).isFailed();
    QTextStream(stdout) << CMonkeyProcess::getReplayedMark();
    return failed ? CHostStartup::ExitRefused : CHostStartup::ExitOk;
}
