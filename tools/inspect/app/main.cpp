// fbd-inspect: loads block plug-ins as the host does, edits a block as the host's property
// panel does, and prints what the block hands to the host.

#include <cinspectcommand.h>

#include <choststartup.h>
#include <cplugincatalog.h>

#include <QtCore/QCommandLineParser>
#include <QtGui/QGuiApplication>

int main(int argc, char *argv[])
{
    CHostStartup startup(QStringLiteral("fbd-inspect"), argc, argv);
    // Icons need a GUI application, and a command-line host needs no display for one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(startup.getArgumentCount(), startup.getArguments());

    QCommandLineParser parser;
    CInspectCommand command;
    QString error;
    if (!command.parse(&parser, &error))
        return startup.fail(error);
    CPluginCatalog catalog(command.getCatalogFilter());
    if (!startup.start(parser, &catalog, &error))
        return startup.fail(error);
    startup.finish(command.run(startup, catalog));
}
