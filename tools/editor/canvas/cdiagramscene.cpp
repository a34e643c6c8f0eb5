#include "cdiagramscene.h"

#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cspreadlayout.h"
#include "cwireitem.h"

#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QtMath>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneHelpEvent>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {

const qreal placementStep = 20;
const qreal placementGap = 20;
const QRectF minimumRect(0, 0, 1600, 1200);

QList<CBlockItem *> blockItems(const QList<QGraphicsItem *> &items)
{
    QList<CBlockItem *> blocks;
    for (QGraphicsItem *item : items) {
        if (CBlockItem *block = qgraphicsitem_cast<CBlockItem *>(item))
            blocks.append(block);
    }
    return blocks;
}

} // namespace

CDiagramScene::CDiagramScene(CDiagram *diagram, QObject *parent)
    : QGraphicsScene(minimumRect, parent)
    , m_diagram(diagram)
    // Wires under the blocks, so that a wire ends beneath its ports' markers.
    , m_wireLayer(this, -1)
    , m_blockLayer(this, 0)
    , m_overlapCheckPending(false)
    , m_bin(createBin())
{
    connect(this, &QGraphicsScene::changed, this, &CDiagramScene::growToItems);
    connect(diagram, &CDiagram::signalClearing, this, &CDiagramScene::removeAllItems);
    connect(diagram, &CDiagram::signalBlockPlaced, this, &CDiagramScene::addBlockItem);
    connect(diagram, &CDiagram::signalBlockRemoved, this, &CDiagramScene::removeBlockItem);
    connect(diagram, &CDiagram::signalBlockMoved, this, &CDiagramScene::moveBlockItem);
    connect(diagram, &CDiagram::signalBlockChanged, this, &CDiagramScene::refreshBlockItem);
    connect(diagram, &CDiagram::signalWireAdded, this, &CDiagramScene::addWireItem);
    connect(diagram, &CDiagram::signalWireRemoved, this, &CDiagramScene::removeWireItem);
    for (int id : diagram->getBlockIds())
        addBlockItem(id);
    for (const CWire &wire : diagram->getWires())
        addWireItem(wire);
}

CDiagramScene::~CDiagramScene()
{
    takeOthersItems();
}

QString CDiagramScene::getBlockTypeMimeType()
{
    return QStringLiteral("application/x-fbd-block-type");
}

QList<CBlockItem *> CDiagramScene::getBlockItems() const
{
    QList<CBlockItem *> items;
    for (int id : m_diagram->getBlockIds())
        items.append(m_blockItems.value(id));
    return items;
}

QList<CBlockItem *> CDiagramScene::getSelectedBlockItems() const
{
    QList<CBlockItem *> items = blockItems(selectedItems());
    std::sort(items.begin(), items.end(),
              [](const CBlockItem *a, const CBlockItem *b) { return a->getId() < b->getId(); });
    return items;
}

QVector<int> CDiagramScene::getSelectedBlockIds() const
{
    QVector<int> ids;
    for (const CBlockItem *item : getSelectedBlockItems())
        ids.append(item->getId());
    return ids;
}

QVector<CWire> CDiagramScene::getSelectedWires() const
{
    QVector<CWire> wires;
    for (QGraphicsItem *item : selectedItems()) {
        CWire wire;
        if (item->type() == CWireItem::Type
            && m_diagram->findWireInto(static_cast<CWireItem *>(item)->getInputKey(), &wire))
            wires.append(wire);
    }
    std::sort(wires.begin(), wires.end(),
              [](const CWire &a, const CWire &b) { return a.getInputKey() < b.getInputKey(); });
    return wires;
}

CWireItem *CDiagramScene::findWireItem(const CWire &wire) const
{
    CWire shown;
    return m_diagram->findWireInto(wire.getInputKey(), &shown) && shown == wire
            ? m_wireItems.value(wire.getInputKey())
            : nullptr;
}

QGraphicsItem *CDiagramScene::getShownItem(QGraphicsItem *item) const
{
    while (item && item->parentItem() && !CItemLayer::isGroup(item->parentItem()))
        item = item->parentItem();
    return item && CItemLayer::isGroup(item) ? nullptr : item;
}

QGraphicsItem *CDiagramScene::findItemAt(const QPointF &position) const
{
    for (QGraphicsItem *item : items(position)) {
        if (!CItemLayer::isGroup(item))
            return item;
    }
    return nullptr;
}

QSizeF CDiagramScene::measureBlock(int id)
{
    return CBlockItem(id, m_diagram->getBlock(id), m_diagram->getBlockNumber(id), &m_itemCache)
            .boundingRect()
            .size();
}

QRectF CDiagramScene::getDiagramRect() const
{
    // Qt's itemsBoundingRect() would map every item and its children to the scene; a block's
    // rectangle holds its children, and the wires lie in scene coordinates.
    QRectF rect;
    for (const CBlockItem *item : m_blockItems)
        rect |= item->sceneBoundingRect();
    for (const CWireItem *item : m_wireItems)
        rect |= item->boundingRect();
    return rect;
}

QRectF CDiagramScene::getDiagramBounds() const
{
    QRectF rect;
    for (const CItemLayer *layer : {&m_wireLayer, &m_blockLayer}) {
        for (const QGraphicsItem *group : layer->getGroups())
            rect |= group->boundingRect();
    }
    return rect;
}

void CDiagramScene::clearCache()
{
    m_itemCache = CItemCache();
}

void CDiagramScene::setPortMarks(const FPortMarks &marks)
{
    m_portMarks = marks;
    ++m_portMarksVersion;
    for (const QGraphicsView *view : views()) {
        if (view->transform().m11() < CItemCache::farDetail)
            continue;
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        for (CBlockItem *block : blockItems(items(shown)))
            block->update();
    }
}

QStringList CDiagramScene::getPortMarks(const CBlockItem &block) const
{
    return m_portMarks ? m_portMarks(block) : QStringList();
}

void CDiagramScene::selectBlocks(const QVector<int> &ids)
{
    clearSelection();
    for (int id : ids) {
        if (CBlockItem *item = findBlockItem(id))
            item->setSelected(true);
    }
}

QPointF CDiagramScene::getFreePosition(const QRectF &area, const QSizeF &size) const
{
    const QRectF inner = area.adjusted(placementGap, placementGap, -placementGap, -placementGap);
    const QSizeF clearance = size + QSizeF(2 * placementGap, 2 * placementGap);
    const qreal left = qCeil(inner.left() / placementStep) * placementStep;
    const qreal top = qCeil(inner.top() / placementStep) * placementStep;
    for (qreal y = top; y + size.height() <= inner.bottom(); y += placementStep) {
        for (qreal x = left; x + size.width() <= inner.right(); x += placementStep) {
            const QRectF around(QPointF(x - placementGap, y - placementGap), clearance);
            if (blockItems(items(around)).isEmpty())
                return QPointF(x, y);
        }
    }
    qreal bottom = top;
    for (const CBlockItem *block : m_blockItems)
        bottom = std::max(bottom, block->sceneBoundingRect().bottom() + placementGap);
    return QPointF(left, qCeil(bottom / placementStep) * placementStep);
}

QHash<int, QPointF> CDiagramScene::getPositionsApart() const
{
    const QList<CBlockItem *> blocks = getBlockItems();
    QVector<QRectF> rects;
    rects.reserve(blocks.size());
    for (const CBlockItem *block : blocks)
        rects.append(block->sceneBoundingRect());
    const QVector<QPointF> offsets = CSpreadLayout::getOffsets(rects);
    QHash<int, QPointF> positions;
    for (int i = 0; i < offsets.size(); ++i) {
        if (!offsets.at(i).isNull())
            positions.insert(blocks.at(i)->getId(), blocks.at(i)->pos() + offsets.at(i));
    }
    return positions;
}

void CDiagramScene::cancelDrag()
{
    // Qt's item keeps where the blocks were pressed until it is let go with no button held,
    // and would start the next drag from there; without a button, the release leaves the
    // selection as it is.
    if (mouseGrabberItem()) {
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::NoButton);
        release.setButtons(Qt::NoButton);
        QGraphicsScene::mouseReleaseEvent(&release);
    }
    if (QGraphicsItem *grabber = mouseGrabberItem())
        grabber->ungrabMouse();
    raisePressed(false);
    for (auto it = m_pressPositions.cbegin(); it != m_pressPositions.cend(); ++it)
        moveBlockItem(it.key());
    m_pressPositions.clear();
}

void CDiagramScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(acceptBlockType(event));
}

void CDiagramScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // The base class accepts a drag only over an item that takes drops; a block can be
    // dropped anywhere.
    event->setAccepted(acceptBlockType(event));
}

void CDiagramScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(acceptBlockType(event));
    if (!event->isAccepted())
        return;
    const QByteArray type = event->mimeData()->data(getBlockTypeMimeType());
    emit signalBlockDropped(QString::fromUtf8(type), event->scenePos());
}

void CDiagramScene::helpEvent(QGraphicsSceneHelpEvent *event)
{
    QGraphicsItem *top = findItemAt(event->scenePos());
    QString text;
    CWire wire;
    if (const auto *item = qgraphicsitem_cast<CWireItem *>(top)) {
        if (m_diagram->findWireInto(item->getInputKey(), &wire))
            text = CDiagramWords::describeWire(*m_diagram, wire);
    } else if (const auto *block = qgraphicsitem_cast<CBlockItem *>(top)) {
        text = block->getToolTipAt(block->mapFromScene(event->scenePos()));
    }
    if (text.isEmpty()) {
        QGraphicsScene::helpEvent(event);
        return;
    }
    QToolTip::showText(event->screenPos(), text, event->widget());
    event->setAccepted(true);
}

void CDiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt keeps the selection on a press with Ctrl; Shift keeps it too and adds the item.
    const bool adding
            = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
    if (adding)
        event->setModifiers(event->modifiers() | Qt::ControlModifier);
    // Another button pressed during a drag goes to the block held and leaves the drag as it is.
    const bool starting = event->button() == Qt::LeftButton && !isDragging();
    const bool grabbed = mouseGrabberItem();
    QGraphicsScene::mousePressEvent(event);
    QGraphicsItem *pressed = mouseGrabberItem();
    // Another button starts nothing: a block it took would move with the left one held for a
    // wire or a band, outside any drag.
    if (pressed && !grabbed && event->button() != Qt::LeftButton) {
        pressed->ungrabMouse();
        return;
    }
    if (adding && pressed && (pressed->flags() & QGraphicsItem::ItemIsSelectable))
        pressed->setSelected(true);
    if (!starting)
        return;
    m_pressPositions.clear();
    // Qt moves the selected blocks and the one pressed, which Ctrl leaves unselected until the
    // release.
    QVector<int> moved = getSelectedBlockIds();
    if (const auto *block = qgraphicsitem_cast<CBlockItem *>(pressed))
        moved.append(block->getId());
    for (int id : moved)
        m_pressPositions.insert(id, m_diagram->getPosition(id));
    if (pressed)
        raisePressed(true);
}

void CDiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt's item takes the selection, or with Ctrl toggles it, on a left button's release
    // without a move; the item Shift added stays as it is, and the rest of the release (the
    // end of a move) does not depend on which button it was.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier))
        event->setButton(Qt::NoButton);
    QGraphicsScene::mouseReleaseEvent(event);
    // Qt lets the block go only with the last button.
    if (event->buttons() != Qt::NoButton)
        return;
    raisePressed(false);
    // By id: whatever happened during the drag, a block that is gone is left out.
    QHash<int, QPointF> oldPositions;
    QHash<int, QPointF> newPositions;
    for (auto it = m_pressPositions.cbegin(); it != m_pressPositions.cend(); ++it) {
        const CBlockItem *item = findBlockItem(it.key());
        if (item && item->pos() != it.value()) {
            oldPositions.insert(it.key(), it.value());
            newPositions.insert(it.key(), item->pos());
        }
    }
    m_pressPositions.clear();
    if (!oldPositions.isEmpty())
        emit signalBlocksMoved(oldPositions, newPositions);
}

void CDiagramScene::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isDragging()) {
        cancelDrag();
        event->accept();
        return;
    }
    QGraphicsScene::keyPressEvent(event);
}

void CDiagramScene::raisePressed(bool raised)
{
    for (auto it = m_pressPositions.cbegin(); it != m_pressPositions.cend(); ++it) {
        if (CBlockItem *item = findBlockItem(it.key()))
            item->setRaised(raised);
    }
}

// Qt takes an item off the canvas in time linear in the items there; all at once it takes
// them in one pass. Items of others, the wire being drawn, stay.
void CDiagramScene::removeAllItems()
{
    const QList<QGraphicsItem *> others = takeOthersItems();
    m_pressPositions.clear();
    m_overlapping.clear();
    m_blockItems.clear();
    m_wireItems.clear();
    clear();
    m_wireLayer.forgetGroups();
    m_blockLayer.forgetGroups();
    m_bin = createBin();
    for (QGraphicsItem *item : others)
        addItem(item);
}

QList<QGraphicsItem *> CDiagramScene::takeOthersItems()
{
    QSet<QGraphicsItem *> own;
    for (CBlockItem *item : m_blockItems)
        own.insert(item);
    for (CWireItem *item : m_wireItems)
        own.insert(item);
    for (const CItemLayer *layer : {&m_wireLayer, &m_blockLayer}) {
        for (QGraphicsItem *group : layer->getGroups())
            own.insert(group);
    }
    own.insert(m_bin);
    QList<QGraphicsItem *> others;
    for (QGraphicsItem *item : items()) {
        if (!item->parentItem() && !own.contains(item)) {
            removeItem(item);
            others.append(item);
        }
    }
    return others;
}

void CDiagramScene::addBlockItem(int id)
{
    // A dragged block moves before the diagram hears of it; its wires go with it.
    auto *item = new CBlockItem(id, m_diagram->getBlock(id), m_diagram->getBlockNumber(id),
                                &m_itemCache, [this, id] { placeWiresOf(id); });
    item->setPos(m_diagram->getPosition(id));
    m_blockItems.insert(id, item);
    m_blockLayer.addItem(item);
}

void CDiagramScene::removeBlockItem(int id)
{
    dropItem(m_blockItems.take(id));
    m_overlapping.remove(id);
    scheduleOverlapCheck();
}

void CDiagramScene::moveBlockItem(int id)
{
    if (CBlockItem *item = findBlockItem(id))
        item->setPos(m_diagram->getPosition(id));
    scheduleOverlapCheck();
}

void CDiagramScene::refreshBlockItem(int id, const CBlockChange &change)
{
    CBlockItem *item = findBlockItem(id);
    if (!item)
        return;
    const QSizeF before = item->boundingRect().size();
    item->refresh(change);
    const QSizeF after = item->boundingRect().size();
    if (after.width() > before.width() || after.height() > before.height())
        m_overlapping.insert(id);
    scheduleOverlapCheck();
}

void CDiagramScene::scheduleOverlapCheck()
{
    // Only the few blocks that grew are looked at, and none while none did.
    if (m_overlapping.isEmpty() || m_overlapCheckPending)
        return;
    m_overlapCheckPending = true;
    QTimer::singleShot(0, this, &CDiagramScene::checkOverlaps);
}

void CDiagramScene::checkOverlaps()
{
    m_overlapCheckPending = false;
    for (auto it = m_overlapping.begin(); it != m_overlapping.end();) {
        CBlockItem *item = findBlockItem(*it);
        const bool overlapping = item && overlapsOthers(item);
        if (item)
            item->setOverlapping(overlapping);
        it = overlapping ? std::next(it) : m_overlapping.erase(it);
    }
}

bool CDiagramScene::overlapsOthers(const CBlockItem *item) const
{
    const QRectF rect = item->sceneBoundingRect();
    for (const CBlockItem *other : blockItems(items(rect))) {
        if (other != item && other->sceneBoundingRect().intersects(rect))
            return true;
    }
    return false;
}

void CDiagramScene::addWireItem(const CWire &wire)
{
    auto *item = new CWireItem(wire.getInputKey());
    // Placed first: an item without a place would tell a changed scene that all of it changed.
    placeWire(item, wire);
    m_wireItems.insert(wire.getInputKey(), item);
    m_wireLayer.addItem(item);
}

void CDiagramScene::removeWireItem(const CWire &wire)
{
    dropItem(m_wireItems.take(wire.getInputKey()));
}

// While the scene's changes are followed, Qt repaints the whole scene for each item taken off
// it, unless the item was hidden and the scene has since dealt with that: an item is hidden
// first, which repaints only where it was, and put aside in a hidden bin, where neither the
// canvas nor its searches count it, until the scene has dealt with that.
void CDiagramScene::dropItem(QGraphicsItem *item)
{
    if (!item)
        return;
    item->hide();
    if (!m_binEmptying)
        QTimer::singleShot(0, this, &CDiagramScene::emptyBin);
    m_binEmptying = true;
    item->setParentItem(m_bin);
}

void CDiagramScene::emptyBin()
{
    m_binEmptying = false;
    qDeleteAll(m_bin->childItems());
}

QGraphicsItem *CDiagramScene::createBin()
{
    auto *bin = new QGraphicsRectItem;
    bin->setFlag(QGraphicsItem::ItemHasNoContents);
    bin->hide();
    addItem(bin);
    return bin;
}

void CDiagramScene::placeWiresOf(int id)
{
    if (CBlockItem *block = findBlockItem(id))
        CItemLayer::include(block);
    for (const CWire &wire : m_diagram->getWiresOf({id})) {
        if (CWireItem *item = m_wireItems.value(wire.getInputKey()))
            placeWire(item, wire);
    }
}

void CDiagramScene::placeWire(CWireItem *item, const CWire &wire) const
{
    QColor color(Qt::gray);
    const QPointF from = getEndPoint(wire.getFrom(), true, &color);
    item->setEnds(from, getEndPoint(wire.getTo(), false, nullptr), color);
    CItemLayer::include(item);
}

// Where a wire meets a block: at the port's marker, or at the middle of the block's edge
// while the port has none, as on a block kept as it was read.
QPointF CDiagramScene::getEndPoint(const CWire::SEnd &end, bool output, QColor *color) const
{
    const CBlockItem *block = findBlockItem(end.block);
    if (!block)
        return QPointF();
    const CDrawnPort::ESide side = output ? CDrawnPort::SideOutput : CDrawnPort::SideInput;
    if (const CDrawnPort *port = block->findDrawnPort(side, end.port)) {
        if (color)
            *color = port->getMarkerColor();
        // Blocks are neither scaled nor turned: a port's place in the scene is an offset.
        return block->pos() + port->getPosition();
    }
    const QRectF rect = block->sceneBoundingRect();
    return QPointF(output ? rect.right() : rect.left(), rect.center().y());
}

void CDiagramScene::growToItems(const QList<QRectF> &changed)
{
    // A fixed rectangle keeps the view still while blocks move; it only grows, so that every
    // block stays within reach of the scroll bars. What changed is where the items now are:
    // uniting it costs what the change touched, not a walk over every item.
    QRectF rect = sceneRect();
    for (const QRectF &part : changed)
        rect |= part;
    if (rect != sceneRect())
        setSceneRect(rect);
}

bool CDiagramScene::acceptBlockType(QGraphicsSceneDragDropEvent *event) const
{
    if (!event->mimeData()->hasFormat(getBlockTypeMimeType()))
        return false;
    event->setDropAction(Qt::CopyAction);
    return true;
}
