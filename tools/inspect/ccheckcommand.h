#ifndef CCHECKCOMMAND_H
#define CCHECKCOMMAND_H

#include <cconformancecheck.h>
#include <cplugincatalog.h>

class QCommandLineParser;
class QFile;

// fbd-inspect --check [--monkey N] [--seed S] [--monkey-timeout T]: checks every plug-in found
// against the conformance rules and prints the verdicts. The monkey runs in a child fbd-inspect,
// which takes two options of its own: --journal FILE, where it keeps its edits, and --replay FILE,
// which replays such edits on a new block (exit status 1 when the structure fails).
class CCheckCommand
{
public:
    CCheckCommand();

    static QString getDescription();
    static void addOptions(QCommandLineParser *parser);
    // otherMode: an option of another mode was given, which --check does not take.
    bool parse(const QCommandLineParser &parser, bool otherMode, QString *error);

    bool isEnabled() const;
    // A check reports what a host would refuse, so it takes every Qt plug-in it finds.
    CPluginCatalog::EFilter getCatalogFilter() const;
    // 0 when every rule passed, 1 when one failed.
    int run(const CPluginCatalog &catalog, bool json) const;

private:
    // In a child that journals its edits, the monkey runs in that child; otherwise each
    // plug-in's monkey runs in a child of its own.
    CConformanceCheck::MonkeyRunner getMonkeyRunner(QFile *journal) const;
    int replay(const CPluginCatalog &catalog) const;

    bool m_enabled;
    int m_editCount;
    quint32 m_seed;
    int m_monkeyTimeout;
    QString m_language;
    QString m_journal;
    QString m_replay;
};

#endif // CCHECKCOMMAND_H
