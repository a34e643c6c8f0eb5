// fbd-inspect: loads block plug-ins as the host does, edits a block as the host's property
// panel does, and prints what the block hands to the host.

#include "cinspectreport.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <cblocktranslations.h>
#include <ceditscript.h>
#include <chostpaths.h>
#include <cnotificationrecorder.h>
#include <cplugincatalog.h>

#include <cblock.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

#include <memory>

namespace {

enum EExitCode { ExitApplied = 0, ExitRefused = 1, ExitFailed = 2 };

struct Options
{
    QStringList pluginFiles;
    QStringList pluginDirectories;
    QString language;
    QString blockType;
    bool list = false;
    bool root = false;
    bool json = false;
    CEditScript script;
};

void print(FILE *stream, const QString &text)
{
    QTextStream out(stream);
    out.setCodec("UTF-8");
    out << text;
}

int fail(const QString &message)
{
    print(stderr, QLatin1String("fbd-inspect: ") + message + QLatin1Char('\n'));
    return ExitFailed;
}

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
            "Loads a block plug-in as the host does, makes a block through the plug-in class's "
            "constructor, applies the edits in order as the host's property panel writes "
            "them, and prints the block. Edits from --edits files come before those given "
            "as arguments.\n\nExit status: 0 when every edit was applied, 1 when the block "
            "refused one, 2 for bad arguments or a plug-in that cannot be loaded."));
    parser->addHelpOption();
    const QString pluginDirHelp
            = QStringLiteral("A folder of plug-ins (default: %1).")
                      .arg(QDir::toNativeSeparators(CHostPaths::getPluginDirectory()));
    parser->addOptions(
            {{QStringLiteral("plugin"), QStringLiteral("A plug-in file."), QStringLiteral("file")},
             {QStringLiteral("plugin-dir"), pluginDirHelp, QStringLiteral("dir")},
             {QStringLiteral("block"),
              QStringLiteral("The block type to inspect, when several plug-ins are found."),
              QStringLiteral("type")},
             {QStringLiteral("list"), QStringLiteral("List the plug-ins found.")},
             {QStringLiteral("root"), QStringLiteral("Edit the plug-in object, not a new block.")},
             {QStringLiteral("json"), QStringLiteral("Print one JSON document.")},
             {QStringLiteral("lang"),
              QStringLiteral("Install the blocks' translations into this language, such as en."),
              QStringLiteral("language")},
             {QStringLiteral("edits"), QStringLiteral("A UTF-8 file of edits, one per line."),
              QStringLiteral("file")}});
    parser->addPositionalArgument(QStringLiteral("edits"),
                                  QStringLiteral("Property edits, applied in order."),
                                  QStringLiteral("[NAME=VALUE...]"));
}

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

bool parseOptions(const QStringList &arguments, Options *options, QString *error)
{
    QCommandLineParser parser;
    addOptions(&parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))
        || parser.optionNames().contains(QLatin1String("help-all")))
        parser.showHelp(ExitApplied);

    options->pluginFiles = parser.values(QStringLiteral("plugin"));
    options->pluginDirectories = parser.values(QStringLiteral("plugin-dir"));
    if (options->pluginFiles.isEmpty() && options->pluginDirectories.isEmpty())
        options->pluginDirectories.append(CHostPaths::getPluginDirectory());
    options->language = parser.value(QStringLiteral("lang"));
    options->blockType = parser.value(QStringLiteral("block"));
    options->list = parser.isSet(QStringLiteral("list"));
    options->root = parser.isSet(QStringLiteral("root"));
    options->json = parser.isSet(QStringLiteral("json"));
    if (!readEdits(parser, &options->script, error))
        return false;
    if (options->list
        && (options->root || !options->script.isEmpty() || !options->blockType.isEmpty())) {
        *error = QStringLiteral("--list takes neither edits nor --root nor --block");
        return false;
    }
    return true;
}

bool findPlugins(const Options &options, CPluginCatalog *catalog, QString *error)
{
    for (const QString &file : options.pluginFiles) {
        if (!catalog->addFile(file, error))
            return false;
    }
    for (const QString &directory : options.pluginDirectories) {
        QStringList refusals;
        if (!catalog->addDirectory(directory, &refusals, error))
            return false;
        for (const QString &refusal : refusals)
            print(stderr, QStringLiteral("fbd-inspect: skipped %1\n").arg(refusal));
    }
    if (catalog->getPlugins().isEmpty()) {
        *error = QStringLiteral("no block plug-in found in %1")
                         .arg(options.pluginDirectories.join(QLatin1String(", ")));
        return false;
    }
    return true;
}

void printJson(const QJsonDocument &document)
{
    print(stdout, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

int listPlugins(const CPluginCatalog &catalog, bool json)
{
    QJsonArray plugins;
    for (CBlockPlugin *plugin : catalog.getPlugins()) {
        QString error;
        if (!plugin->load(&error))
            return fail(error);
        plugins.append(CInspectReport::describePlugin(*plugin));
    }
    if (json)
        printJson(QJsonDocument(plugins));
    else
        print(stdout, CTextReport::renderPlugins(plugins));
    return ExitApplied;
}

// The one plug-in found, or the one of the block type asked for.
CBlockPlugin *choosePlugin(const Options &options, const CPluginCatalog &catalog, QString *error)
{
    const QVector<CBlockPlugin *> plugins = catalog.getPlugins();
    if (options.blockType.isEmpty() && plugins.size() == 1)
        return plugins.first();
    QStringList offered;
    for (CBlockPlugin *plugin : plugins) {
        if (!plugin->load(error))
            return nullptr;
        const QString blockType = plugin->getRoot()->getBlockType();
        if (blockType == options.blockType)
            return plugin;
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

int inspect(const Options &options, const CPluginCatalog &catalog)
{
    QString error;
    CBlockPlugin *plugin = choosePlugin(options, catalog, &error);
    if (!plugin || !plugin->load(&error))
        return fail(error);
    std::unique_ptr<CBlock> created(options.root ? nullptr : plugin->createBlock(&error));
    CBlock *block = options.root ? plugin->getRoot() : created.get();
    if (!block)
        return fail(error);

    CNotificationRecorder recorder(block);
    int appliedCount = 0;
    QString message;
    const CEditScript::EResult result = options.script.apply(block, &appliedCount, &message);

    CInspectReport report;
    report.setPlugin(*plugin);
    report.setBlock(block, options.root);
    report.setEdits(options.script.getEdits(), result, appliedCount);
    report.setNotifications(recorder.getNotifications());
    if (options.json)
        printJson(QJsonDocument(report.toJson()));
    else
        print(stdout, CTextReport::renderInspection(report.toJson()));
    if (result == CEditScript::ResultApplied)
        return ExitApplied;
    fail(message);
    return result == CEditScript::ResultRefused ? ExitRefused : ExitFailed;
}

// QGuiApplication takes "-plugin X", also spelt "--plugin X", for itself and drops it from the
// arguments. Joined into "--plugin=X", the option passes through to this program's parser.
QVector<QByteArray> joinPluginOptions(int argc, char *argv[])
{
    QVector<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if ((argument == "--plugin" || argument == "-plugin") && i + 1 < argc)
            arguments.append("--plugin=" + QByteArray(argv[++i]));
        else
            arguments.append(argument);
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QVector<QByteArray> arguments = joinPluginOptions(argc, argv);
    QVector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers.append(argument.data());
    int count = pointers.size();
    pointers.append(nullptr);
    // Icons need a GUI application, and a command-line host needs no display for one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(count, pointers.data());

    Options options;
    QString error;
    if (!parseOptions(QCoreApplication::arguments(), &options, &error))
        return fail(error);
    // Blocks translate their texts while they are built, so this comes before any loading.
    if (!options.language.isEmpty()
        && !CBlockTranslations::install(CHostPaths::getTranslationDirectory(), options.language,
                                        &error))
        return fail(error);
    CPluginCatalog catalog;
    if (!findPlugins(options, &catalog, &error))
        return fail(error);
    return options.list ? listPlugins(catalog, options.json) : inspect(options, catalog);
}
