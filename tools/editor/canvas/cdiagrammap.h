#ifndef CDIAGRAMMAP_H
#define CDIAGRAMMAP_H

#include <QtCore/QRectF>

class CDiagramScene;
class QPainter;

// The canvas's blocks and wires as they look far out: a box for each block, a straight line for
// each wire, in the colours the items draw themselves with there. Drawn from the groups that hold
// the items, in one batch a colour: through Qt's views every one of a hundred thousand items costs
// a visit, a transform and a paint call of its own, which a frame cannot afford. The item a
// gesture draws above the diagram is drawn as it draws itself.
class CDiagramMap
{
public:
    // The part of the scene in area; the painter maps the scene.
    static void paint(QPainter *painter, const CDiagramScene &scene, const QRectF &area);
};

#endif // CDIAGRAMMAP_H
