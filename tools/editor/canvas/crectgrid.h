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

    QRectF getRect(int index) const { return m_rects.at(index); }
    int getSize() const { return m_rects.size(); }
    void moveRect(int index, const QPointF &offset);
    // The lowest index below limit, other than index, whose rectangle intersects that one, or
    // -1; *comparisons counts the rectangles compared.
    int findOverlap(int index, int limit, qint64 *comparisons) const;

private:
    typedef QPair<int, int> SCell;

    QVector<SCell> getCells(const QRectF &rect) const;
    void file(int index);
    void unfile(int index);

    QVector<QRectF> m_rects;
    QHash<SCell, QVector<int>> m_cells;
};

#endif // CRECTGRID_H
