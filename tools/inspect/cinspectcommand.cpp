/*
 * Reads the command line and runs one of three modes. parse() collects the options and the edits
 * and refuses modes that exclude each other; run() then hands over to the check, lists the
 * plug-ins, or inspects one block. An inspection loads the plug-in, takes a block, records its
 * signals while the edits are applied, and reports the state it ended in. Both outputs come from
 * the same JSON data, which is printed as it is or drawn as text.
 */
#include "cinspectcommand.h"

#include "cinspectreport.h"
#include "cstandardoutput.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <choststartup.h>
#include <cnotificationrecorder.h>
#include <cpluginactivity.h>

#include <cblock.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <memory>

CInspectCommand::CInspectCommand()
    : m_list(false)
    , m_root(false)
    , m_json(false)
{ }

void CInspectCommand::addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(
            QStringLiteral("Loads a block plug-in as the host does, makes a block through the "
                           "plug-in class's constructor, applies the edits in order as the "
                           "host's property panel writes them, and prints the block. Edits from "
                           "--edits files come before those given as arguments.\n\nExit "
                           "status: 0 when every edit was applied, 1 when the block refused "
                           "one, 2 for bad arguments or a plug-in that cannot be loaded.\n\n")
            + CCheckCommand::getDescription());
    CHostStartup::addOptions(parser);
    parser->addOptions(
            {{QStringLiteral("block"),
              QStringLiteral("The block type to inspect, when several plug-ins are found."),
              QStringLiteral("type")},
             {QStringLiteral("list"), QStringLiteral("List the plug-ins found.")},
             {QStringLiteral("root"), QStringLiteral("Edit the plug-in object, not a new block.")},
             {QStringLiteral("json"), QStringLiteral("Print one JSON document.")},
             {QStringLiteral("edits"), QStringLiteral("A UTF-8 file of edits, one per line."),
              QStringLiteral("file")}});
    CCheckCommand::addOptions(parser);
    parser->addPositionalArgument(QStringLiteral("edits"),
                                  QStringLiteral("Property edits, applied in order."),
                                  QStringLiteral("[NAME=VALUE...]"));
}

// The script applies edits in the order they are added, so "A=1 --edits file" still applies the
// edits of the file first, and A=1 has the last word. Stops at the first edit that cannot be read.
bool CInspectCommand::readEdits(const QCommandLineParser &parser, CHostReason *error)
{
    for (const QString &file : CHostStartup::getFileOptions(parser, QStringLiteral("edits"))) {
        if (!m_script.addFile(file, error))
            return false;
    }
    for (const QString &argument : parser.positionalArguments()) {
        if (!m_script.addArgument(argument, error))
            return false;
    }
    return true;
}

bool CInspectCommand::parse(QCommandLineParser *parser, QString *error)
{
    // The options must be declared before the command line is parsed, or the parser would take
    // them for unknown ones.
    addOptions(parser);
    if (!CHostStartup::parse(parser, error))
        return false;
    m_blockType = parser->value(QStringLiteral("block"));
    m_list = parser->isSet(QStringLiteral("list"));
    m_root = parser->isSet(QStringLiteral("root"));
    m_json = parser->isSet(QStringLiteral("json"));
    CHostReason reason;
    if (!readEdits(*parser, &reason)) {
        *error = reason.describe();
        return false;
    }
    if (m_list && (m_root || !m_script.isEmpty() || !m_blockType.isEmpty())) {
        *error = QStringLiteral("--list takes neither edits nor --root nor --block");
        return false;
    }
    // Comes last because in a child it also opens the channel to the parent. --json is not counted
    // as another mode, so it can go with --check.
    return m_check.parse(*parser, m_list || m_root || !m_script.isEmpty() || !m_blockType.isEmpty(),
                         error);
}

CPluginCatalog::EFilter CInspectCommand::getCatalogFilter() const
{
    return m_check.getCatalogFilter();
}

int CInspectCommand::run(const CHostStartup &startup, const CPluginCatalog &catalog) const
{
    if (m_check.isEnabled())
        return m_check.run(startup, catalog, m_json);
    return m_list ? listPlugins(startup, catalog) : inspect(startup, catalog);
}

int CInspectCommand::listPlugins(const CHostStartup &startup, const CPluginCatalog &catalog) const
{
    QString error;
    // One plug-in that fails to load ends the listing with an error, and no partial list is
    // printed.
    if (!startup.loadPlugins(catalog, &error))
        return startup.fail(error);
    startup.printTypeClashes(catalog);
    QJsonArray plugins;
    for (CBlockPlugin *plugin : catalog.getPlugins()) {
        // Lives for one turn of the loop, so it covers just this plug-in while describePlugin()
        // calls the methods of its object.
        const CPluginActivity activity(plugin->getFileName(), QStringLiteral("listing it"));
        plugins.append(CInspectReport::describePlugin(*plugin));
    }
    const bool printed = m_json
            ? CStandardOutput::printJson(QJsonDocument(plugins), &error)
            : CStandardOutput::print(CTextReport::renderPlugins(plugins), &error);
    return printed ? int(CHostStartup::ExitOk) : startup.failWrite(error);
}

int CInspectCommand::inspect(const CHostStartup &startup, const CPluginCatalog &catalog) const
{
    QString error;
    CBlockPlugin *plugin = startup.choosePlugin(catalog, m_blockType, &error);
    if (!plugin)
        return startup.fail(error);
    CHostReason refusal;
    if (!plugin->load(&refusal))
        return startup.fail(refusal);
    startup.printTypeClashes(catalog);
    // Owns only a block made here. With --root it stays null, since the plug-in object belongs to
    // the plug-in and must not be deleted by this method.
    std::unique_ptr<CBlock> created(m_root ? nullptr : plugin->createBlock(&refusal));
    CBlock *block = m_root ? plugin->getPluginObject() : created.get();
    if (!block)
        return startup.fail(refusal);

    const CPluginActivity activity(plugin->getFileName(), QStringLiteral("reading its block"));
    // Has to exist before the edits are applied, or the signals they cause would be missed.
    // Declared after the owner of the block, so that it is destroyed first.
    CNotificationRecorder recorder(block);
    int appliedCount = 0;
    CHostReason message;
    const CEditScript::EResult result
            = startup.applyScript(m_script, block, &appliedCount, &message);

    CInspectReport report;
    report.setPlugin(*plugin);
    // Read after the script has run, so the report shows the block as the edits left it, also when
    // one of them was refused partway.
    report.setBlock(block, m_root);
    report.setEdits(m_script.getEdits(), result, appliedCount);
    report.setNotifications(recorder.getNotifications());
    const bool printed = m_json
            ? CStandardOutput::printJson(QJsonDocument(report.toJson()), &error)
            : CStandardOutput::print(CTextReport::renderInspection(report.toJson()), &error);
    // A report that could not be written decides the exit status, whatever came of the edits.
    if (!printed)
        return startup.failWrite(error);
    // A refused edit does not hold back the report: it is printed in full first, and the reason
    // follows as a message.
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}
