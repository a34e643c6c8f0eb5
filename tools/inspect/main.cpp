// fbd-inspect: loads block plug-ins as the host does, edits a block as the host's property
// panel does, and prints what the block hands to the host.

#include "ccheckreport.h"
#include "cinspectreport.h"
#include "ctextreport.h"

#include <cblockplugin.h>
#include <cblocktranslations.h>
#include <cconformancecheck.h>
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
#include <random>

namespace {

enum EExitCode { ExitApplied = 0, ExitRefused = 1, ExitFailed = 2 };

struct Options
{
    QStringList pluginFiles;
    QStringList pluginDirectories;
    QString language;
    bool list = false;
    bool root = false;
    bool json = false;
    bool check = false;
    int monkeyEdits = 0;
    quint32 seed = 0;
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
            "refused one, 2 for bad arguments or a plug-in that cannot be loaded.\n\n--check "
            "instead "
            "checks every plug-in given against the conventions of block plug-ins: exit "
            "status 0 when all pass, 1 when a rule fails."));
    parser->addHelpOption();
    const QString pluginDirHelp
            = QStringLiteral("A folder of plug-ins (default: %1).")
                      .arg(QDir::toNativeSeparators(CHostPaths::getPluginDirectory()));
    parser->addOptions(
            {{QStringLiteral("plugin"), QStringLiteral("A plug-in file."), QStringLiteral("file")},
             {QStringLiteral("plugin-dir"), pluginDirHelp, QStringLiteral("dir")},
             {QStringLiteral("list"), QStringLiteral("List the plug-ins found.")},
             {QStringLiteral("root"), QStringLiteral("Edit the plug-in object, not a new block.")},
             {QStringLiteral("json"), QStringLiteral("Print one JSON document.")},
             {QStringLiteral("lang"),
              QStringLiteral("Install the blocks' translations into this language, such as en."),
              QStringLiteral("language")},
             {QStringLiteral("edits"), QStringLiteral("A UTF-8 file of edits, one per line."),
              QStringLiteral("file")},
             {QStringLiteral("check"), QStringLiteral("Check the plug-ins against every rule.")},
             {QStringLiteral("monkey"),
              QStringLiteral("With --check: n random panel edits per plug-in (default 0)."),
              QStringLiteral("n")},
             {QStringLiteral("seed"),
              QStringLiteral("With --check: the monkey's seed (default: a random one)."),
              QStringLiteral("s")}});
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

bool parseCheckOptions(const QCommandLineParser &parser, Options *options, QString *error)
{
    options->check = parser.isSet(QStringLiteral("check"));
    const bool monkey = parser.isSet(QStringLiteral("monkey"));
    const bool seed = parser.isSet(QStringLiteral("seed"));
    if (!options->check && (monkey || seed)) {
        *error = QStringLiteral("--monkey and --seed need --check");
        return false;
    }
    if (options->check && (options->list || options->root || !options->script.isEmpty())) {
        *error = QStringLiteral("--check takes neither edits nor --list nor --root");
        return false;
    }
    bool ok = true;
    if (monkey)
        options->monkeyEdits = parser.value(QStringLiteral("monkey")).toInt(&ok);
    if (!ok || options->monkeyEdits < 0) {
        *error = QStringLiteral("--monkey takes a count of edits, not \"%1\"")
                         .arg(parser.value(QStringLiteral("monkey")));
        return false;
    }
    options->seed
            = seed ? parser.value(QStringLiteral("seed")).toUInt(&ok) : std::random_device()();
    if (!ok) {
        *error = QStringLiteral("--seed takes a number from 0 to 4294967295, not \"%1\"")
                         .arg(parser.value(QStringLiteral("seed")));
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
    options->list = parser.isSet(QStringLiteral("list"));
    options->root = parser.isSet(QStringLiteral("root"));
    options->json = parser.isSet(QStringLiteral("json"));
    if (!readEdits(parser, &options->script, error))
        return false;
    if (options->list && (options->root || !options->script.isEmpty())) {
        *error = QStringLiteral("--list takes neither edits nor --root");
        return false;
    }
    return parseCheckOptions(parser, options, error);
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

int check(const Options &options, const CPluginCatalog &catalog)
{
    CConformanceCheck conformance;
    conformance.setMonkey(options.monkeyEdits, options.seed);
    const QJsonObject report = CCheckReport::toJson(conformance.run(catalog.getPlugins()),
                                                    options.monkeyEdits, options.seed);
    if (options.json)
        printJson(QJsonDocument(report));
    else
        print(stdout, CTextReport::renderCheck(report));
    return report.value(QLatin1String("passed")).toBool() ? ExitApplied : ExitRefused;
}

int inspect(const Options &options, const CPluginCatalog &catalog)
{
    const QVector<CBlockPlugin *> plugins = catalog.getPlugins();
    if (plugins.size() > 1) {
        QStringList files;
        for (const CBlockPlugin *plugin : plugins)
            files.append(QDir::toNativeSeparators(plugin->getFileName()));
        return fail(QStringLiteral("%1 block plug-ins found, choose one with --plugin: %2")
                            .arg(plugins.size())
                            .arg(files.join(QLatin1String(", "))));
    }
    CBlockPlugin *plugin = plugins.first();
    QString error;
    if (!plugin->load(&error))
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
    // A check reports what a host would refuse, so it takes every Qt plug-in it finds.
    CPluginCatalog catalog(options.check ? CPluginCatalog::FilterNone
                                         : CPluginCatalog::FilterBlockInterface);
    if (!findPlugins(options, &catalog, &error))
        return fail(error);
    if (options.check)
        return check(options, catalog);
    return options.list ? listPlugins(catalog, options.json) : inspect(options, catalog);
}
