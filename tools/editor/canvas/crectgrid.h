#ifndef CRECTGRID_H
#define CRECTGRID_H

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QRectF>
#include <QtCore/QVector>

// Rectangles filed by the cells of a grid that they cover, so that one is compared only with
// those near it: rectangles clear of one another share a cell a few at a time, and a diagram's
// blocks are tested against each other at about the cost of their number.
class CRectGrid
{
public:
    explicit CRectGrid(const QVector<QRectF> &rects);

    // The indexes of the rectangles that intersect area, each once, in ascending order;
    // *comparisons counts the rectangles compared.
    QVector<int> findIntersecting(const QRectF &area, qint64 *comparisons) const;

private:
    typedef QPair<int, int> SCell;

    QVector<SCell> getCells(const QRectF &rect) const;
    void file(int index);

    QVector<QRectF> m_rects;
    QHash<SCell, QVector<int>> m_cells;
};

#endif // CRECTGRID_H
