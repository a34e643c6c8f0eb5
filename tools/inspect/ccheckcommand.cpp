/*
 * Runs the conformance check from both ends. parse() settles the options and, in a child, opens
 * the channel; whether that channel exists decides which way run() goes. The parent starts one
 * child after another, one for each plug-in, turns what each reported into a verdict, compares the
 * verdicts with each other and prints the report. A child checks a single plug-in and writes every
 * step to the channel, so that the parent can still tell where it was if it ends early. With a
 * replay file, a child only loads the plug-in and repeats the edits.
 */
#include "ccheckcommand.h"

#include "ccheckchannel.h"
#include "ccheckchild.h"
#include "ccheckreport.h"
#include "cchildprocess.h"
#include "cmonkeyprocess.h"
#include "cstandardoutput.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <cconformancecheck.h>
#include <ceditjournal.h>
#include <choststartup.h>
#include <cmonkey.h>
#include <ctextconversion.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

#include <random>

namespace {

const int defaultTimeout = 60;
// A day, and no overflow of QProcess's int of milliseconds.
const int maximumTimeout = 86400;

// Numbers of options convert as the values of edits do: digits only, nothing around them.
bool parseSeconds(const QCommandLineParser &parser, const QString &name, int *seconds,
                  QString *error)
{
    // A null text stands for an option that was not given, and the default stays.
    const QString text = parser.value(name);
    QVariant value = defaultTimeout;
    const bool ok = text.isNull() || CTextConversion::convert(text, QMetaType::Int, &value);
    *seconds = value.toInt();
    // Both 0 and 86401 are refused. The number is stored even then, so callers may use it only
    // after true.
    if (ok && *seconds >= 1 && *seconds <= maximumTimeout)
        return true;
    *error = QStringLiteral("--%1 takes a number of seconds from 1 to %2, not \"%3\"")
                     .arg(name, QString::number(maximumTimeout), text);
    return false;
}

// A child whose channel to its parent fails can report nothing more.
[[noreturn]] void abandon(const CHostStartup &startup, const QString &error)
{
    startup.printMessage(error);
    startup.finish(CHostStartup::ExitSoftware);
}

// The verdict of a plug-in whose child ended before it was done: the rule it was in fails
// with what happened, and the rules after it are skipped.
CPluginVerdict unfinished(const CCheckChannel::SReading &reading, const QString &end)
{
    // Starts from the results reported so far and fills the gaps. If the child crashed in the
    // second of three rules, the first keeps its result, the second fails with the crash and the
    // activity, and the third is skipped.
    CPluginVerdict verdict = reading.verdict;
    const QStringList rules = CConformanceCheck::getRuleNames();
    // With no rule reported, the child ended before its first step, and the first rule has to
    // carry the failure.
    const QString rule = reading.rule.isEmpty() ? rules.first() : reading.rule;
    const QString activity
            = reading.rule.isEmpty() ? QStringLiteral("before its check began") : reading.activity;
    CRuleResult failure = CRuleResult::failed(QStringLiteral("%1 %2").arg(end, activity));
    failure.setRule(rule);
    verdict.setResult(failure);
    // Gathered after the failure is stored, so that the failed rule does not get a skipped result
    // as well.
    QStringList present;
    for (const CRuleResult &result : verdict.getResults())
        present.append(result.getRule());
    for (const QString &name : rules) {
        if (present.contains(name))
            continue;
        CRuleResult skipped = CRuleResult::skipped(
                QStringLiteral("the check of the plug-in ended in %1").arg(rule));
        skipped.setRule(name);
        verdict.addResult(skipped);
    }
    return verdict;
}

} // namespace

CCheckCommand::CCheckCommand()
    : m_enabled(false)
    , m_editCount(0)
    , m_seed(0)
    , m_timeout(defaultTimeout)
    , m_monkeyTimeout(defaultTimeout)
    , m_monkeyDeadline(0)
{ }

QString CCheckCommand::getDescription()
{
    return QStringLiteral("--check instead checks every plug-in found against the conventions "
                          "of block plug-ins, each in a child process of its own: exit status 0 "
                          "when all pass, 1 when a rule fails.");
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
             {QStringLiteral("timeout"),
              QStringLiteral("With --check: seconds the check of one plug-in may take, its "
                             "monkey included, before it fails as hung (default %1).")
                      .arg(defaultTimeout),
              QStringLiteral("t")},
             {QStringLiteral("monkey-timeout"),
              QStringLiteral("With --check: seconds the monkey may take per plug-in before its "
                             "block counts as hung (default %1, and at most what --timeout "
                             "leaves).")
                      .arg(defaultTimeout),
              QStringLiteral("t")}});
    // Has no value name, which makes it a plain flag, unlike the three options below.
    QCommandLineOption child(QStringLiteral("check-child"));
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(child);
    for (const char *name : {"journal", "replay", "monkey-deadline"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("file"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    }
}

// Refuses wrong combinations first, then wrong numbers, and opens the channel last, once
// everything else was accepted. Members may already have changed when it returns false, so the
// command must not be run after that.
bool CCheckCommand::parse(const QCommandLineParser &parser, bool otherMode, QString *error)
{
    m_enabled = parser.isSet(QStringLiteral("check"));
    const QString monkey = parser.value(QStringLiteral("monkey"));
    const QString seed = parser.value(QStringLiteral("seed"));
    // These options would have no effect without --check, so they are an error rather than
    // silently dropped.
    if (!m_enabled
        && (parser.isSet(QStringLiteral("monkey")) || parser.isSet(QStringLiteral("seed"))
            || parser.isSet(QStringLiteral("timeout"))
            || parser.isSet(QStringLiteral("monkey-timeout")))) {
        *error = QStringLiteral("--monkey, --seed, --timeout and --monkey-timeout need --check");
        return false;
    }
    if (m_enabled && otherMode) {
        *error = QStringLiteral("--check takes no edits and none of --list, --root and --block");
        return false;
    }
    // Without --monkey the count stays 0. A negative number converts well, so it needs the test of
    // its own below.
    QVariant count = 0;
    const bool counted
            = monkey.isNull() || CTextConversion::convert(monkey, QMetaType::Int, &count);
    m_editCount = count.toInt();
    if (!counted || m_editCount < 0) {
        *error = QStringLiteral("--monkey takes a count of edits, not \"%1\"").arg(monkey);
        return false;
    }
    // Drawn at random, and replaced when --seed was given. The parent settles it once: each child
    // gets it as --seed and the report names it, so a run with a random seed can be repeated.
    QVariant seedValue = uint(std::random_device()());
    const bool seeded
            = seed.isNull() || CTextConversion::convert(seed, QMetaType::UInt, &seedValue);
    m_seed = seedValue.toUInt();
    if (!seeded) {
        *error = QStringLiteral("--seed takes a number from 0 to 4294967295, not \"%1\"").arg(seed);
        return false;
    }
    if (!parseSeconds(parser, QStringLiteral("timeout"), &m_timeout, error)
        || !parseSeconds(parser, QStringLiteral("monkey-timeout"), &m_monkeyTimeout, error))
        return false;
    m_language = parser.value(QStringLiteral("lang"));
    m_journal = CHostStartup::getFileOption(parser, QStringLiteral("journal"));
    m_replay = CHostStartup::getFileOption(parser, QStringLiteral("replay"));
    // From the parent of a monkey's child only.
    m_monkeyDeadline = parser.value(QStringLiteral("monkey-deadline")).toLongLong();
    if (!m_enabled || !parser.isSet(QStringLiteral("check-child")))
        return true;
    // Has to come before any CChildProcess is made, as its constructor reads this setting. The
    // processes this child starts then stay in its group and end when the parent kills that group.
    CChildProcess::setNested();
    // From here on m_channel is set, which makes run() take the child's way.
    m_channel.reset(new CCheckChannel);
    return m_channel->open(error);
}

bool CCheckCommand::isEnabled() const
{
    return m_enabled;
}

CPluginCatalog::EFilter CCheckCommand::getCatalogFilter() const
{
    return m_enabled ? CPluginCatalog::FilterNone : CPluginCatalog::FilterBlockInterface;
}

int CCheckCommand::run(const CHostStartup &startup, const CPluginCatalog &catalog, bool json) const
{
    if (m_channel)
        return runChild(startup, catalog);
    QVector<CPluginVerdict> verdicts;
    // Each call blocks until its child has ended, so the children run one at a time and the
    // verdicts keep the order of the catalog.
    for (const CBlockPlugin *plugin : catalog.getPlugins())
        verdicts.append(checkInChild(*plugin));
    // Compares plug-ins with each other, which a child cannot do as it sees only its own. It may
    // change the verdicts, so it comes before the report is built.
    CConformanceCheck::checkSharedTypes(&verdicts);
    const QJsonObject report = CCheckReport::toJson(verdicts, m_editCount, m_seed);
    QString error;
    const bool printed = json ? CStandardOutput::printJson(QJsonDocument(report), &error)
                              : CStandardOutput::print(CTextReport::renderCheck(report), &error);
    if (!printed)
        return startup.failWrite(error);
    // The status follows the same "passed" value that was printed. If the key were absent,
    // toBool() would give false and the check would count as failed.
    return report.value(QLatin1String("passed")).toBool() ? CHostStartup::ExitOk
                                                          : CHostStartup::ExitRefused;
}

QStringList CCheckCommand::getChildArguments() const
{
    return m_language.isEmpty() ? QStringList() : QStringList{QStringLiteral("--lang"), m_language};
}

CPluginVerdict CCheckCommand::checkInChild(const CBlockPlugin &plugin) const
{
    CCheckChild child(getChildArguments());
    // Fits an int even at the maximum: 86400 s are 86,400,000 ms.
    const int limit = m_timeout * 1000;
    // The child gets the time limits as well, because it has to fit its monkey into them. This
    // process enforces the whole limit itself, so it also holds for a child that no longer reacts.
    const CCheckChild::EEnd end = child.run(
            limit, false,
            {QStringLiteral("--plugin"), plugin.getFileName(), QStringLiteral("--monkey"),
             QString::number(m_editCount), QStringLiteral("--seed"), QString::number(m_seed),
             QStringLiteral("--timeout"), QString::number(m_timeout),
             QStringLiteral("--monkey-timeout"), QString::number(m_monkeyTimeout)});
    // The order of the tests below matters. A forgery comes first, so that a verdict is not taken
    // as complete even if the reading is marked done. A done reading comes next and counts however
    // the process ended afterwards, as in a crash on its way out. Only then does the way the child
    // ended explain the missing rest.
    const CCheckChannel::SReading reading = child.getReading(plugin.getFileName());
    if (!reading.forgery.isEmpty())
        return unfinished(reading, reading.forgery);
    if (reading.done)
        return reading.verdict;
    return unfinished(reading, child.describeEnd(end, limit));
}

int CCheckCommand::runChild(const CHostStartup &startup, const CPluginCatalog &catalog) const
{
    // The parent names the status a plug-in exits with.
    CHostStartup::allowPluginExit();
    CCheckChannel &channel = *m_channel;
    QString error;
    // first() needs a catalog that is not empty. The parent names one file with --plugin, so one
    // plug-in is expected here.
    CBlockPlugin *plugin = catalog.getPlugins().first();
    if (!m_replay.isEmpty())
        return replay(startup, plugin, &channel);
    // Declared before the check, whose monkey runner keeps a pointer to it, so that it is
    // destroyed after the check. Without --journal it is never opened, and the runner gets a null
    // pointer instead.
    QFile journal(m_journal);
    if (!m_journal.isEmpty() && !journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return startup.failWrite(
                QStringLiteral("cannot open the journal %1: %2")
                        .arg(QDir::toNativeSeparators(m_journal), journal.errorString()));
    CConformanceCheck check;
    check.setMonkey(m_editCount, m_seed);
    check.setMonkeyRunner(getMonkeyRunner(m_journal.isEmpty() ? nullptr : &journal));
    // Each step goes to the channel as it is reported, not at the end: the last one written is
    // what unfinished() uses to name the rule and the activity. Capturing by reference works
    // because check() is called within this scope.
    check.setProgress(
            [&](const CPluginVerdict &verdict, const QString &rule, const QString &activity) {
                QString failure;
                if (!channel.writeStep(verdict, rule, activity, &failure))
                    abandon(startup, failure);
            });
    // The done mark tells the parent that the verdict is whole. Without it the parent would fail a
    // rule and skip those that have no result.
    if (!channel.writeDone(check.check(plugin), &error))
        abandon(startup, error);
    // Success here means that the check ran to its end, even if rules failed; the results travel
    // through the channel alone.
    return CHostStartup::ExitOk;
}

CConformanceCheck::MonkeyRunner CCheckCommand::getMonkeyRunner(QFile *journal) const
{
    if (journal) {
        // Stays without limit unless the parent passed a deadline; an option that is absent or not
        // a number was read as 0.
        QDeadlineTimer deadline(QDeadlineTimer::Forever);
        if (m_monkeyDeadline > 0)
            deadline.setDeadline(m_monkeyDeadline);
        // The deadline is copied into the runner, but the journal is only pointed to and has to
        // stay open while the runner is in use.
        return [journal, deadline](CBlockPlugin *plugin, int editCount, quint32 seed,
                                   QVector<CEdit> *sequence) {
            return CMonkey::check(plugin, editCount, seed, sequence, journal, deadline);
        };
    }
    // This deadline starts when the runner is made, not when the monkey begins, so the rules
    // checked before it use up part of it. With both limits at 60 s and 20 s spent on earlier
    // rules, about 40 s are left for the monkey.
    const CMonkeyProcess process(getChildArguments(), m_monkeyTimeout,
                                 QDeadlineTimer(qint64(m_timeout) * 1000));
    return [process](CBlockPlugin *plugin, int editCount, quint32 seed, QVector<CEdit> *sequence) {
        return process.run(plugin, editCount, seed, sequence);
    };
}

int CCheckCommand::replay(const CHostStartup &startup, CBlockPlugin *plugin,
                          CCheckChannel *channel) const
{
    QVector<CEdit> edits;
    QString error;
    // On this and the next failure no done mark is written, so the parent can tell them from a
    // replay that came to its end.
    if (!CEditJournal::read(m_replay, &edits, &error))
        return startup.fail(error);
    CHostReason loadError;
    if (!plugin->load(&loadError))
        return startup.fail(loadError);
    int failedAt = -1;
    CMonkey(plugin, 0).replay(edits, &failedAt);
    // The verdict names the file and has no results. The done mark is the message: the process
    // lived through the whole replay.
    if (!channel->writeDone(CPluginVerdict(plugin->getFileName()), &error))
        abandon(startup, error);
    return CHostStartup::ExitOk;
}
