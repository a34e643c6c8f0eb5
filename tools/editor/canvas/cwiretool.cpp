/*
 * Turns mouse events of the scene into a wire drag, and its end into a request. A press picks the
 * port and creates the preview, moves place it, and a release first ends the drag through cancel()
 * and then asks for a change by signal or reports a refusal. A non-null m_preview is what marks a
 * drag as running. The diagram is only read here, so a wire whose end is taken along stays in it,
 * hidden on the canvas, until whoever receives the signal removes it.
 */
#include "cwiretool.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cdiagramwords.h"
#include "cwireitem.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace {

// How near the marker's centre a press counts as on the port.
const qreal hitRadius = 8;

} // namespace

CWireTool::CWireTool(CDiagramScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_start{-1, QString(), QString()}
    , m_startSide(CDrawnPort::SideOutput)
    , m_preview(nullptr)
    , m_moving(false)
{
    // As a filter on the scene the tool sees events before the scene does; those for which
    // eventFilter() returns true never reach the blocks.
    scene->installEventFilter(this);
}

CWireTool::~CWireTool()
{
    // The scene, when it went first, gave the preview back.
    if (m_preview && m_preview->scene())
        m_scene->setGestureItem(nullptr);
    delete m_preview;
}

bool CWireTool::isDraggedFrom(int id) const
{
    // With an end taken along, m_start is the wire's output, so the block the wire enters has to
    // be compared separately.
    return m_preview && (m_start.block == id || (m_moving && m_moved.getTo().block == id));
}

void CWireTool::cancel()
{
    if (!m_preview)
        return;
    showAcceptingPorts(false);
    m_scene->setGestureItem(nullptr);
    delete m_preview;
    m_preview = nullptr;
    // Must come before m_moving is cleared, as showMoved() does nothing without it. m_start,
    // m_startSide and m_moved keep their values, which release() still reads after this call.
    showMoved(true);
    m_moving = false;
}

bool CWireTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scene)
        return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        return press(static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneMouseMove:
        if (!m_preview)
            return false;
        move(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    case QEvent::KeyPress:
        if (!m_preview || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        cancel();
        return true;
    case QEvent::GraphicsSceneMouseRelease: {
        if (!m_preview)
            return false;
        // Another button let go leaves the wire on the one held.
        const auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            release(mouse->scenePos());
        return true;
    }
    default:
        return false;
    }
}

bool CWireTool::press(QGraphicsSceneMouseEvent *event)
{
    const SPort port = event->button() == Qt::LeftButton ? findPort(event->scenePos())
                                                         : SPort{nullptr, nullptr};
    // A press during a drag is passed on, so that the running preview is not replaced.
    if (!port.port || m_preview)
        return false;
    m_start = {port.block->getId(), port.port->getName(), port.port->getUuid()};
    m_startSide = port.port->getSide();
    // Only an input can have its wire taken along; findWireInto() fills m_moved when there is one.
    // A press on an output always starts a new wire, however many leave it already.
    m_moving = m_startSide == CDrawnPort::SideInput
            && m_scene->getDiagram()->findWireInto({m_start.block, m_start.port}, &m_moved);
    if (m_moving) {
        // The drag goes on as if it had started at the wire's output, the end that stays put.
        m_start = m_moved.getFrom();
        m_startSide = CDrawnPort::SideOutput;
        showMoved(false);
    }
    m_preview = new CWireItem;
    m_preview->setPreview(true);
    // Placed before it is shown, as the canvas's own wires are.
    move(event->scenePos());
    m_scene->addItem(m_preview);
    m_scene->setGestureItem(m_preview);
    showAcceptingPorts(true);
    // Accepted, so that the view starts no rubber band.
    event->accept();
    return true;
}

void CWireTool::move(const QPointF &position)
{
    const SPort start = findStart();
    if (!start.port)
        return;
    const SPort hovered = findPort(position);
    // The end snaps to the marker's centre on highlighted ports alone; over other ports it stays
    // under the mouse.
    const QPointF end = hovered.port && hovered.block->isPortHighlighted(hovered.port->getName())
            ? getScenePosition(hovered)
            : position;
    const QPointF origin = getScenePosition(start);
    // setEnds() takes the output end first. For a drag started at an input the mouse is therefore
    // the first end, so that the curve still leaves to the right and enters from the left.
    const bool fromStart = m_startSide == CDrawnPort::SideOutput;
    m_preview->setEnds(fromStart ? origin : end, fromStart ? end : origin,
                       start.port->getMarkerColor());
}

void CWireTool::release(const QPointF &position)
{
    // Copied because cancel() clears it. The drag is ended before anything is emitted, so
    // receivers find no drag running and the hidden wire shown again.
    const bool moving = m_moving;
    cancel();
    // A key pressed during the drag may have deleted the wire taken along.
    if (moving && !m_scene->getDiagram()->hasWire(m_moved))
        return;
    const SPort start = findStart();
    const SPort end = findPort(position);
    if (moving && !end.port) {
        emit signalWiresRequested({m_moved}, {});
        return;
    }
    // Letting go on the port where the drag started counts as a click and asks for nothing.
    if (!start.port || !end.port || end.port == start.port)
        return;
    CWire wire;
    SWireRefusal refusal;
    if (!checkWire(start, end, &wire, &refusal))
        emit signalWireRefused(CDiagramWords::describeRefusal(*m_scene->getDiagram(), refusal));
    else if (!moving || wire != m_moved)
        request(wire, moving);
}

// The wire takes the input's place of the one it had, and of the moved one's.
void CWireTool::request(const CWire &wire, bool moving)
{
    QVector<CWire> removed;
    if (moving)
        removed.append(m_moved);
    CWire occupant;
    // The moved wire is already in the list and must not be listed twice. Moving wire A onto an
    // input that has wire B removes A and B and adds the new one.
    if (m_scene->getDiagram()->findWireInto(wire.getInputKey(), &occupant)
        && (!moving || occupant != m_moved))
        removed.append(occupant);
    emit signalWiresRequested(removed, {wire});
}

void CWireTool::showMoved(bool shown) const
{
    if (!m_moving)
        return;
    if (CWireItem *item = m_scene->findWireItem(m_moved))
        item->setVisible(shown);
}

QPointF CWireTool::getScenePosition(const SPort &port)
{
    return port.block->mapToScene(port.port->getPosition());
}

CWireTool::SPort CWireTool::findPort(const QPointF &position) const
{
    // Asked on every move of a drag: only the blocks under the point are searched, which a
    // block's rectangle covers up to beyond its markers.
    const QRectF around(position - QPointF(hitRadius, hitRadius),
                        QSizeF(2 * hitRadius, 2 * hitRadius));
    for (QGraphicsItem *item : m_scene->items(around)) {
        auto *block = qgraphicsitem_cast<CBlockItem *>(item);
        if (!block)
            continue;
        for (const CDrawnPort &port : block->getDrawnPorts()) {
            const SPort candidate{block, &port};
            // The search area is a square, so its corners reach beyond the radius; the distance
            // decides. A point exactly 8 away still counts.
            if (QLineF(getScenePosition(candidate), position).length() <= hitRadius)
                return candidate;
        }
    }
    return {nullptr, nullptr};
}

CWireTool::SPort CWireTool::findStart() const
{
    // A key pressed during the drag may have taken the block off the canvas.
    CBlockItem *block = m_scene->findBlockItem(m_start.block);
    if (!block)
        return {nullptr, nullptr};
    // Looked up anew at each use, since a rebuild of the block's ports would leave a kept pointer
    // dangling. Callers test the port, not the block.
    return {block, block->findDrawnPort(m_startSide, m_start.port)};
}

void CWireTool::showAcceptingPorts(bool show)
{
    if (!show) {
        m_scene->setPortMarks(nullptr);
        return;
    }
    // The start is found inside the function, not captured, because the scene may call it later in
    // the drag, when the ports have been rebuilt.
    m_scene->setPortMarks([this](const CBlockItem &block) {
        const SPort start = findStart();
        QStringList accepting;
        for (const CDrawnPort &port : block.getDrawnPorts()) {
            CWire wire;
            if (start.port && &port != start.port
                && checkWire(start, {&block, &port}, &wire, nullptr))
                accepting.append(port.getName());
        }
        return accepting;
    });
}

CDiagram::SPortRef CWireTool::getReference(const SPort &port)
{
    return {{port.block->getId(), port.port->getName(), port.port->getUuid()},
            port.port->getSide() == CDrawnPort::SideOutput,
            port.port->getDataType()};
}

bool CWireTool::checkWire(const SPort &start, const SPort &end, CWire *wire,
                          SWireRefusal *refusal) const
{
    return m_scene->getDiagram()->checkWire(getReference(start), getReference(end), wire, refusal);
}
