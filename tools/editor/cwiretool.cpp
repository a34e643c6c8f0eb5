/*
 * Follows a mouse drag through an event filter on the scene: a left press on a port creates a
 * preview wire, moves stretch it, and the release deletes it and emits a request or a refusal. The
 * preview pointer doubles as the drag state, so moves and releases pass through while it is null.
 * The start port is remembered by block, side and name and looked up again at each step.
 */
#include "cwiretool.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cwireitem.h"
#include "cwiremodel.h"

#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace {

// How near the marker's centre a press counts as on the port.
const qreal hitRadius = 8;

} // namespace

CWireTool::CWireTool(CDiagramScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_start{nullptr, QString(), QString()}
    , m_startSide(CPortItem::SideOutput)
    , m_preview(nullptr)
{
    scene->installEventFilter(this);
}

CWireTool::~CWireTool()
{
    delete m_preview;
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
    case QEvent::GraphicsSceneMouseRelease:
        if (!m_preview)
            return false;
        release(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    default:
        return false;
    }
}

bool CWireTool::press(QGraphicsSceneMouseEvent *event)
{
    CPortItem *port = event->button() == Qt::LeftButton ? findPort(event->scenePos()) : nullptr;
    // A press during a drag is passed on, so a second one cannot replace the preview.
    if (!port || m_preview)
        return false;
    m_start = {qgraphicsitem_cast<CBlockItem *>(port->parentItem()), port->getName(),
               port->getUuid()};
    m_startSide = port->getSide();
    m_preview = new CWireItem;
    m_preview->setPreview(true);
    m_scene->addItem(m_preview);
    // The rings must be up before the first move(), which snaps to ringed ports only.
    showAcceptingPorts(true);
    move(event->scenePos());
    // Accepted, so that the view starts no rubber band.
    event->accept();
    return true;
}

void CWireTool::move(const QPointF &position)
{
    const CPortItem *start = findStart();
    if (!start)
        return;
    const CPortItem *hovered = findPort(position);
    const QPointF end = hovered && hovered->isHighlighted() ? hovered->scenePos() : position;
    // The preview always runs from output to input, so a drag begun at an input passes the mouse
    // end first.
    const bool fromStart = m_startSide == CPortItem::SideOutput;
    m_preview->setEnds(fromStart ? start->scenePos() : end, fromStart ? end : start->scenePos(),
                       start->getMarkerColor());
}

void CWireTool::release(const QPointF &position)
{
    showAcceptingPorts(false);
    delete m_preview;
    m_preview = nullptr;
    const CPortItem *start = findStart();
    const CPortItem *end = findPort(position);
    // Released on empty canvas or back on the start port, the drag ends without a signal.
    if (!start || !end || end == start)
        return;
    CWire wire;
    QString reason;
    if (m_scene->getWireModel()->checkWire(start, end, &wire, &reason))
        emit signalWireRequested(wire);
    else
        emit signalWireRefused(reason);
}

CPortItem *CWireTool::findPort(const QPointF &position) const
{
    // The square only preselects items; the distance then narrows it to a circle. A port 7 right
    // and 7 below the point is about 9.9 away, so it is not hit.
    const QRectF area(position - QPointF(hitRadius, hitRadius),
                      QSizeF(2 * hitRadius, 2 * hitRadius));
    for (QGraphicsItem *item : m_scene->items(area)) {
        auto *port = qgraphicsitem_cast<CPortItem *>(item);
        if (port && QLineF(port->scenePos(), position).length() <= hitRadius)
            return port;
    }
    return nullptr;
}

CPortItem *CWireTool::findStart() const
{
    for (CPortItem *port : getPorts()) {
        // The side is compared too, so that an input and an output of the same name are told
        // apart.
        if (port->parentItem() == m_start.block && port->getSide() == m_startSide
            && port->getName() == m_start.port)
            return port;
    }
    return nullptr;
}

QList<CPortItem *> CWireTool::getPorts() const
{
    QList<CPortItem *> ports;
    for (CBlockItem *block : m_scene->getBlockItems()) {
        for (CPortItem *port : block->getPortItems())
            ports.append(port);
    }
    return ports;
}

void CWireTool::showAcceptingPorts(bool show)
{
    const CPortItem *start = findStart();
    for (CPortItem *port : getPorts()) {
        CWire wire;
        QString reason;
        // With show false the first operand settles it, and each ring goes off without asking the
        // model.
        port->setHighlighted(show && start && port != start
                             && m_scene->getWireModel()->checkWire(start, port, &wire, &reason));
    }
}
