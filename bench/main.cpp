#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

// Blocks live in a host's application, whose translators every tr() consults; the editor's
// window needs a GUI one, which needs no display on the offscreen platform.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
