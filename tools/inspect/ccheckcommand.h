#ifndef CCHECKCOMMAND_H
#define CCHECKCOMMAND_H

#include <cplugincatalog.h>

class QCommandLineParser;

// fbd-inspect --check [--monkey N] [--seed S]: checks every plug-in found against the
// conformance rules and prints the verdicts.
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
    bool m_enabled;
    int m_editCount;
    quint32 m_seed;
};

#endif // CCHECKCOMMAND_H
