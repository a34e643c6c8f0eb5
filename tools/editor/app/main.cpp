// fbd-editor: a desktop host that places blocks of the plug-ins found, edits them in the
// host's property panel and keeps them in diagram files.

#include <cblockitem.h>
#include <cblockpalette.h>
#include <cdiagram.h>
#include <cdiagramfile.h>
#include <cdiagramview.h>
#include <cmainwindow.h>

#include <ceditscript.h>
#include <choststartup.h>
#include <cplugincatalog.h>
#include <ctextconversion.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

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
    parser->addOptions(
            {{screenshotOption, QStringLiteral("Render the window to the PNG file and exit."),
              QStringLiteral("file")},
             {scriptOption,
              QStringLiteral("Apply the NAME=VALUE edits of the file to a new block, or to "
                             "block --block-index of the diagram."),
              QStringLiteral("file")},
             {QStringLiteral("block"),
              QStringLiteral("The block type that --script places (default: the first found)."),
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

// The diagram's block that --block-index names; null with *error when there is none.
CBlock *findIndexedBlock(const QCommandLineParser &parser, const CDiagram &diagram, QString *error)
{
    const QVector<int> ids = diagram.getBlockIds();
    QVariant index;
    if (CTextConversion::convert(parser.value(blockIndexOption), QMetaType::Int, &index)
        && index.toInt() >= 0 && index.toInt() < ids.size())
        return diagram.getBlock(ids.at(index.toInt()));
    *error = QStringLiteral("--block-index %1: the diagram has %2 blocks")
                     .arg(parser.value(blockIndexOption))
                     .arg(ids.size());
    return nullptr;
}

int applyScript(const CHostStartup &startup, const QCommandLineParser &parser, CBlock *block)
{
    CEditScript script;
    QString message;
    if (!script.addFile(parser.value(scriptOption), &message))
        return startup.fail(message);
    int applied = 0;
    const CEditScript::EResult result = script.apply(block, &applied, &message);
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}

int runScript(const CHostStartup &startup, const QCommandLineParser &parser, CMainWindow *window)
{
    QString error;
    CBlock *block = nullptr;
    if (parser.isSet(blockIndexOption)) {
        block = findIndexedBlock(parser, *window->getDiagram(), &error);
    } else {
        CBlockPalette *palette = window->getPalette();
        QString blockType = parser.value(QStringLiteral("block"));
        if (blockType.isEmpty() && palette->count() > 0)
            blockType = palette->getBlockType(palette->item(0));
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
bool openAndEdit(const CHostStartup &startup, const QCommandLineParser &parser, CMainWindow *window,
                 int *status)
{
    const QString diagram = parser.positionalArguments().value(0);
    QStringList problems;
    const bool opened = diagram.isEmpty() || window->openDiagram(diagram, &problems);
    for (const QString &problem : problems)
        startup.printMessage(problem);
    if (!opened)
        return false;
    *status = parser.isSet(scriptOption) ? runScript(startup, parser, window)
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

} // namespace

int main(int argc, char *argv[])
{
    CHostStartup startup(QStringLiteral("fbd-editor"), argc, argv);
    // A batch run shows no window and needs no display.
    if (startup.hasOption(saveOption) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(startup.getArgumentCount(), startup.getArguments());
    QApplication::setApplicationName(QStringLiteral("fbd-editor"));
    QApplication::setOrganizationName(QStringLiteral("fbd"));

    QCommandLineParser parser;
    QString error;
    CPluginCatalog catalog;
    if (!parseOptions(&parser, &error) || !startup.start(parser, &catalog, &error)
        || !CHostStartup::loadPlugins(catalog, &error))
        return startup.fail(error);
    if (parser.isSet(saveOption))
        return runBatch(startup, parser, catalog);

    CMainWindow window(catalog);
    const QString screenshot = parser.value(screenshotOption);
    if (!screenshot.isEmpty()) {
        int status = CHostStartup::ExitFailed;
        if (openAndEdit(startup, parser, &window, &status)
            && !saveScreenshot(startup, &window, screenshot))
            status = CHostStartup::ExitFailed;
        return status;
    }
    // The window shows first; a long open then shows its progress in it.
    window.resize(windowSize.boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    window.showPainted();
    QTimer::singleShot(0, &window, [&] {
        int status = CHostStartup::ExitOk;
        openAndEdit(startup, parser, &window, &status);
    });
    return app.exec();
}
