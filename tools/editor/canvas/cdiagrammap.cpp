/*
 * Paints a part of the scene in its far-out form. Wires are gathered by colour and blocks by state
 * while the layers are visited, then each gathering is drawn with one call. Wires go first so that
 * the blocks cover their ends, and the gesture's item, if there is one, comes last, on top.
 */
#include "cdiagrammap.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "citemlayer.h"
#include "cwarningbadge.h"
#include "cwireitem.h"

#include <QtCore/QVector>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <vector>

namespace {

// Wires come in the few colours of the data types.
struct SLines
{
    QRgb color;
    QVector<QLineF> lines;
};

void paintWires(QPainter *painter, const CItemLayer &layer, const QRectF &area)
{
    std::vector<SLines> batches;
    // The casts here and in paintBlocks are unchecked: each function must be given the layer that
    // holds its kind of item.
    layer.visitItemsIn(area, [&batches](const QGraphicsItem *item) {
        const auto *wire = static_cast<const CWireItem *>(item);
        const QRgb color = wire->getColor().rgba();
        auto batch = std::find_if(batches.begin(), batches.end(),
                                  [color](const SLines &lines) { return lines.color == color; });
        if (batch == batches.end())
            batch = batches.insert(batches.end(), SLines{color, {}});
        batch->lines.append(wire->getLine());
    });
    for (const SLines &batch : batches) {
        // A pen of width 0 stays one pixel wide at any zoom.
        painter->setPen(QPen(QColor::fromRgba(batch.color), 0));
        painter->drawLines(batch.lines);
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
    layer.visitItemsIn(area, [&boxes](const QGraphicsItem *item) {
        const auto *block = static_cast<const CBlockItem *>(item);
        // A body starts at its own origin, so it is moved into the scene: 120 × 80 at position
        // (300, 200) covers (300, 200) to (420, 280).
        boxes[getBox(block)].append(block->getBody().translated(block->pos()));
    });
    // In the order of EBox, which is also the painting order: selected boxes end up above the
    // others.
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
    // Combined with the painter's transform, not set in its place, so that the mapping of the
    // scene still holds.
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
