#include "citemlayer.h"

#include <QtCore/QtMath>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>
#include <limits>

namespace {

// A square of the scene holds a few dozen blocks, and a group at most this many items. A group
// reaches a square further on each side than its own, so that a dragged item seldom grows it:
// Qt repaints all a group held whenever it grows, while the canvas follows the scene's changes.
const qreal cellSize = 2048;
const int groupSize = 256;

class CGroupItem : public QGraphicsItem
{
public:
    CGroupItem(const QRectF &bounds, qreal zValue)
        : m_bounds(bounds)
        , m_zValue(zValue)
    {
        setFlags(ItemHasNoContents | ItemContainsChildrenInShape);
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(zValue);
    }

    void restack()
    {
        qreal top = 0;
        for (const QGraphicsItem *child : childItems())
            top = std::max(top, child->zValue());
        setZValue(m_zValue + top);
    }

    void include(const QRectF &rect)
    {
        if (m_bounds.contains(rect))
            return;
        prepareGeometryChange();
        m_bounds |= rect.adjusted(-cellSize, -cellSize, cellSize, cellSize);
    }

    int type() const override { return CItemLayer::Type; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }

private:
    QRectF m_bounds;
    qreal m_zValue;
};

int getCell(qreal coordinate)
{
    // A file may place items as far off as a double reaches.
    const qreal cell = std::floor(coordinate / cellSize);
    return int(qBound(qreal(std::numeric_limits<int>::min()), cell,
                      qreal(std::numeric_limits<int>::max())));
}

} // namespace

CItemLayer::CItemLayer(QGraphicsScene *scene, qreal zValue)
    : m_scene(scene)
    , m_zValue(zValue)
{ }

void CItemLayer::addItem(QGraphicsItem *item)
{
    const QPointF centre = item->sceneBoundingRect().center();
    const int column = getCell(centre.x());
    const int row = getCell(centre.y());
    SCell &cell = m_cells[(quint64(quint32(column)) << 32) | quint32(row)];
    if (!cell.group || cell.count >= groupSize) {
        // Given its place before it is shown: a group without one would have all of the scene
        // repainted.
        const QRectF square(QPointF(column, row) * cellSize, QSizeF(cellSize, cellSize));
        cell.group = new CGroupItem(square.adjusted(-cellSize, -cellSize, cellSize, cellSize),
                                    m_zValue);
        m_scene->addItem(cell.group);
        m_groups.append(cell.group);
        cell.count = 0;
    }
    item->setParentItem(cell.group);
    ++cell.count;
    include(item);
}

void CItemLayer::include(QGraphicsItem *item)
{
    QGraphicsItem *group = item->parentItem();
    if (group && isGroup(group))
        static_cast<CGroupItem *>(group)->include(item->sceneBoundingRect());
}

void CItemLayer::restack(QGraphicsItem *item)
{
    QGraphicsItem *group = item->parentItem();
    if (group && isGroup(group))
        static_cast<CGroupItem *>(group)->restack();
}

void CItemLayer::forgetGroups()
{
    m_cells.clear();
    m_groups.clear();
}

bool CItemLayer::isGroup(const QGraphicsItem *item)
{
    return item->type() == Type;
}
