// fbd-editor: a desktop host that places blocks of the plug-ins found, edits them in the
// host's property panel and keeps them in diagram files.

#include <cblockitem.h>
#include <cblockpalette.h>
#include <cdiagramscene.h>
#include <cmainwindow.h>

#include <ceditscript.h>
#include <choststartup.h>
#include <cplugincatalog.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>

namespace {

void addOptions(QCommandLineParser *parser)
{
    parser->setApplicationDescription(QStringLiteral(
            "Places blocks of the block plug-ins found, edits them in the host's property panel "
            "and saves them as diagrams.\n\nExit status with --script: 0 when every edit was "
            "applied, 1 when the block refused one; 2 for bad arguments or a plug-in that "
            "cannot be loaded."));
    CHostStartup::addOptions(parser);
    parser->addOptions(
            {{QStringLiteral("screenshot"),
              QStringLiteral("Render the window to the PNG file and exit."),
              QStringLiteral("file")},
             {QStringLiteral("script"),
              QStringLiteral("Place a block and apply the NAME=VALUE edits of the file to it."),
              QStringLiteral("file")},
             {QStringLiteral("block"),
              QStringLiteral("The block type that --script places (default: the first found)."),
              QStringLiteral("type")}});
    parser->addPositionalArgument(QStringLiteral("diagram"),
                                  QStringLiteral("A diagram file to open."),
                                  QStringLiteral("[diagram]"));
}

bool parseOptions(QCommandLineParser *parser, QString *error)
{
    addOptions(parser);
    if (!CHostStartup::parse(parser, error))
        return false;
    if (parser->positionalArguments().size() > 1) {
        *error = QStringLiteral("give at most one diagram file");
        return false;
    }
    return true;
}

int runScript(const CHostStartup &startup, const QCommandLineParser &parser, CMainWindow *window)
{
    CEditScript script;
    QString message;
    if (!script.addFile(parser.value(QStringLiteral("script")), &message))
        return startup.fail(message);
    CBlockPalette *palette = window->getPalette();
    QString blockType = parser.value(QStringLiteral("block"));
    if (blockType.isEmpty() && palette->count() > 0)
        blockType = palette->getBlockType(palette->item(0));
    CBlockItem *item = window->placeBlock(blockType, window->getScene()->getFreePosition());
    if (!item)
        return startup.fail(QStringLiteral("no block of type \"%1\" can be made").arg(blockType));
    int applied = 0;
    const CEditScript::EResult result = script.apply(item->getBlock(), &applied, &message);
    if (result != CEditScript::ResultApplied)
        startup.printMessage(message);
    return CHostStartup::getExitStatus(result);
}

bool saveScreenshot(const CHostStartup &startup, CMainWindow *window, const QString &fileName)
{
    window->resize(1100, 680);
    window->show();
    // Deferred panel rebuilds and the layout requests they post each need a turn of the
    // event loop; this returns once nothing is left to do.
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
    QApplication app(startup.getArgumentCount(), startup.getArguments());
    QApplication::setApplicationName(QStringLiteral("fbd-editor"));

    QCommandLineParser parser;
    QString error;
    CPluginCatalog catalog;
    if (!parseOptions(&parser, &error) || !startup.start(parser, &catalog, &error)
        || !CHostStartup::loadPlugins(catalog, &error))
        return startup.fail(error);

    CMainWindow window(catalog);
    const QString diagram = parser.positionalArguments().value(0);
    const QString screenshot = parser.value(QStringLiteral("screenshot"));
    QStringList problems;
    if (!diagram.isEmpty() && !window.openDiagram(diagram, &problems) && !screenshot.isEmpty())
        return startup.fail(problems.join(QLatin1Char('\n')));
    for (const QString &problem : problems)
        startup.printMessage(problem);
    const int status = parser.isSet(QStringLiteral("script")) ? runScript(startup, parser, &window)
                                                              : CHostStartup::ExitOk;
    if (!screenshot.isEmpty())
        return saveScreenshot(startup, &window, screenshot) ? status : CHostStartup::ExitFailed;
    window.show();
    return app.exec();
}
