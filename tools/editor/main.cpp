/*
 * Starts the diagram editor from its command line. The arguments become one set of options, which
 * then steer a fixed sequence: translations, plug-ins, window, diagram, script. After that the
 * program either saves a picture of the window and exits, or shows the window and runs the event
 * loop. Asking for a picture also makes the run strict: a plug-in or diagram that fails to load
 * ends it, whereas otherwise the trouble is printed and the window opens all the same.
 */
#include "cblockitem.h"
#include "cblockpalette.h"
#include "cdiagramscene.h"
#include "cmainwindow.h"

#include <cblocktranslations.h>
#include <ceditscript.h>
#include <chostpaths.h>
#include <cplugincatalog.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// The process's exit codes. ExitRefused is kept for a script whose edits are refused; the other
// failures handled here, even a picture that cannot be written, give ExitBadArguments.
enum EExitStatus { ExitOk = 0, ExitRefused = 1, ExitBadArguments = 2 };

// An empty member means that the option was not given, or was given an empty value; the code below
// does not tell the two apart.
struct SOptions
{
    QStringList pluginFiles;
    QString pluginDirectory;
    QString language;
    QString screenshot;
    QString script;
    QString blockType;
    QString diagram;
};

void printLine(const QString &text)
{
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid during the call.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

bool parseArguments(const QStringList &arguments, SOptions *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Places blocks of the block plug-ins found, edits them in the host's property panel "
            "and saves them as diagrams."));
    parser.addHelpOption();
    const QCommandLineOption plugin(QStringLiteral("plugin"),
                                    QStringLiteral("Load the block plug-in FILE (repeatable)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption pluginDir(
            QStringLiteral("plugin-dir"),
            QStringLiteral("Look for block plug-ins in DIR (default: %1).")
                    .arg(QDir::toNativeSeparators(CHostPaths::getPluginDirectory())),
            QStringLiteral("DIR"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Install the blocks' translations to LANG."),
                                  QStringLiteral("LANG"));
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QStringLiteral("Render the window to the PNG FILE and exit."), QStringLiteral("FILE"));
    const QCommandLineOption script(
            QStringLiteral("script"),
            QStringLiteral("Place a block and apply the NAME=VALUE edits of FILE to it."),
            QStringLiteral("FILE"));
    const QCommandLineOption block(
            QStringLiteral("block"),
            QStringLiteral("The block type that --script places (default: the first found)."),
            QStringLiteral("TYPE"));
    parser.addOptions({plugin, pluginDir, lang, screenshot, script, block});
    parser.addPositionalArgument(QStringLiteral("diagram"),
                                 QStringLiteral("A diagram file to open."),
                                 QStringLiteral("[diagram]"));
    // parse() only reports, where process() would print errors and end the program by itself. That
    // leaves the wording and the exit code to this program, but also means that help has to be
    // handled below.
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
        // A second diagram file is no error to the parser, so its error text is empty then and a
        // sentence is supplied here.
        printLine(parser.errorText().isEmpty() ? QStringLiteral("Give at most one diagram file.")
                                               : parser.errorText());
        return false;
    }
    // showHelp() ends the process and does not return. It is reached only when the arguments
    // parse, so a mistyped option next to --help is reported instead.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(ExitOk);
    options->pluginFiles = parser.values(plugin);
    options->pluginDirectory = parser.value(pluginDir);
    options->language = parser.value(lang);
    options->screenshot = parser.value(screenshot);
    options->script = parser.value(script);
    options->blockType = parser.value(block);
    // value(0) gives an empty string when no diagram is named, where at(0) would need a check
    // first.
    options->diagram = parser.positionalArguments().value(0);
    return true;
}

// Files in the folder that are not block plug-ins are only mentioned; a named file or a
// plug-in that does not load is an error.
bool findPlugins(const SOptions &options, CPluginCatalog *catalog)
{
    QStringList errors;
    QString error;
    for (const QString &file : options.pluginFiles) {
        if (!catalog->addFile(file, &error))
            errors.append(error);
    }
    // The folder is searched unless files alone were named. With only --plugin a nothing else is
    // looked for; with --plugin-dir d added both count; with neither option the default folder is
    // used.
    if (options.pluginFiles.isEmpty() || !options.pluginDirectory.isEmpty()) {
        const QString directory = options.pluginDirectory.isEmpty()
                ? CHostPaths::getPluginDirectory()
                : options.pluginDirectory;
        QStringList refusals;
        if (!catalog->addDirectory(directory, &refusals, &error))
            errors.append(error);
        for (const QString &refusal : refusals)
            printLine(refusal);
    }
    // Loading goes on after a failure, so that one run reports the errors of all plug-ins. A
    // single error still makes the result false.
    for (CBlockPlugin *plugin : catalog->getPlugins()) {
        if (!plugin->load(&error))
            errors.append(error);
    }
    for (const QString &line : errors)
        printLine(line);
    return errors.isEmpty();
}

EExitStatus runScript(const SOptions &options, CMainWindow *window)
{
    CEditScript script;
    QString message;
    if (!script.addFile(options.script, &message)) {
        printLine(message);
        return ExitBadArguments;
    }
    CBlockPalette *palette = window->getPalette();
    // A type given by the user wins. The count is tested before item(0), which is null for an
    // empty palette; the type then stays empty.
    const QString blockType = !options.blockType.isEmpty() || palette->count() == 0
            ? options.blockType
            : palette->getBlockType(palette->item(0));
    CBlockItem *item = window->placeBlockInView(blockType);
    if (!item) {
        printLine(QStringLiteral("No block of type \"%1\" can be made.").arg(blockType));
        return ExitBadArguments;
    }
    int applied = 0;
    const CEditScript::EResult result = script.apply(item->getBlock(), &applied, &message);
    if (result != CEditScript::ResultApplied)
        printLine(message);
    // A refused edit is told apart from the remaining failures, so a caller can distinguish a
    // block saying no from a script that could not be carried out.
    return result == CEditScript::ResultApplied    ? ExitOk
            : result == CEditScript::ResultRefused ? ExitRefused
                                                   : ExitBadArguments;
}

bool saveScreenshot(CMainWindow *window, const QString &fileName)
{
    // Sized before it is shown, so that the first layout is already made for the picture's size.
    window->resize(1100, 680);
    window->show();
    // Deferred panel rebuilds and the layout requests they post each need a turn of the
    // event loop; this returns once nothing is left to do.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5000);
    // The format is named, so the file is a PNG whatever its suffix.
    if (!window->grab().save(fileName, "PNG")) {
        printLine(QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fbd-editor"));

    SOptions options;
    // The options are read before anything is loaded, so bad arguments end the program without
    // touching a plug-in.
    if (!parseArguments(QApplication::arguments(), &options))
        return ExitBadArguments;
    QString error;
    // Blocks translate their texts when they are made, the plug-in object included.
    if (!options.language.isEmpty()
        && !CBlockTranslations::install(CHostPaths::getTranslationDirectory(), options.language,
                                        &error)) {
        printLine(error);
        return ExitBadArguments;
    }
    // Declared before the window, the catalog is destroyed after it.
    CPluginCatalog catalog;
    // findPlugins() has to stand first in the condition: the other way round, a run without
    // --screenshot would skip it and have no plug-ins. It prints its errors itself.
    if (!findPlugins(options, &catalog) && !options.screenshot.isEmpty())
        return ExitBadArguments;

    CMainWindow window(catalog);
    QStringList problems;
    // The order matters here as well, since openDiagram() must run in both modes. A diagram that
    // opens can still leave problems, which are printed below without stopping the run.
    if (!options.diagram.isEmpty() && !window.openDiagram(options.diagram, &problems)
        && !options.screenshot.isEmpty()) {
        printLine(problems.join(QLatin1Char('\n')));
        return ExitBadArguments;
    }
    for (const QString &problem : problems)
        printLine(problem);
    // Runs after the diagram is opened, so the script's block is placed in a window that already
    // shows it.
    const EExitStatus status = options.script.isEmpty() ? ExitOk : runScript(options, &window);
    // A picture that cannot be written outweighs the script's result: a refused script gives 1 if
    // the picture is saved and 2 if not. Without --screenshot the script's status is not passed
    // on; the exit code is the event loop's.
    if (!options.screenshot.isEmpty())
        return saveScreenshot(&window, options.screenshot) ? status : ExitBadArguments;
    window.show();
    return app.exec();
}
