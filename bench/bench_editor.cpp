#include "cdiagramfixture.h"
#include "heapusage.h"
#include "pairedtiming.h"

#include <cdiagramfile.h>
#include <cdocumentfile.h>

#ifdef FBD_BENCH_QTNODES
#include <QtWidgets/QGraphicsScene>
#endif

#include <QtCore/QCoreApplication>

#include <memory>
#include <vector>

namespace {

// The editor's open beside the host kit's replay on bare blocks; wired, with the wires.
void openBesideReplay(benchmark::State &state, bool wired)
{
    const CDiagramFixture fixture(int(state.range(0)), wired);
    std::unique_ptr<CMainWindow> window = openWindow(fixture, state);
    if (!window)
        return;
    renewWindow(&window, fixture);
    std::vector<std::unique_ptr<CBlock>> blocks;
    std::vector<SWireRecord> wires;
    timeBesideFloor(
            state, [&] { fixture.open(window.get()); },
            [&] { renewWindow(&window, fixture); },
            [&] { fixture.replay(&blocks, &wires); },
            [&] {
                blocks.clear();
                wires.clear();
            });
    state.SetComplexityN(state.range(0));
}

void BM_OpenDiagram(benchmark::State &state)
{
    openBesideReplay(state, false);
}
BENCHMARK(BM_OpenDiagram)
        ->Arg(125)
        ->Arg(250)
        ->Arg(500)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);


// N splits, each with its source and ten notices: 12 N blocks and 32 N wires.
void BM_OpenWiredDiagram(benchmark::State &state)
{
    openBesideReplay(state, true);
}
BENCHMARK(BM_OpenWiredDiagram)->Apply(atWiredSizes);

// Saving the wired diagram beside opening it: ratio is save over open.
void BM_SaveWiredDiagram(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = openWindow(fixture, state);
    if (!window)
        return;
    std::unique_ptr<CMainWindow> other(new CMainWindow(fixture.getCatalog()));
    const QString saved = fixture.getFileName() + QStringLiteral(".saved");
    timeBesideFloor(
            state, [&] { window->saveDiagram(saved); }, [] {}, [&] { fixture.open(other.get()); },
            [&] { renewWindow(&other, fixture); });
}
BENCHMARK(BM_SaveWiredDiagram)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Clearing the opened wired diagram, as New does when nothing is to be saved, beside deleting
// the bare blocks and records.
void BM_ClearWiredDiagram(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = openWindow(fixture, state);
    if (!window)
        return;
    QCoreApplication::processEvents();
    std::vector<std::unique_ptr<CBlock>> blocks;
    std::vector<SWireRecord> wires;
    fixture.replay(&blocks, &wires);
    timeBesideFloor(
            state, [&] { window->getDiagram()->clear(); },
            [&] {
                fixture.open(window.get());
                QCoreApplication::processEvents();
            },
            [&] {
                blocks.clear();
                wires.clear();
            },
            [&] { fixture.replay(&blocks, &wires); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClearWiredDiagram)->Apply(atWiredSizes);

#ifdef FBD_BENCH_QTNODES
// The fixture's diagram written for the peer, opened once and checked.
bool preparePeer(const CDiagramFixture &fixture, CPeerDiagram *peer, benchmark::State &state)
{
    QString problem = QStringLiteral("the diagram cannot be written for the peer");
    const std::unique_ptr<QGraphicsScene> scene = peer->createScene();
    if (fixture.writePeer(peer) && peer->open(scene.get()) && peer->check(scene.get(), &problem))
        return true;
    state.SkipWithError(problem.toUtf8().constData());
    return false;
}

// The editor's open of the wired diagram beside a peer node editor's open of the same diagram
// from its own save into its own scene: ratio is the editor over the peer.
void BM_OpenWiredDiagramBesidePeer(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    std::unique_ptr<CMainWindow> window = openWindow(fixture, state);
    CPeerDiagram peer;
    if (!window || !preparePeer(fixture, &peer, state))
        return;
    renewWindow(&window, fixture);
    std::unique_ptr<QGraphicsScene> scene = peer.createScene();
    timeBesideFloor(
            state, [&] { fixture.open(window.get()); },
            [&] { renewWindow(&window, fixture); },
            [&] { peer.open(scene.get()); },
            [&] {
                scene.reset();
                scene = peer.createScene();
            });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenWiredDiagramBesidePeer)->Apply(atWiredSizes);
#endif

// The heap that work leaves held, per split.
template<typename Work>
double heapPerSplit(Work work, int splitCount)
{
    const qint64 before = heapBytesInUse();
    work();
    return double(heapBytesInUse() - before) / splitCount;
}

// The heaps held by 1,000 splits.
const int heapSplitCount = 1000;

// Heap held per split by the opened diagram, window and all, beside what otherWork reports:
// the heap per split of the other side's open, kept under the counter otherName.
template<typename OtherWork>
void heapBeside(benchmark::State &state, const CDiagramFixture &fixture, const char *otherName,
                OtherWork otherWork)
{
    if (heapBytesInUse() < 0) {
        state.SkipWithError("the C library does not tell the heap in use");
        return;
    }
    double editorBytes = 0;
    double otherBytes = 0;
    for (auto _ : state) {
        std::unique_ptr<CMainWindow> window(new CMainWindow(fixture.getCatalog()));
        editorBytes = heapPerSplit([&] { fixture.open(window.get()); }, heapSplitCount);
        window.reset();
        otherBytes = otherWork();
    }
    state.counters["editor_bytes"] = editorBytes;
    state.counters[otherName] = otherBytes;
    state.counters["bytes_ratio"] = editorBytes / otherBytes;
}

// Against the bare blocks; wired, against the same blocks and the wires as plain records.
// The document's share is the heap of the same open without a window, as a batch run holds it.
void heapBesideReplay(benchmark::State &state, bool wired)
{
    const CDiagramFixture fixture(heapSplitCount, wired);
    if (!fixture.usable(state))
        return;
    heapBeside(state, fixture, "bare_bytes", [&] {
        std::vector<std::unique_ptr<CBlock>> blocks;
        std::vector<SWireRecord> wires;
        return heapPerSplit([&] { fixture.replay(&blocks, &wires); }, heapSplitCount);
    });
    CDiagram diagram(CDiagramFile::getFactory(fixture.getCatalog()));
    CDocumentFile document(&diagram);
    QStringList problems;
    QString error;
    bool opened = false;
    const double documentBytes = heapPerSplit(
            [&] { opened = document.open(fixture.getFileName(), &problems, &error); },
            heapSplitCount);
    if (!opened) {
        state.SkipWithError(("the document does not open: " + error.toStdString()).c_str());
        return;
    }
    state.counters["document_bytes"] = documentBytes;
}

void BM_OpenDiagramMemory(benchmark::State &state)
{
    heapBesideReplay(state, false);
}
BENCHMARK(BM_OpenDiagramMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenWiredDiagramMemory(benchmark::State &state)
{
    heapBesideReplay(state, true);
}
BENCHMARK(BM_OpenWiredDiagramMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef FBD_BENCH_QTNODES
// The wired diagram against the peer's scene opened from its save.
void BM_OpenWiredDiagramMemoryBesidePeer(benchmark::State &state)
{
    const CDiagramFixture fixture(heapSplitCount, true);
    CPeerDiagram peer;
    if (!fixture.usable(state) || !preparePeer(fixture, &peer, state))
        return;
    heapBeside(state, fixture, "peer_bytes", [&] {
        const std::unique_ptr<QGraphicsScene> scene = peer.createScene();
        return heapPerSplit([&] { peer.open(scene.get()); }, heapSplitCount);
    });
}
BENCHMARK(BM_OpenWiredDiagramMemoryBesidePeer)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

} // namespace
