#include "citemlayer.h"

#include <QtCore/QtMath>
#include <QtWidgets/QGraphicsScene>

#include <limits>

namespace {

// A square of the scene holds a few dozen blocks, and a group at most this many items.
const qreal cellSize = 2048;
const int groupSize = 256;

class CGroupItem : public QGraphicsItem
{
public:
    CGroupItem()
    {
        setFlags(ItemHasNoContents | ItemContainsChildrenInShape);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // Grows by half a square more than it must, so that a dragged item seldom grows it.
    void include(const QRectF &rect)
    {
        if (m_bounds.contains(rect))
            return;
        prepareGeometryChange();
        const qreal margin = cellSize / 2;
        m_bounds |= rect.adjusted(-margin, -margin, margin, margin);
    }

    int type() const override { return CItemLayer::Type; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }

private:
    QRectF m_bounds;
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
    const quint64 key = (quint64(quint32(getCell(centre.x()))) << 32) | quint32(getCell(centre.y()));
    SCell &cell = m_cells[key];
    if (!cell.group || cell.count >= groupSize) {
        cell.group = new CGroupItem;
        cell.group->setZValue(m_zValue);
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

void CItemLayer::raise(QGraphicsItem *item, bool raised) const
{
    if (QGraphicsItem *group = item->parentItem())
        group->setZValue(raised ? m_zValue + 1 : m_zValue);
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
