#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

// Blocks live in a host's application, whose translators every tr() consults.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
