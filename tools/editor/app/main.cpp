// fbd-editor: a desktop host that places blocks of the plug-ins found, edits them in the
// host's property panel and keeps them in diagram files.

#include <cblockitem.h>
#include <cblockpalette.h>
#include <cdiagram.h>
#include <cdiagramfile.h>
#include <cdiagramview.h>
#include <ceditorlanguage.h>
#include <cmainwindow.h>
#include <cplaceholderblock.h>

#include <cblocktranslations.h>
#include <ceditscript.h>
#include <chostpaths.h>
#include <choststartup.h>
#include <cblock.h>
#include <cblockplugin.h>
#include <cplugincatalog.h>
#include <ctextconversion.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

const QString saveOption = QStringLiteral("save");
const QString scriptOption = QStringLiteral("script");
const QString blockIndexOption = QStringLiteral("block-index");
const QString screenshotOption = QStringLiteral("screenshot");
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
              QStringLiteral("file")}});
    parser->addPositionalArgument(QStringLiteral("diagram"),
                                  QStringLiteral("A diagram file to open."),
                                  QStringLiteral("[diagram]"));
}

QString checkCombination(const QCommandLineParser &parser)
{
    if (parser.positionalArguments().size() > 1)
        return QStringLiteral("give at most one diagram file");
    if (parser.isSet(blockIndexOption) && !parser.isSet(scriptOption))
        return QStringLiteral("--block-index needs --script");
    if (!parser.isSet(saveOption))
        return QString();
    if (parser.positionalArguments().isEmpty())
        return QStringLiteral("--save needs a diagram file");
    if (parser.isSet(scriptOption) && !parser.isSet(blockIndexOption))
        return QStringLiteral("--script with --save needs --block-index");
    if (parser.isSet(screenshotOption))
        return QStringLiteral("--save takes no --screenshot");
    return QString();
}

bool parseOptions(QCommandLineParser *parser, QString *error)
{
    addOptions(parser);
    if (!CHostStartup::parse(parser, error))
        return false;
    *error = checkCombination(*parser);
    return error->isEmpty();
}

QString describeKind(CRawJson::EKind kind)
{
    static const char *const names[]
            = {"nothing", "null", "true or false", "a number", "a text", "a list", "an object"};
    return QString::fromLatin1(names[kind]);
}

// Why the block cannot take a script, or an empty text when it can.
QString checkScriptable(int index, const CBlock *block)
{
    const auto *placeholder = qobject_cast<const CPlaceholderBlock *>(block);
    if (!placeholder)
        return QString();
    const CRawJson type = placeholder->getRecord().getValue(QStringLiteral("type"));
    if (type.getKind() != CRawJson::KindString)
        return QStringLiteral("block %1 has no type given as a text, so no plug-in offers it")
                .arg(index);
    return QStringLiteral("block %1 is of type %2, which no plug-in offers")
            .arg(QString::number(index), CPlaceholderBlock::getShownType(type.toString()));
}

// The diagram's block that --block-index names, counted from 0 among the entries of its
// file's "blocks" list in file order; null with *error when there is none.
CBlock *findIndexedBlock(const QCommandLineParser &parser, const CDiagram &diagram, QString *error)
{
    const QString text = parser.value(blockIndexOption);
    const QVector<CRawJson::EKind> kinds = diagram.getFileRecord().entryKinds;
    QVariant converted;
    const bool number = CTextConversion::convert(text, QMetaType::Int, &converted);
    const int index = converted.toInt();
    if (!number) {
        *error = QStringLiteral("--block-index %1: not a whole number").arg(text);
    } else if (index < 0 || index >= kinds.size()) {
        *error = QStringLiteral("--block-index %1: the diagram lists %2 entries under \"blocks\"")
                         .arg(text, QString::number(kinds.size()));
    } else if (kinds.at(index) != CRawJson::KindObject) {
        *error = QStringLiteral("--block-index %1: entry %1 of the diagram is %2, not a block")
                         .arg(QString::number(index), describeKind(kinds.at(index)));
    } else {
        // Every entry that is an object opened as a block, placed in file order.
        const int place = int(std::count(kinds.begin(), kinds.begin() + index, CRawJson::KindObject));
        CBlock *block = diagram.getBlock(diagram.getBlockIds().value(place, -1));
        *error = block ? checkScriptable(index, block) : QStringLiteral("--block-index %1: no such block").arg(text);
        return error->isEmpty() ? block : nullptr;
    }
    return nullptr;
}

int applyScript(const CHostStartup &startup, const QCommandLineParser &parser, CBlock *block)
{
    CEditScript script;
    QString message;
    if (!script.addFile(parser.value(scriptOption), &message))
        return startup.fail(message);
    int applied = 0;
    const CEditScript::EResult result = startup.applyScript(script, block, &applied, &message);
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}

// The block type that --script places when it edits no block of the diagram; false with
// the block types found when the choice is not clear.
bool chooseBlockType(const QCommandLineParser &parser, const CPluginCatalog &catalog,
                     QString *blockType, QString *error)
{
    if (!parser.isSet(scriptOption) || parser.isSet(blockIndexOption))
        return true;
    CBlockPlugin *plugin
            = CHostStartup::choosePlugin(catalog, parser.value(QStringLiteral("block")), error);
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
        block = findIndexedBlock(parser, *window->getDiagram(), &error);
    } else {
        const CBlockItem *item = window->placeBlockInView(blockType);
        block = item ? item->getBlock() : nullptr;
        error = QStringLiteral("no block of type \"%1\" can be made").arg(blockType);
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
    QStringList problems;
    QString error;
    if (!diagram.open(parser.positionalArguments().first(), &problems, &error))
        return startup.fail(error);
    for (const QString &problem : problems)
        startup.printMessage(problem);
    if (parser.isSet(scriptOption)) {
        CBlock *block = findIndexedBlock(parser, diagram, &error);
        const int status = block ? applyScript(startup, parser, block) : startup.fail(error);
        if (status != CHostStartup::ExitOk)
            return status;
    }
    if (!CDiagramFile::save(parser.value(saveOption), diagram, &error)) {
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
    const QString diagram = parser.positionalArguments().value(0);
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
                QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(fileName)));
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
    if (asksForText(startup))
        return printText(startup);
    // A batch run shows no window and needs no display.
    if (startup.hasOption(saveOption) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(startup.getArgumentCount(), startup.getArguments());
    nameApplication();

    QCommandLineParser parser;
    QString error;
    CPluginCatalog catalog;
    QString blockType;
    if (!parseOptions(&parser, &error) || !installLanguage(parser, &error)
        || !startup.start(parser, &catalog, &error) || !CHostStartup::loadPlugins(catalog, &error)
        || !chooseBlockType(parser, catalog, &blockType, &error))
        return startup.fail(error);
    startup.printTypeClashes(catalog);
    if (parser.isSet(saveOption))
        return runBatch(startup, parser, catalog);

    CMainWindow window(catalog);
    const QString screenshot = parser.value(screenshotOption);
    if (!screenshot.isEmpty()) {
        int status = CHostStartup::ExitFailed;
        // A script that failed leaves no picture of a half-edited diagram.
        if (openAndEdit(startup, parser, blockType, &window, &status)
            && status == CHostStartup::ExitOk
            && !saveScreenshot(startup, &window, screenshot))
            status = CHostStartup::ExitFailed;
        return status;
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
