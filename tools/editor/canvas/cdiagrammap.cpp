#include "cdiagrammap.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "citemlayer.h"
#include "cwarningbadge.h"
#include "cwireitem.h"

#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

namespace {

void paintWires(QPainter *painter, const CItemLayer &layer, const QRectF &area)
{
    QHash<QRgb, QVector<QLineF>> lines;
    for (const QGraphicsItem *item : layer.getItemsIn(area)) {
        const auto *wire = static_cast<const CWireItem *>(item);
        lines[wire->getColor().rgba()].append(wire->getLine());
    }
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        painter->setPen(QPen(QColor::fromRgba(it.key()), 0));
        painter->drawLines(it.value());
    }
}

// A block with a problem is filled as its mark is, the mark being too small to see.
enum EBox { BoxPlain, BoxWarned, BoxSelected, BoxCount };

EBox getBox(const CBlockItem *block)
{
    if (block->isSelected())
        return BoxSelected;
    const CWarningBadge *badge = block->getBadge();
    return badge && badge->isVisible() ? BoxWarned : BoxPlain;
}

void paintBlocks(QPainter *painter, const CItemLayer &layer, const QRectF &area)
{
    QVector<QRectF> boxes[BoxCount];
    for (const QGraphicsItem *item : layer.getItemsIn(area)) {
        const auto *block = static_cast<const CBlockItem *>(item);
        boxes[getBox(block)].append(block->getBody().translated(block->pos()));
    }
    const QColor colors[BoxCount] = {CBlockItem::getFarColor(false), CWarningBadge::getColor(),
                                     CBlockItem::getFarColor(true)};
    painter->setPen(Qt::NoPen);
    for (int box = 0; box < BoxCount; ++box) {
        painter->setBrush(colors[box]);
        painter->drawRects(boxes[box]);
    }
}

void paintItem(QPainter *painter, QGraphicsItem *item)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    painter->save();
    painter->setWorldTransform(item->sceneTransform(), true);
    item->paint(painter, &option, nullptr);
    painter->restore();
}

} // namespace

void CDiagramMap::paint(QPainter *painter, const CDiagramScene &scene, const QRectF &area)
{
    painter->save();
    paintWires(painter, scene.getWireLayer(), area);
    paintBlocks(painter, scene.getBlockLayer(), area);
    if (QGraphicsItem *item = scene.getGestureItem())
        paintItem(painter, item);
    painter->restore();
}
