/*
 * Measures the time and heap that a CBlock from a loaded module takes against those of FloorBlock,
 * a bare block driven mostly by direct calls. The timed benchmarks hand timeBesideFloor the work
 * of each side, followed by an untimed step where that work has to be undone. Heap figures are the
 * difference of two heapBytesInUse() readings divided by the number of blocks made between them.
 * Benchmarks that need a module block at hand check it with usable() and return when there is
 * none.
 */
#include "heapusage.h"
#include "loadedmodule.h"
#include "pairedtiming.h"

#include <floorblock.h>

#include <memory>
#include <vector>

namespace {

// FloorBlock has names for outputs up to 32 only, so this cannot be raised without its maxOutputs.
const int allOutputs = 32;
const int measuredBlocks = 100;
const int manyBlocks = 1000;

using BlockList = std::vector<std::unique_ptr<CBlock>>;

// The caller owns the block. With n at 0 setOutputCount is not called, so no size signal is sent
// either.
FloorBlock *createFloor(int n)
{
    FloorBlock *block = new FloorBlock;
    if (n > 0)
        block->setOutputCount(n);
    return block;
}

// Heap bytes per block held by the blocks make() gives while they live.
template<typename Make>
double heapPerBlock(int count, Make make)
{
    // The room for the pointers is taken before the first reading, so the list itself is not
    // counted. The second reading comes while the blocks still live, as the list is destroyed only
    // after the result is computed.
    BlockList blocks;
    blocks.reserve(std::size_t(count));
    const qint64 before = heapBytesInUse();
    for (int i = 0; i < count; ++i)
        blocks.emplace_back(make());
    return double(heapBytesInUse() - before) / count;
}

// SkipWithError does not leave the benchmark function, so the caller has to return when this gives
// false.
bool usable(benchmark::State &state, const std::unique_ptr<CBlock> &block)
{
    if (!block)
        state.SkipWithError("the module does not load");
    return bool(block);
}

void BM_Construction(benchmark::State &state)
{
    LoadedModule module;
    const std::unique_ptr<CBlock> maker(module.create());
    if (!usable(state, maker))
        return;
    // The maker block only supplies the meta-object. Each timed turn builds and deletes a fresh
    // block through it, so module.create() stays out of the figure.
    const QMetaObject *meta = maker->metaObject();
    timeBesideFloor(
            state, [meta] { delete meta->newInstance(); }, [] { delete new FloorBlock; });
}
BENCHMARK(BM_Construction)->UseManualTime();

void BM_OutputNum0To32To0(benchmark::State &state)
{
    LoadedModule module;
    const std::unique_ptr<CBlock> block(module.create());
    if (!usable(state, block))
        return;
    FloorBlock floor;
    timeBesideFloor(
            state,
            [&] {
                // Going up to 32 and back to 0 leaves the block as it was found, so each turn
                // starts alike and no untimed step is needed.
                block->setProperty("OutputNum", allOutputs);
                block->setProperty("OutputNum", 0);
            },
            [&] {
                floor.setOutputCount(allOutputs);
                floor.setOutputCount(0);
            });
}
BENCHMARK(BM_OutputNum0To32To0)->UseManualTime();

// Output 16 of 32, turn by turn a field found late and one found early in the recognition.
void BM_FieldChoice(benchmark::State &state)
{
    struct Choice
    {
        QString label;
        EPortDataType dataType;
        QString showName;
    };
    // A label is the whole item text and the show name is the part after the hyphen: "10-测点标签"
    // shows as "测点标签". The floor is told the type and show name, while the module gets the label
    // alone.
    const Choice choices[]
            = {{QStringLiteral("4-优先级ID"), PortDataId, QStringLiteral("优先级ID")},
               {QStringLiteral("10-测点标签"), PortDataText, QStringLiteral("测点标签")}};
    // Counted from one, and it must agree with the property name OutputData16 below; chooseField
    // turns it into port index 15.
    const int k = 16;
    LoadedModule module;
    const std::unique_ptr<CBlock> block(module.create(allOutputs));
    if (!usable(state, block))
        return;
    const std::unique_ptr<FloorBlock> floor(createFloor(allOutputs));
    // Each side turns on its own: the side timed first alternates, and a turn shared between
    // them would have the module write the value it already has every time.
    int moduleTurn = 0;
    int floorTurn = 0;
    timeBesideFloor(
            state,
            [&] {
                block->setProperty("OutputData16", choices[moduleTurn].label);
                // Flips between 0 and 1, which fits exactly two choices; a third would need
                // another way to step.
                moduleTurn ^= 1;
            },
            [&] {
                const Choice &choice = choices[floorTurn];
                floor->chooseField(k, choice.label, choice.dataType, choice.showName);
                floorTurn ^= 1;
            });
}
BENCHMARK(BM_FieldChoice)->UseManualTime();

void BM_MemoryOf32Outputs(benchmark::State &state)
{
    // A negative reading means that the figure is not available, so this is checked before the
    // module is loaded.
    if (heapBytesInUse() < 0) {
        state.SkipWithError("the C library does not tell the heap in use");
        return;
    }
    LoadedModule module;
    // Qt's one-time allocations (meta-type tables, the random source of port identifiers,
    // the plug-in object) are made before anything is counted.
    std::unique_ptr<CBlock> warmUp(module.create(allOutputs));
    if (!usable(state, warmUp))
        return;
    // Making a floor block with outputs also builds the static text tables behind FloorBlock,
    // which would otherwise be counted in the first floor reading.
    warmUp.reset(createFloor(allOutputs));
    double moduleBytes = 0;
    double floorBytes = 0;
    for (auto _ : state) {
        // Each pass overwrites the last, so the counters report the final pass, not a mean.
        moduleBytes = heapPerBlock(measuredBlocks, [&] { return module.create(allOutputs); });
        floorBytes = heapPerBlock(measuredBlocks, [] { return createFloor(allOutputs); });
    }
    state.counters["module_bytes"] = moduleBytes;
    state.counters["floor_bytes"] = floorBytes;
    state.counters["ratio"] = moduleBytes / floorBytes;
}
BENCHMARK(BM_MemoryOf32Outputs)->Iterations(5);

// OutputNum from 0 to n; setting it back to 0 is not timed.
void BM_OutputNumGrowth(benchmark::State &state)
{
    const int n = int(state.range(0));
    LoadedModule module;
    const std::unique_ptr<CBlock> block(module.create());
    if (!usable(state, block))
        return;
    FloorBlock floor;
    // The second and fourth steps bring the count back to 0, so every timed step grows from
    // nothing to n.
    timeBesideFloor(
            state, [&] { block->setProperty("OutputNum", n); },
            [&] { block->setProperty("OutputNum", 0); }, [&] { floor.setOutputCount(n); },
            [&] { floor.setOutputCount(0); });
    state.SetComplexityN(n);
}
// Runs n = 1, 2, 4, 8, 16 and 32 and fits the times to a line in n.
BENCHMARK(BM_OutputNumGrowth)
        ->RangeMultiplier(2)
        ->Range(1, allOutputs)
        ->UseManualTime()
        ->Complexity(benchmark::oN);

// A thousand blocks of 32 outputs made in one process; deleting them is not timed.
void BM_ThousandBlocksOf32(benchmark::State &state)
{
    LoadedModule module;
    BlockList moduleBlocks;
    BlockList floorBlocks;
    // Reserved once for all rounds, since clear() keeps the capacity: the lists neither grow
    // within the timed work nor add to the bytes counted.
    moduleBlocks.reserve(manyBlocks);
    floorBlocks.reserve(manyBlocks);
    double moduleBytes = 0;
    double floorBytes = 0;
    timeBesideFloor(
            state,
            [&] {
                // Both readings fall within the timed work, and the floor's side takes the same
                // two.
                const qint64 before = heapBytesInUse();
                for (int i = 0; i < manyBlocks; ++i)
                    moduleBlocks.emplace_back(module.create(allOutputs));
                moduleBytes = double(heapBytesInUse() - before) / manyBlocks;
            },
            [&] { moduleBlocks.clear(); },
            [&] {
                const qint64 before = heapBytesInUse();
                for (int i = 0; i < manyBlocks; ++i)
                    floorBlocks.emplace_back(createFloor(allOutputs));
                floorBytes = double(heapBytesInUse() - before) / manyBlocks;
            },
            [&] { floorBlocks.clear(); });
    state.counters["module_bytes"] = moduleBytes;
    state.counters["floor_bytes"] = floorBytes;
    state.counters["bytes_ratio"] = moduleBytes / floorBytes;
}
BENCHMARK(BM_ThousandBlocksOf32)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
