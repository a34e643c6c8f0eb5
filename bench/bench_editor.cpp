#include "heapusage.h"
#include "pairedtiming.h"

#include <cblockitem.h>
#include <cdiagramscene.h>
#include <cmainwindow.h>

#include <ceditscript.h>
#include <cplugincatalog.h>
#include <cpropertypanelmodel.h>

#include <cblock.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const int allOutputs = 32;

// A diagram of blocks with every output's choice set, beside the same edits as scripts that
// a host replays on bare blocks.
class CDiagramFixture
{
public:
    explicit CDiagramFixture(int blockCount)
    {
        QString error;
        if (!m_catalog.addFile(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), &error)
            || !m_catalog.getPlugins().first()->load(&error))
            return;
        const QStringList items = readItems();
        QJsonArray blocks;
        for (int i = 0; i < blockCount && !items.isEmpty(); ++i) {
            QJsonObject properties{{QStringLiteral("OutputNum"), allOutputs}};
            CEditScript script;
            script.addArgument(QStringLiteral("OutputNum=%1").arg(allOutputs), &error);
            for (int k = 1; k <= allOutputs; ++k) {
                const QString name = QStringLiteral("OutputData%1").arg(k);
                const QString item = items.at((i + k) % items.size());
                properties.insert(name, item);
                script.addArgument(name + QLatin1Char('=') + item, &error);
            }
            blocks.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("alarmsplit")},
                                      {QStringLiteral("x"), (i % 40) * 300},
                                      {QStringLiteral("y"), (i / 40) * 900},
                                      {QStringLiteral("properties"), properties}});
            m_scripts.push_back(script);
        }
        QFile file(m_dir.filePath(QStringLiteral("diagram.json")));
        if (!blocks.isEmpty() && file.open(QIODevice::WriteOnly)) {
            const QJsonObject document{{QStringLiteral("format"), QStringLiteral("fbd-diagram")},
                                       {QStringLiteral("version"), 1},
                                       {QStringLiteral("blocks"), blocks}};
            if (file.write(QJsonDocument(document).toJson()) > 0)
                m_fileName = file.fileName();
        }
    }

    bool usable(benchmark::State &state) const
    {
        if (m_fileName.isEmpty())
            state.SkipWithError("the module does not load or the diagram cannot be written");
        return !m_fileName.isEmpty();
    }

    const CPluginCatalog &getCatalog() const { return m_catalog; }
    QString getFileName() const { return m_fileName; }

    // The editor's work: the window opens the file, with everything drawn on its canvas.
    void open(CMainWindow *window) const
    {
        QStringList problems;
        window->openDiagram(m_fileName, &problems);
    }

    // The host kit's replay of the same edits on bare blocks.
    void replay(std::vector<std::unique_ptr<CBlock>> *blocks) const
    {
        CBlockPlugin *plugin = m_catalog.getPlugins().first();
        for (const CEditScript &script : m_scripts) {
            QString message;
            int applied = 0;
            blocks->emplace_back(plugin->createBlock(&message));
            script.apply(blocks->back().get(), &applied, &message);
        }
    }

private:
    QStringList readItems() const
    {
        QString error;
        const std::unique_ptr<CBlock> block(m_catalog.getPlugins().first()->createBlock(&error));
        if (!block)
            return QStringList();
        block->setProperty("OutputNum", 1);
        return block->property(CPropertyPanelModel::getItemsKey(QStringLiteral("OutputData1")))
                .toStringList();
    }

    CPluginCatalog m_catalog;
    QTemporaryDir m_dir;
    QString m_fileName;
    std::vector<CEditScript> m_scripts;
};

void BM_OpenDiagram(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)));
    if (!fixture.usable(state))
        return;
    std::unique_ptr<CMainWindow> window(new CMainWindow(fixture.getCatalog()));
    std::vector<std::unique_ptr<CBlock>> blocks;
    timeBesideFloor(
            state, [&] { fixture.open(window.get()); },
            [&] { window.reset(new CMainWindow(fixture.getCatalog())); },
            [&] { fixture.replay(&blocks); }, [&] { blocks.clear(); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDiagram)
        ->Arg(125)
        ->Arg(250)
        ->Arg(500)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);

// Heap held per block by the opened diagram, window and all, against the bare blocks.
void BM_OpenDiagramMemory(benchmark::State &state)
{
    const int blockCount = 1000;
    const CDiagramFixture fixture(blockCount);
    if (!fixture.usable(state))
        return;
    if (heapBytesInUse() < 0) {
        state.SkipWithError("the C library does not tell the heap in use");
        return;
    }
    double editorBytes = 0;
    double bareBytes = 0;
    for (auto _ : state) {
        std::unique_ptr<CMainWindow> window(new CMainWindow(fixture.getCatalog()));
        qint64 before = heapBytesInUse();
        fixture.open(window.get());
        editorBytes = double(heapBytesInUse() - before) / blockCount;
        window.reset();

        std::vector<std::unique_ptr<CBlock>> blocks;
        before = heapBytesInUse();
        fixture.replay(&blocks);
        bareBytes = double(heapBytesInUse() - before) / blockCount;
    }
    state.counters["editor_bytes"] = editorBytes;
    state.counters["bare_bytes"] = bareBytes;
    state.counters["bytes_ratio"] = editorBytes / bareBytes;
}
BENCHMARK(BM_OpenDiagramMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
