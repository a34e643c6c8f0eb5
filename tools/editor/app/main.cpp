// fbd-editor: a desktop host that places blocks of the plug-ins found, edits them in the
// host's property panel and keeps them in diagram files.

#include <cblockindex.h>
#include <cblockitem.h>
#include <cblockpalette.h>
#include <cdiagram.h>
#include <cdiagramexporter.h>
#include <cdiagramfile.h>
#include <cdiagramproblems.h>
#include <cdiagramscene.h>
#include <cdiagramview.h>
#include <cdocumentfile.h>
#include <ceditorlanguage.h>
#include <cerrorwords.h>
#include <cmainwindow.h>

#include <cblocktranslations.h>
#include <ceditscript.h>
#include <chostpaths.h>
#include <choststartup.h>
#include <cblock.h>
#include <cblockplugin.h>
#include <cplugincatalog.h>
#include <cstandardoutput.h>
#include <cterminaltext.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

namespace {

// The context of the command line's own messages, which are said in the language of the run.
class CCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CCommandLine)
};

const QString saveOption = QStringLiteral("save");
const QString scriptOption = QStringLiteral("script");
const QString blockIndexOption = QStringLiteral("block-index");
const QString screenshotOption = QStringLiteral("screenshot");
const QString problemsOption = QStringLiteral("problems");
const QString exportOption = QStringLiteral("export");
// Qt's default of two thirds of the screen leaves the canvas narrower than the two docks.
const QSize windowSize(1100, 680);

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
            "Places blocks of the block plug-ins found, edits them in the host's property panel "
            "and saves them as diagrams. With --save it opens the diagram, applies the --script "
            "edits to block --block-index, saves and exits without a window.\n\nExit status "
            "with --script: 0 when every edit was applied, 1 when the block refused one; 2 for "
            "bad arguments or a plug-in that cannot be loaded; 3 when --save failed."));
    CHostStartup::addOptions(parser);
    parser->addVersionOption();
    parser->addOptions(
            {{screenshotOption, QStringLiteral("Render the window to the PNG file and exit."),
              QStringLiteral("file")},
             {scriptOption,
              QStringLiteral("Apply the NAME=VALUE edits of the file to a new block, or to "
                             "block --block-index of the diagram."),
              QStringLiteral("file")},
             {QStringLiteral("block"),
              QStringLiteral("The block type that --script places; needed when more than one "
                             "block plug-in is found."),
              QStringLiteral("type")},
             {blockIndexOption,
              QStringLiteral("The diagram's block, counted from 0 in file order, that --script "
                             "edits."),
              QStringLiteral("n")},
             {saveOption,
              QStringLiteral("Save the diagram to the file after the edits, without a window."),
              QStringLiteral("file")},
             {problemsOption,
              QStringLiteral("Print the diagram's problems, one a line, without a window; exit "
                             "1 if there are any.")},
             {exportOption,
              QStringLiteral("Export the whole diagram to the file, without a window; the "
                             "suffix chooses the type: %1.")
                      .arg(CDiagramExporter::getSuffixes().join(QStringLiteral(", "))),
              QStringLiteral("file")}});
    parser->addPositionalArgument(QStringLiteral("diagram"),
                                  QStringLiteral("A diagram file to open."),
                                  QStringLiteral("[diagram]"));
}

// --problems and --export work on the diagram as its file has it, each on its own.
QString checkAlone(const QCommandLineParser &parser)
{
    const QStringList others{saveOption, screenshotOption, scriptOption, problemsOption,
                             exportOption};
    for (const QString &option : {problemsOption, exportOption}) {
        if (!parser.isSet(option))
            continue;
        if (parser.positionalArguments().isEmpty())
            return CCommandLine::tr("--%1 需要一个图文件").arg(option);
        for (const QString &other : others) {
            if (other != option && parser.isSet(other))
                return CCommandLine::tr("--%1 不能与 --%2 同用").arg(option, other);
        }
    }
    const QString exported = parser.value(exportOption);
    if (parser.isSet(exportOption)
        && CDiagramExporter::getFormat(exported) == CDiagramExporter::FormatNone)
        return CCommandLine::tr("--export %1：文件后缀必须是 %2 之一")
                .arg(QDir::toNativeSeparators(exported),
                     CDiagramExporter::getSuffixes().join(QStringLiteral(", ")));
    return QString();
}

QString checkCombination(const QCommandLineParser &parser)
{
    if (parser.positionalArguments().size() > 1)
        return CCommandLine::tr("最多只能给出一个图文件");
    if (parser.isSet(blockIndexOption) && !parser.isSet(scriptOption))
        return CCommandLine::tr("--block-index 需要 --script");
    const QString alone = checkAlone(parser);
    if (!alone.isEmpty())
        return alone;
    if (!parser.isSet(saveOption))
        return QString();
    if (parser.positionalArguments().isEmpty())
        return CCommandLine::tr("--save 需要一个图文件");
    if (parser.isSet(scriptOption) && !parser.isSet(blockIndexOption))
        return CCommandLine::tr("与 --save 同用时，--script 需要 --block-index");
    if (parser.isSet(screenshotOption))
        return CCommandLine::tr("--save 不能与 --screenshot 同用");
    return QString();
}

bool parseOptions(QCommandLineParser *parser, QString *error)
{
    addOptions(parser);
    return CHostStartup::parse(parser, error);
}

// Once the language of the run is installed, so that a refusal is in its words.
bool checkOptions(const QCommandLineParser &parser, QString *error)
{
    *error = checkCombination(parser);
    return error->isEmpty();
}

int applyScript(const CHostStartup &startup, const QCommandLineParser &parser, CBlock *block)
{
    CEditScript script;
    CHostReason message;
    if (!script.addFile(CHostStartup::getFileOption(parser, scriptOption), &message))
        return startup.fail(message);
    int applied = 0;
    const CEditScript::EResult result = startup.applyScript(script, block, &applied, &message);
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}

// The block type that --script places when it edits no block of the diagram; false with
// the block types found when the choice is not clear.
bool chooseBlockType(const CHostStartup &startup, const QCommandLineParser &parser,
                     const CPluginCatalog &catalog, QString *blockType, QString *error)
{
    if (!parser.isSet(scriptOption) || parser.isSet(blockIndexOption))
        return true;
    CBlockPlugin *plugin
            = startup.choosePlugin(catalog, parser.value(QStringLiteral("block")), error);
    if (plugin)
        *blockType = plugin->getPluginObject()->getBlockType();
    return plugin;
}

int runScript(const CHostStartup &startup, const QCommandLineParser &parser,
              const QString &blockType, CMainWindow *window)
{
    QString error;
    CBlock *block = nullptr;
    if (parser.isSet(blockIndexOption)) {
        block = CBlockIndex::find(parser.value(blockIndexOption), *window->getFile(), &error);
    } else {
        const CBlockItem *item = window->placeBlockInView(blockType);
        block = item ? item->getBlock() : nullptr;
        error = CCommandLine::tr("无法生成类型为“%1”的功能块").arg(blockType);
    }
    return block ? applyScript(startup, parser, block) : startup.fail(error);
}

// Saves only when every edit was applied, so that a refused script leaves no half-edited copy.
// The document alone: its blocks' notifications drop wires as they do on screen, and no canvas
// is made.
int runBatch(const CHostStartup &startup, const QCommandLineParser &parser,
             const CPluginCatalog &catalog)
{
    CDiagram diagram(CDiagramFile::getFactory(catalog));
    CDocumentFile document(&diagram);
    QStringList problems;
    QString error;
    if (!document.open(CHostStartup::getFileArgument(parser, 0), &problems, &error))
        return startup.fail(error);
    for (const QString &problem : problems)
        startup.printMessage(problem);
    if (parser.isSet(scriptOption)) {
        CBlock *block = CBlockIndex::find(parser.value(blockIndexOption), document, &error);
        const int status = block ? applyScript(startup, parser, block) : startup.fail(error);
        if (status != CHostStartup::ExitOk)
            return status;
    }
    if (!CDiagramFile::save(CHostStartup::getFileOption(parser, saveOption), document, &error)) {
        startup.printMessage(error);
        return CHostStartup::ExitNotSaved;
    }
    return CHostStartup::ExitOk;
}

// The rows of the window's problems panel, on stdout.
int printProblems(const CHostStartup &startup, const QCommandLineParser &parser,
                  const CPluginCatalog &catalog)
{
    CDiagram diagram(CDiagramFile::getFactory(catalog));
    CDocumentFile document(&diagram);
    CDiagramProblems problems(&diagram);
    const QString fileName = CHostStartup::getFileArgument(parser, 0);
    QStringList fileProblems;
    QString error;
    if (!document.open(fileName, &fileProblems, &error))
        return startup.fail(error);
    problems.setFileProblems(fileName, fileProblems);
    QString text;
    for (const CDiagramProblems::SRow &row : problems.getRows())
        text += CTerminalText::escape(CDiagramProblems::describeRow(row)) + QLatin1Char('\n');
    if (!CStandardOutput::print(text, &error))
        return startup.failWrite(error);
    return problems.getCount() > 0 ? CHostStartup::ExitRefused : CHostStartup::ExitOk;
}

// The canvas without a window: the scene alone draws the diagram.
int exportDiagram(const CHostStartup &startup, const QCommandLineParser &parser,
                  const CPluginCatalog &catalog)
{
    CDiagram diagram(CDiagramFile::getFactory(catalog));
    CDocumentFile document(&diagram);
    QStringList problems;
    QString error;
    if (!document.open(CHostStartup::getFileArgument(parser, 0), &problems, &error))
        return startup.fail(error);
    for (const QString &problem : problems)
        startup.printMessage(problem);
    CDiagramScene scene(&diagram);
    if (!CDiagramExporter::exportScene(&scene, {}, 1,
                                       CHostStartup::getFileOption(parser, exportOption), &error)) {
        startup.printMessage(error);
        return CHostStartup::ExitNotSaved;
    }
    return CHostStartup::ExitOk;
}

// Opens the diagram, if one was given, then applies the script; false when the diagram
// cannot be opened.
bool openAndEdit(const CHostStartup &startup, const QCommandLineParser &parser,
                 const QString &blockType, CMainWindow *window, int *status)
{
    const QString diagram = CHostStartup::getFileArgument(parser, 0);
    QStringList problems;
    const bool opened = diagram.isEmpty() || window->openDiagram(diagram, &problems);
    for (const QString &problem : problems)
        startup.printMessage(problem);
    if (!opened)
        return false;
    *status = parser.isSet(scriptOption) ? runScript(startup, parser, blockType, window)
                                         : int(CHostStartup::ExitOk);
    return true;
}

bool saveScreenshot(const CHostStartup &startup, CMainWindow *window, const QString &fileName)
{
    window->resize(windowSize);
    window->show();
    // Deferred panel rebuilds and the layout requests they post each need a turn of the
    // event loop; this returns once nothing is left to do.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5000);
    // The whole diagram, once the canvas has its final size.
    window->getView()->fitDiagram();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5000);
    if (!window->grab().save(fileName, "PNG")) {
        startup.printMessage(
                CCommandLine::tr("无法写入 %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

// --lang, or else the first of the user's languages that the editor has a translation into,
// with the blocks' translations; Chinese, its own, otherwise. Qt's own texts follow it.
bool installLanguage(const QCommandLineParser &parser, QString *error)
{
    const QString directory = CHostPaths::getTranslationDirectory();
    QString language = parser.value(QStringLiteral("lang"));
    if (!parser.isSet(QStringLiteral("lang"))) {
        language = CEditorLanguage::choose(QLocale::system().uiLanguages(), directory);
        if (!language.isEmpty() && !CBlockTranslations::install(directory, language, error))
            return false;
    }
    CEditorLanguage::installQtTranslation(
            language, CEditorLanguage::getQtTranslationDirectories(directory));
    return true;
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("fbd-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FBD_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("fbd"));
}

// Whether the command line asks for the help or the version, which need no display and so
// no GUI application object. Read before any application object exists, as they are spelt.
bool asksForText(CHostStartup &startup)
{
    static const char *const names[] = {"-h", "-?", "--help", "--help-all", "-v", "--version"};
    for (int i = 1; i < startup.getArgumentCount(); ++i) {
        for (const char *name : names) {
            if (qstrcmp(startup.getArguments()[i], name) == 0)
                return true;
        }
    }
    return false;
}

int printText(CHostStartup &startup)
{
    QCoreApplication app(startup.getArgumentCount(), startup.getArguments());
    nameApplication();
    QCommandLineParser parser;
    QString error;
    // The help, once parsed, ends the program there.
    if (!parseOptions(&parser, &error))
        return startup.fail(error);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // Asked for as the value of another option, as in "--script --help".
    parser.showHelp(CHostStartup::ExitFailed);
}

} // namespace

int main(int argc, char *argv[])
{
    CHostStartup startup(QStringLiteral("fbd-editor"), argc, argv);
    startup.setWords(CErrorWords::describe);
    if (asksForText(startup))
        return printText(startup);
    // A batch run shows no window and needs no display.
    if ((startup.hasOption(saveOption) || startup.hasOption(problemsOption)
         || startup.hasOption(exportOption))
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(startup.getArgumentCount(), startup.getArguments());
    nameApplication();

    QCommandLineParser parser;
    QString error;
    CPluginCatalog catalog;
    QString blockType;
    if (!parseOptions(&parser, &error) || !installLanguage(parser, &error)
        || !startup.start(parser, &catalog, &error) || !checkOptions(parser, &error))
        return startup.fail(error);
    // The window loads them again from their files on request.
    catalog.setUnloadable();
    if (!startup.loadPlugins(catalog, &error)
        || !chooseBlockType(startup, parser, catalog, &blockType, &error))
        startup.finish(startup.fail(error));
    startup.printTypeClashes(catalog);
    if (parser.isSet(saveOption))
        startup.finish(runBatch(startup, parser, catalog));
    if (parser.isSet(problemsOption))
        startup.finish(printProblems(startup, parser, catalog));
    if (parser.isSet(exportOption))
        startup.finish(exportDiagram(startup, parser, catalog));

    CMainWindow window(catalog);
    const QString screenshot = CHostStartup::getFileOption(parser, screenshotOption);
    if (!screenshot.isEmpty()) {
        int status = CHostStartup::ExitFailed;
        // A script that failed leaves no picture of a half-edited diagram.
        if (openAndEdit(startup, parser, blockType, &window, &status)
            && status == CHostStartup::ExitOk
            && !saveScreenshot(startup, &window, screenshot))
            status = CHostStartup::ExitFailed;
        startup.finish(status);
    }
    // The window shows first; a long open then shows its progress in it.
    window.resize(windowSize.boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    window.showPainted();
    QTimer::singleShot(0, &window, [&] {
        int status = CHostStartup::ExitOk;
        openAndEdit(startup, parser, blockType, &window, &status);
    });
    return app.exec();
}
