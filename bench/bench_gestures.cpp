#include "cdiagramfixture.h"
#include "cmouse.h"
#include "frametiming.h"

#include <cblockitem.h>
#include <cdiagram.h>
#include <cdiagramscene.h>
#include <cdiagramview.h>
#include <cdrawnport.h>
#include <cmainwindow.h>
#include <cnumbereditor.h>
#include <cpropertypanel.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QUndoStack>

#include <memory>

namespace {

// Blocks copied, deleted or dragged together.
const int groupSize = 100;

// The fixture's wired diagram in a shown window of a desktop's size, its events of the open
// and a first frame behind it.
std::unique_ptr<CMainWindow> showWindow(const CDiagramFixture &fixture, benchmark::State &state)
{
    std::unique_ptr<CMainWindow> window = openWindow(fixture, state);
    if (!window)
        return nullptr;
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    window->repaint();
    return window;
}

// The split with every output wired, the block with the most ports, the first in the diagram,
// at 100 % in the middle of the canvas.
CBlockItem *showWiredSplit(CMainWindow *window)
{
    CBlockItem *found = nullptr;
    for (CBlockItem *item : window->getScene()->getBlockItems()) {
        if (!found || item->getDrawnPorts().size() > found->getDrawnPorts().size())
            found = item;
    }
    window->getView()->resetView();
    window->getView()->centerOn(found);
    finishFrame(window);
    return found;
}

// The split and the blocks after it in the diagram's order, groupSize in all: its source,
// notices and the next splits with theirs.
QVector<int> getGroup(const CMainWindow *window, const CBlockItem *split)
{
    const QVector<int> ids = window->getDiagram()->getBlockIds();
    const int first = std::max(0, ids.indexOf(split->getId()) - 1);
    return ids.mid(first, groupSize);
}

// Looked up before anything is timed: a search of the window's objects goes through every
// block of the diagram, which a user's shortcut does not.
QAction *findAction(CMainWindow *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

// Steps of a drag of the blocks selected with the split, one unit back and forth, the mouse
// held on the split's title; the release that ends the drag is not timed.
void timeDragSteps(benchmark::State &state, CMainWindow *window, CBlockItem *split)
{
    CMouse mouse(window->getView());
    const QPoint at = mouse.mapFrom(split, QPointF(split->boundingRect().width() / 2, 8));
    mouse.press(at);
    const QPointF before = split->pos();
    mouse.move(at + QPoint(1, 1));
    if (split->pos() == before) {
        state.SkipWithError("the split does not follow the mouse");
        return;
    }
    int step = 0;
    timeToFrame(state, window, [&] { mouse.move(at + QPoint(step, step)), step = 1 - step; });
    mouse.release(at + QPoint(step, step));
}

// One step of a drag of a split with its 32 wires.
void BM_GestureDragStep(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    timeDragSteps(state, window.get(), showWiredSplit(window.get()));
}
BENCHMARK(BM_GestureDragStep)->Apply(atWiredSizes);

// One step of a drag of groupSize blocks, the split among them, with their wires.
void BM_GestureDragSelection(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CBlockItem *split = showWiredSplit(window.get());
    window->getScene()->selectBlocks(getGroup(window.get(), split));
    timeDragSteps(state, window.get(), split);
}
BENCHMARK(BM_GestureDragSelection)->Apply(atWiredSizes);

// A press on the split's enable output, which starts a wire and marks the ports that would
// take it; the release that ends it is not timed.
void BM_GestureMarkPorts(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CBlockItem *split = showWiredSplit(window.get());
    CMouse mouse(window->getView());
    const QPoint at = mouse.mapFrom(split, split->findDrawnPort(QStringLiteral("OL"))->getPosition());
    timeToFrame(
            state, window.get(), [&] { mouse.press(at); }, [&] { mouse.release(at); });
}
BENCHMARK(BM_GestureMarkPorts)->Apply(atWiredSizes);

// A step of the wire drawn out of the split's enable output, the mouse away from any port.
void BM_GestureWireStep(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CBlockItem *split = showWiredSplit(window.get());
    CMouse mouse(window->getView());
    const QPoint at = mouse.mapFrom(split, split->findDrawnPort(QStringLiteral("OL"))->getPosition());
    mouse.press(at);
    finishFrame(window.get());
    int step = 0;
    timeToFrame(state, window.get(), [&] {
        mouse.move(at + QPoint(60 + step, 30 + step));
        step = 1 - step;
    });
    mouse.release(at + QPoint(60, 30));
}
BENCHMARK(BM_GestureWireStep)->Apply(atWiredSizes);

// The split's output count typed in the property panel and settled.
void editCount(CMainWindow *window, int count)
{
    auto *editor = window->getPropertyPanel()->findChild<CNumberEditor *>(
            QStringLiteral("OutputNum"));
    editor->setValue(count);
    editor->settle();
}

enum ECountStep { StepToNone, StepToAll, StepUndo };

// One step of the split's count, 32 -> 0 -> 32, or the undo of 32 -> 0, in the panel of the
// selected split; the diagram is brought back untimed.
void timeCountStep(benchmark::State &state, ECountStep step)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CMainWindow *shown = window.get();
    CBlockItem *split = showWiredSplit(shown);
    window->getScene()->selectBlocks({split->getId()});
    QUndoStack *history = window->getUndoStack();
    QAction *undo = findAction(shown, "undo");
    const auto prepare = [&] {
        if (step != StepToNone)
            editCount(shown, 0);
        finishFrame(shown);
    };
    prepare();
    const int steps = history->count();
    int shownPorts = 0;
    timeToFrame(
            state, shown,
            [&] {
                if (step == StepUndo)
                    undo->trigger();
                else
                    editCount(shown, step == StepToNone ? 0 : allOutputs);
            },
            [&] {
                shownPorts = int(split->getDrawnPorts().size());
                while (history->index() > 0)
                    history->undo();
                prepare();
            });
    if (steps != (step == StepToNone ? 0 : 1) || (shownPorts > allOutputs) != (step != StepToNone))
        state.SkipWithError("the panel does not edit the split's count");
}

void BM_GestureCountToNone(benchmark::State &state)
{
    timeCountStep(state, StepToNone);
}
BENCHMARK(BM_GestureCountToNone)->Apply(atWiredSizes);

void BM_GestureCountToAll(benchmark::State &state)
{
    timeCountStep(state, StepToAll);
}
BENCHMARK(BM_GestureCountToAll)->Apply(atWiredSizes);

void BM_GestureCountUndo(benchmark::State &state)
{
    timeCountStep(state, StepUndo);
}
BENCHMARK(BM_GestureCountUndo)->Apply(atWiredSizes);

// Ctrl+V of groupSize blocks copied with the wires between them, undone untimed.
void BM_GesturePaste(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CMainWindow *shown = window.get();
    CBlockItem *split = showWiredSplit(shown);
    window->getScene()->selectBlocks(getGroup(shown, split));
    findAction(shown, "copy")->trigger();
    QAction *paste = findAction(shown, "paste");
    QAction *undo = findAction(shown, "undo");
    CDiagram *diagram = window->getDiagram();
    const int blocks = diagram->getBlockCount();
    const int wires = diagram->getWires().size();
    int pasted = 0;
    timeToFrame(
            state, shown, [&] { paste->trigger(); },
            [&] {
                pasted = diagram->getBlockCount() - blocks;
                undo->trigger();
                showWiredSplit(shown);
            });
    if (pasted != groupSize || diagram->getWires().size() != wires)
        state.SkipWithError("the paste does not place the blocks copied");
}
BENCHMARK(BM_GesturePaste)->Apply(atWiredSizes);

// Delete of groupSize selected blocks with their wires, undone untimed.
void BM_GestureDelete(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    CMainWindow *shown = window.get();
    const QVector<int> group = getGroup(shown, showWiredSplit(shown));
    CDiagram *diagram = window->getDiagram();
    const int blocks = diagram->getBlockCount();
    int deleted = 0;
    window->getScene()->selectBlocks(group);
    QAction *remove = findAction(shown, "delete");
    QAction *undo = findAction(shown, "undo");
    timeToFrame(
            state, shown, [&] { remove->trigger(); },
            [&] {
                deleted = blocks - diagram->getBlockCount();
                undo->trigger();
                window->getScene()->selectBlocks(group);
            });
    if (deleted != groupSize)
        state.SkipWithError("the delete does not take the blocks selected");
}
BENCHMARK(BM_GestureDelete)->Apply(atWiredSizes);

// A zoom step in around the middle of the canvas and out again, in turn, from 100 %.
void BM_GestureZoomStep(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    showWiredSplit(window.get());
    CDiagramView *view = window->getView();
    const QPoint middle = view->viewport()->rect().center();
    bool in = true;
    timeToFrame(state, window.get(), [&] {
        view->zoomAt(in ? 1.25 : 0.8, middle);
        in = !in;
    });
}
BENCHMARK(BM_GestureZoomStep)->Apply(atWiredSizes);

// A wheel's step of scrolling down and up again, in turn, at 100 %.
void BM_GestureScrollStep(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    showWiredSplit(window.get());
    QScrollBar *bar = window->getView()->verticalScrollBar();
    int step = 3 * bar->singleStep();
    timeToFrame(state, window.get(), [&] {
        bar->setValue(bar->value() + step);
        step = -step;
    });
}
BENCHMARK(BM_GestureScrollStep)->Apply(atWiredSizes);

// The whole diagram fitted in the window, painted anew.
void BM_GestureFitPaint(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CMainWindow> window = showWindow(fixture, state);
    if (!window)
        return;
    window->getView()->fitDiagram();
    timeToFrame(state, window.get(), [&] { window->getScene()->update(); });
}
BENCHMARK(BM_GestureFitPaint)->Apply(atWiredSizes);

} // namespace
