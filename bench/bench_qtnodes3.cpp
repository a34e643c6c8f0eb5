#include "cdiagramfixture.h"
#include "cmouse.h"
#include "frametiming.h"

#include <cqtnodes3diagram.h>

#include <QtWidgets/QGraphicsView>

#include <memory>

namespace {

// The fixture's wired diagram in QtNodes 3's view, of the editor's window's size, its first
// split at 100 % in the middle, a first frame behind it.
std::unique_ptr<CQtNodes3Diagram> showPeer(const CDiagramFixture &fixture, benchmark::State &state)
{
    if (!fixture.usable(state))
        return nullptr;
    std::unique_ptr<CQtNodes3Diagram> peer(new CQtNodes3Diagram);
    if (!peer->readsOwnStyle()) {
        state.SkipWithError("QtNodes 3 reads QtNodes 2's style: link QtNodes 2 first");
        return nullptr;
    }
    if (!fixture.fillPeer(peer.get())) {
        state.SkipWithError("the diagram cannot be made in QtNodes 3");
        return nullptr;
    }
    // Shown, QtNodes' view fits the whole scene in; it is brought back to 100 % before it paints.
    QGraphicsView *view = peer->show(QSize(1280, 800));
    view->resetTransform();
    view->centerOn(peer->getNodeItem(fixture.getFirstSplit()));
    finishFrame(view);
    return peer;
}

// A step of a drag of the first split with its 32 connections, one unit back and forth, the
// mouse held on its caption; QtNodes moves the node as its own undo command on each move.
void BM_Qtnodes3DragStep(benchmark::State &state)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CQtNodes3Diagram> peer = showPeer(fixture, state);
    if (!peer)
        return;
    QGraphicsItem *split = peer->getNodeItem(fixture.getFirstSplit());
    QGraphicsView *view = split->scene()->views().first();
    CMouse mouse(view);
    const QPoint at = mouse.mapFrom(split, QPointF(split->boundingRect().center().x(), 8));
    mouse.press(at);
    const QPointF before = split->pos();
    mouse.move(at + QPoint(1, 1));
    if (split->pos() == before) {
        state.SkipWithError("the split does not follow the mouse");
        return;
    }
    int step = 0;
    timeToFrame(state, view, [&] { mouse.move(at + QPoint(step, step)), step = 1 - step; });
    mouse.release(at + QPoint(step, step));
}
BENCHMARK(BM_Qtnodes3DragStep)->Apply(atWiredSizes);

// The outputs a split shows before any count is set.
int getFixedOutputs(const CDiagramFixture &fixture)
{
    CHostReason error;
    const std::unique_ptr<CBlock> block(
            fixture.getCatalog().getPlugins().first()->createBlock(&error));
    return block ? CPortInfo::getOutPorts(block.get()).size() : -1;
}

// The first split's count, 32 -> 0 or 0 -> 32, as a QtNodes model changes its ports; the
// diagram is brought back untimed.
void timeCountStep(benchmark::State &state, bool toNone)
{
    const CDiagramFixture fixture(int(state.range(0)), true);
    const std::unique_ptr<CQtNodes3Diagram> peer = showPeer(fixture, state);
    const int fixed = getFixedOutputs(fixture);
    if (!peer || fixed < 0)
        return;
    const int split = fixture.getFirstSplit();
    const int all = peer->getShownOutputs(split);
    const int connections = peer->getConnectionCount();
    QWidget *view = peer->getNodeItem(split)->scene()->views().first();
    const auto prepare = [&] {
        if (!toNone)
            peer->setShownOutputs(split, fixed);
        finishFrame(view);
    };
    prepare();
    int shown = -1;
    int kept = -1;
    timeToFrame(
            state, view, [&] { peer->setShownOutputs(split, toNone ? fixed : all); },
            [&] {
                shown = peer->getShownOutputs(split);
                kept = peer->getConnectionCount();
                peer->setShownOutputs(split, all);
                peer->restoreConnections();
                prepare();
            });
    if (shown != (toNone ? fixed : all) || all != fixed + allOutputs || kept >= connections)
        state.SkipWithError("the split's count is not edited");
}

void BM_Qtnodes3CountToNone(benchmark::State &state)
{
    timeCountStep(state, true);
}
BENCHMARK(BM_Qtnodes3CountToNone)->Apply(atWiredSizes);

void BM_Qtnodes3CountToAll(benchmark::State &state)
{
    timeCountStep(state, false);
}
BENCHMARK(BM_Qtnodes3CountToAll)->Apply(atWiredSizes);

} // namespace
