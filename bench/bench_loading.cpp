#include "pairedtiming.h"

#include <QtCore/QPluginLoader>

namespace {

// A host's full round: map the module, take its plug-in object, unload, which deletes the
// object and unmaps the module.
void loadAndUnload(QPluginLoader &loader)
{
    loader.load();
    benchmark::DoNotOptimize(loader.instance());
    loader.unload();
}

void BM_LoadAndUnload(benchmark::State &state)
{
    QPluginLoader module(QStringLiteral(ALARMSPLIT_PLUGIN_PATH));
    QPluginLoader floor(QStringLiteral(FLOOR_PLUGIN_PATH));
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
