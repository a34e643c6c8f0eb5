#ifndef CITEMLAYER_H
#define CITEMLAYER_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QGraphicsItem>

class QGraphicsScene;

// Holds the canvas's items of one kind in groups, by where they were put, under an invisible
// parent each, stacked at one height. Qt goes through the scene's top-level items for changes at
// every frame and takes a top-level item out of a list as long as the scene; its index finds
// only the groups, and within a group the items that are there. A frame, a search and a removal
// then cost what a few groups hold, not what the diagram does. A group's parent draws nothing,
// holds its children within its rectangle and has no place: they keep theirs in the scene's
// coordinates.
class CItemLayer
{
public:
    enum { Type = QGraphicsItem::UserType + 6 };

    CItemLayer(QGraphicsScene *scene, qreal zValue);

    // Puts the placed item on the scene, in the group of its place while that has room.
    void addItem(QGraphicsItem *item);
    // The item's group takes in the item where it is now; for every move or new shape.
    static void include(QGraphicsItem *item);
    // The item's group goes above the layer's other groups while an item in it stands above
    // its own, so that a raised item is drawn above all others; for every change of its height.
    static void restack(QGraphicsItem *item);
    // The groups' parents, which the scene owns; forgotten once the scene dropped them.
    const QList<QGraphicsItem *> &getGroups() const { return m_groups; }
    // Calls visit for each shown item whose rectangle meets area, found through the groups, in
    // no order.
    template<typename FVisit>
    void visitItemsIn(const QRectF &area, FVisit visit) const;
    void forgetGroups();

    static bool isGroup(const QGraphicsItem *item);

private:
    // The group still filled in a square of the scene, and how many it was given.
    struct SCell
    {
        QGraphicsItem *group;
        int count;
    };

    QGraphicsScene *m_scene;
    qreal m_zValue;
    QHash<quint64, SCell> m_cells;
    QList<QGraphicsItem *> m_groups;
};

template<typename FVisit>
void CItemLayer::visitItemsIn(const QRectF &area, FVisit visit) const
{
    for (const QGraphicsItem *group : m_groups) {
        const QRectF bounds = group->boundingRect();
        if (!bounds.intersects(area))
            continue;
        const bool whole = area.contains(bounds);
        for (QGraphicsItem *item : group->childItems()) {
            if (item->isVisible() && (whole || item->sceneBoundingRect().intersects(area)))
                visit(item);
        }
    }
}

#endif // CITEMLAYER_H
