/*
 * Holds the canvas's blocks and wire model, finds free places for new blocks, and turns mouse and
 * drag events into signals. A press notes where the selected blocks stand; the release compares
 * and reports those that moved, with their old positions. A drop reports only the block type and
 * the point, so making the block is left to the receiver. The scene rectangle starts at a minimum
 * size and grows with the items.
 */
#include "cdiagramscene.h"

#include "cblockitem.h"
#include "cwiremodel.h"

#include <QtCore/QMimeData>
#include <QtCore/QtMath>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>

namespace {

const qreal placementStep = 20;
const qreal placementGap = 20;
const QRectF minimumRect(0, 0, 1600, 1200);

// Other kinds of items are skipped, so callers can pass on whatever the scene returns.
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

CDiagramScene::CDiagramScene(QObject *parent)
    : QGraphicsScene(minimumRect, parent)
    , m_wires(new CWireModel(this, this))
{
    connect(this, &QGraphicsScene::changed, this, &CDiagramScene::growToItems);
}

QString CDiagramScene::getBlockTypeMimeType()
{
    return QStringLiteral("application/x-fbd-block-type");
}

QList<CBlockItem *> CDiagramScene::getBlockItems() const
{
    return blockItems(items(Qt::AscendingOrder));
}

QList<CBlockItem *> CDiagramScene::getSelectedBlockItems() const
{
    return blockItems(selectedItems());
}

QPointF CDiagramScene::getFreePosition(const QRectF &area, const QSizeF &size) const
{
    const QRectF inner = area.adjusted(placementGap, placementGap, -placementGap, -placementGap);
    const QSizeF clearance = size + QSizeF(2 * placementGap, 2 * placementGap);
    // Rounded up to a multiple of the step, so the place never falls outside inner. An area
    // starting at 7 gives an inner edge of 27, and 27 / 20 rounds up to 2, which makes 40.
    const qreal left = qCeil(inner.left() / placementStep) * placementStep;
    const qreal top = qCeil(inner.top() / placementStep) * placementStep;
    // Goes row by row from the top left. A block larger than inner fails the first test, and the
    // search falls through to the place below all blocks.
    for (qreal y = top; y + size.height() <= inner.bottom(); y += placementStep) {
        for (qreal x = left; x + size.width() <= inner.right(); x += placementStep) {
            // The gap is added on every side, so a block that is merely too close also rules the
            // place out.
            const QRectF around(QPointF(x - placementGap, y - placementGap), clearance);
            if (blockItems(items(around)).isEmpty())
                return QPointF(x, y);
        }
    }
    const QList<CBlockItem *> blocks = getBlockItems();
    qreal bottom = top;
    // With the lowest block ending at 230 this is 250, rounded up below to 260. Without blocks it
    // stays at top.
    for (CBlockItem *block : blocks)
        bottom = std::max(bottom, block->sceneBoundingRect().bottom() + placementGap);
    return QPointF(left, qCeil(bottom / placementStep) * placementStep);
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

void CDiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class goes first because the press can change the selection; a block selected by
    // this very click has to be noted as well.
    QGraphicsScene::mousePressEvent(event);
    m_pressPositions.clear();
    for (CBlockItem *item : getSelectedBlockItems())
        m_pressPositions.insert(item, item->pos());
}

void CDiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    QHash<CBlockItem *, QPointF> moved;
    // Only blocks that really moved are reported, so a plain click sends no signal. The new
    // position is not sent; it is the item's current pos().
    for (auto it = m_pressPositions.cbegin(); it != m_pressPositions.cend(); ++it) {
        if (it.key()->pos() != it.value())
            moved.insert(it.key(), it.value());
    }
    m_pressPositions.clear();
    if (!moved.isEmpty())
        emit signalBlocksMoved(moved);
}

void CDiagramScene::growToItems()
{
    // A fixed rectangle keeps the view still while blocks move; it only grows, so that every
    // block stays within reach of the scroll bars.
    const QRectF rect = sceneRect().united(itemsBoundingRect());
    // Setting the rectangle only when it differs lets the growth come to rest, since this slot
    // runs after every change of the scene.
    if (rect != sceneRect())
        setSceneRect(rect);
}

bool CDiagramScene::acceptBlockType(QGraphicsSceneDragDropEvent *event) const
{
    if (!event->mimeData()->hasFormat(getBlockTypeMimeType()))
        return false;
    // Asks for a copy whatever the source proposed, so that a source offering a move does not take
    // its entry away.
    event->setDropAction(Qt::CopyAction);
    return true;
}
