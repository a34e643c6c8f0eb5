#include "pairedtiming.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QTemporaryDir>

namespace {

// A host's full round: map the module, take its plug-in object, unload, which deletes the
// object and unmaps the module.
void loadAndUnload(QPluginLoader &loader)
{
    loader.load();
    benchmark::DoNotOptimize(loader.instance());
    loader.unload();
}

// A copy of the file in dir: the editor's benchmarks keep the module itself loaded, and Qt
// shares one library among the loaders of one file.
QString copyInto(const QTemporaryDir &dir, const QString &fileName)
{
    const QString copy = dir.filePath(QFileInfo(fileName).fileName());
    return QFile::copy(fileName, copy) ? copy : QString();
}

void BM_LoadAndUnload(benchmark::State &state)
{
    const QTemporaryDir dir;
    QPluginLoader module(copyInto(dir, QStringLiteral(ALARMSPLIT_PLUGIN_PATH)));
    QPluginLoader floor(copyInto(dir, QStringLiteral(FLOOR_PLUGIN_PATH)));
    // Without this Qt keeps both mapped after the first unload.
    module.setLoadHints(QLibrary::LoadHints());
    floor.setLoadHints(QLibrary::LoadHints());
    for (QPluginLoader *loader : {&module, &floor}) {
        if (!loader->instance()) {
            state.SkipWithError(qPrintable(loader->errorString()));
            return;
        }
        loader->unload();
    }
    timeBesideFloor(
            state, [&] { loadAndUnload(module); }, [&] { loadAndUnload(floor); });
    if (module.isLoaded() || floor.isLoaded())
        state.SkipWithError("a plug-in stayed loaded");
}
BENCHMARK(BM_LoadAndUnload)->UseManualTime();

} // namespace
