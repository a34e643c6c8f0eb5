#ifndef CCHECKCOMMAND_H
#define CCHECKCOMMAND_H

#include "ccheckchannel.h"

#include <cconformancecheck.h>
#include <cplugincatalog.h>

#include <memory>

class CHostStartup;
class QCommandLineParser;
class QFile;

// fbd-inspect --check [--monkey N] [--seed S] [--timeout T] [--monkey-timeout T]: checks every
// plug-in found against the conformance rules and prints the verdicts. Each plug-in is checked
// in a child fbd-inspect of its own, which takes hidden options: --check-child, which makes it
// report through the channel its parent gave it; --journal FILE, where a monkey's child keeps
// its edits; --monkey-deadline MS, when that child stops editing; and --replay FILE, which
// replays such edits on a new block.
class CCheckCommand
{
public:
    CCheckCommand();

    static QString getDescription();
    static void addOptions(QCommandLineParser *parser);
    // otherMode: an option of another mode was given, which --check does not take. A child
    // takes its channel here, before any plug-in is looked at.
    bool parse(const QCommandLineParser &parser, bool otherMode, QString *error);

    bool isEnabled() const;
    // A check reports what a host would refuse, so it takes every Qt plug-in it finds.
    CPluginCatalog::EFilter getCatalogFilter() const;
    // 0 when every rule passed, 1 when one failed.
    int run(const CHostStartup &startup, const CPluginCatalog &catalog, bool json) const;

private:
    QStringList getChildArguments() const;
    CPluginVerdict checkInChild(const CBlockPlugin &plugin) const;
    int runChild(const CHostStartup &startup, const CPluginCatalog &catalog) const;
    // In a child that journals its edits, the monkey runs in that child; otherwise in a child
    // of its own.
    CConformanceCheck::MonkeyRunner getMonkeyRunner(QFile *journal) const;
    int replay(const CHostStartup &startup, CBlockPlugin *plugin, CCheckChannel *channel) const;

    bool m_enabled;
    int m_editCount;
    quint32 m_seed;
    int m_timeout;
    int m_monkeyTimeout;
    QString m_language;
    std::unique_ptr<CCheckChannel> m_channel;
    QString m_journal;
    // When a monkey's child stops editing, in milliseconds of the monotonic clock that
    // QDeadlineTimer::deadline() counts, which every process shares; 0 for no limit.
    qint64 m_monkeyDeadline;
    QString m_replay;
};

#endif // CCHECKCOMMAND_H
