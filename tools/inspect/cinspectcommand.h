#ifndef CINSPECTCOMMAND_H
#define CINSPECTCOMMAND_H

#include "ccheckcommand.h"

#include <ceditscript.h>
#include <cplugincatalog.h>

class CBlockPlugin;
class CHostStartup;
class QCommandLineParser;

// fbd-inspect's command line and what it runs: the inspection of one block after its edits,
// the list of the plug-ins found, or the conformance check.
class CInspectCommand
{
public:
    CInspectCommand();

    bool parse(QCommandLineParser *parser, QString *error);
    // The check takes every Qt plug-in it finds; the other modes only what a host would load.
    CPluginCatalog::EFilter getCatalogFilter() const;
    int run(const CHostStartup &startup, const CPluginCatalog &catalog) const;

private:
    static void addOptions(QCommandLineParser *parser);
    bool readEdits(const QCommandLineParser &parser, CHostReason *error);
    int listPlugins(const CHostStartup &startup, const CPluginCatalog &catalog) const;
    int inspect(const CHostStartup &startup, const CPluginCatalog &catalog) const;

    QString m_blockType;
    bool m_list;
    bool m_root;
    bool m_json;
    CCheckCommand m_check;
    CEditScript m_script;
};

#endif // CINSPECTCOMMAND_H
