#ifndef CSPREADLAYOUT_H
#define CSPREADLAYOUT_H

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

// Moves apart blocks drawn over one another, as when a diagram laid out with the labels of one
// language is drawn with the wider ones of another. Blocks move right and down only, and a
// column (the blocks of one left edge) or a row (of one top edge) moves as one, so the diagram
// keeps its rows and columns: where two blocks overlap, the later column, or the lower row,
// moves until they are a gap apart, and the columns beyond it, or the rows below, follow as far
// as they must to keep their space to the blocks before them (the gap, or less if they had
// less). Overlapping blocks side by side are parted across, one above the other down.
class CSpreadLayout
{
public:
    static qreal getGap() { return 20; }

    // How far each rectangle moves; empty when none does: nothing overlaps, or the rectangles
    // are piled too deep to be parted at a bounded cost. Rectangles on one spot stay there.
    static QVector<QPointF> getOffsets(const QVector<QRectF> &rects);

private:
    // The shift across of each rectangle's column; overlapping rectangles are parted across
    // when always, or when they are side by side.
    static QVector<qreal> getShifts(const QVector<QRectF> &rects, bool always,
                                    qint64 *comparisons);
    static bool isSideBySide(const QRectF &a, const QRectF &b);
};

#endif // CSPREADLAYOUT_H
