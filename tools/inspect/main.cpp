// fbd-inspect: loads block plug-ins as the host does, edits a block as the host's property
// panel does, and prints what the block hands to the host.

#include "ccheckcommand.h"
#include "cinspectreport.h"
#include "cstandardoutput.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <ceditscript.h>
#include <choststartup.h>
#include <cnotificationrecorder.h>
#include <cplugincatalog.h>

#include <cblock.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtGui/QGuiApplication>

#include <memory>

namespace {

// Filled once by parseOptions() and only read afterwards. The flags and blockType are copied out
// of the parser, while check and script take their own arguments from it and report their own
// errors.
struct Options
{
    QString blockType;
    bool list = false;
    bool root = false;
    bool json = false;
    CCheckCommand check;
    CEditScript script;
};

// Must run before the parser reads the command line, because QCommandLineParser rejects options it
// has not been told of. The host's options and the check's are added by their own classes, so each
// set is declared beside the code that reads it.
void addOptions(QCommandLineParser *parser)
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
    // Shares its name with the --edits option without a clash: the name of a positional argument
    // serves only the help text, and the values are read through positionalArguments().
    parser->addPositionalArgument(QStringLiteral("edits"),
                                  QStringLiteral("Property edits, applied in order."),
                                  QStringLiteral("[NAME=VALUE...]"));
}

// Collects every file before any argument, so the order across the two kinds is lost: "A=1 --edits
// x.txt B=2" gives the edits of x.txt, then A=1, then B=2. A later edit of the same property
// therefore lets the command line override a file. The first failure stops the reading and leaves
// the script partly filled, so the caller must give up on false.
bool readEdits(const QCommandLineParser &parser, CEditScript *script, QString *error)
{
    for (const QString &file : parser.values(QStringLiteral("edits"))) {
        if (!script->addFile(file, error))
            return false;
    }
    for (const QString &argument : parser.positionalArguments()) {
        if (!script->addArgument(argument, error))
            return false;
    }
    return true;
}

bool parseOptions(QCommandLineParser *parser, Options *options, QString *error)
{
    addOptions(parser);
    if (!CHostStartup::parse(parser, error))
        return false;
    options->blockType = parser->value(QStringLiteral("block"));
    options->list = parser->isSet(QStringLiteral("list"));
    options->root = parser->isSet(QStringLiteral("root"));
    options->json = parser->isSet(QStringLiteral("json"));
    if (!readEdits(*parser, &options->script, error))
        return false;
    // An empty --block value counts as not given, here and in choosePlugin(). --json is absent
    // from the test because it combines with --list.
    if (options->list
        && (options->root || !options->script.isEmpty() || !options->blockType.isEmpty())) {
        *error = QStringLiteral("--list takes neither edits nor --root nor --block");
        return false;
    }
    // The second argument tells the check whether anything was asked for that belongs to listing
    // or inspecting. --json is left out of it, since main() passes that flag to the check as well.
    return options->check.parse(*parser,
                                options->list || options->root || !options->script.isEmpty()
                                        || !options->blockType.isEmpty(),
                                error);
}

int listPlugins(const CHostStartup &startup, const CPluginCatalog &catalog, bool json)
{
    QString error;
    if (!CHostStartup::loadPlugins(catalog, &error))
        return startup.fail(error);
    QJsonArray plugins;
    for (CBlockPlugin *plugin : catalog.getPlugins())
        plugins.append(CInspectReport::describePlugin(*plugin));
    if (json)
        CStandardOutput::printJson(QJsonDocument(plugins));
    else
        CStandardOutput::print(CTextReport::renderPlugins(plugins));
    return CHostStartup::ExitOk;
}

// The one plug-in found, or the one of the block type asked for.
CBlockPlugin *choosePlugin(const Options &options, const CPluginCatalog &catalog, QString *error)
{
    const QVector<CBlockPlugin *> plugins = catalog.getPlugins();
    // Returned without being loaded here, so the caller has to load it. With --block given, even a
    // sole plug-in takes the longer path below, so that its type is compared with the one asked
    // for.
    if (options.blockType.isEmpty() && plugins.size() == 1)
        return plugins.first();
    if (!CHostStartup::loadPlugins(catalog, error))
        return nullptr;
    QStringList offered;
    // The first match in catalog order wins; a later plug-in offering the same type is not
    // reached.
    for (CBlockPlugin *plugin : plugins) {
        const QString blockType = plugin->getRoot()->getBlockType();
        if (blockType == options.blockType)
            return plugin;
        // Both values go into one arg() call, which replaces them in a single pass, so a "%2"
        // inside a block type is not taken for a placeholder.
        offered.append(QStringLiteral("%1 (%2)").arg(
                blockType, QDir::toNativeSeparators(plugin->getFileName())));
    }
    *error = options.blockType.isEmpty()
            ? QStringLiteral("%1 block plug-ins found, choose one with --block: %2")
                      .arg(plugins.size())
                      .arg(offered.join(QLatin1String(", ")))
            : QStringLiteral("no plug-in found offers the block type \"%1\": %2")
                      .arg(options.blockType, offered.join(QLatin1String(", ")));
    return nullptr;
}

int inspect(const CHostStartup &startup, const Options &options, const CPluginCatalog &catalog)
{
    QString error;
    CBlockPlugin *plugin = choosePlugin(options, catalog, &error);
    // Covers both ways out of choosePlugin(): a null plug-in has already set the error, and a sole
    // plug-in may still need loading.
    if (!plugin || !plugin->load(&error))
        return startup.fail(error);
    // Owns only a newly made block. With --root the pointer stays null and the plug-in's own
    // object is used through block, so it is not deleted here. Declared before the recorder, it is
    // destroyed after it, and the recorder never outlives a created block.
    std::unique_ptr<CBlock> created(options.root ? nullptr : plugin->createBlock(&error));
    CBlock *block = options.root ? plugin->getRoot() : created.get();
    if (!block)
        return startup.fail(error);

    // Has to exist before the edits are applied, or the notifications they cause would be missed.
    CNotificationRecorder recorder(block);
    int appliedCount = 0;
    QString message;
    // A refused edit does not end the function. The report is still printed, with the result and
    // the applied count, and only the exit status and the closing message differ.
    const CEditScript::EResult result = options.script.apply(block, &appliedCount, &message);

    // Filled after the edits, so it describes the block as they left it.
    CInspectReport report;
    report.setPlugin(*plugin);
    report.setBlock(block, options.root);
    report.setEdits(options.script.getEdits(), result, appliedCount);
    report.setNotifications(recorder.getNotifications());
    if (options.json)
        CStandardOutput::printJson(QJsonDocument(report.toJson()));
    else
        CStandardOutput::print(CTextReport::renderInspection(report.toJson()));
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}

} // namespace

int main(int argc, char *argv[])
{
    CHostStartup startup(QStringLiteral("fbd-inspect"), argc, argv);
    // Icons need a GUI application, and a command-line host needs no display for one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    // The platform plug-in is chosen during this construction, so the variable must be set by now;
    // a value already in the environment is kept. Qt holds on to the argument count and array for
    // the application's lifetime, which is why startup is declared first and destroyed last.
    QGuiApplication app(startup.getArgumentCount(), startup.getArguments());

    QCommandLineParser parser;
    Options options;
    QString error;
    if (!parseOptions(&parser, &options, &error))
        return startup.fail(error);
    // Built after parsing, because the filter depends on the check's options.
    CPluginCatalog catalog(options.check.getCatalogFilter());
    if (!startup.start(parser, &catalog, &error))
        return startup.fail(error);
    if (options.check.isEnabled())
        return options.check.run(catalog, options.json);
    // No event loop is started: the chosen mode runs straight through and its return value becomes
    // the exit status.
    return options.list ? listPlugins(startup, catalog, options.json)
                        : inspect(startup, options, catalog);
}
