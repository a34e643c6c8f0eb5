#include "cspreadlayout.h"

#include "crectgrid.h"

#include <QtCore/QMap>

#include <algorithm>

namespace {

// Blocks piled on one another (a hostile file) would cost about the square of their number to
// part: past this many comparisons the diagram is left as the file has it.
const qint64 maxComparisons = 100 * 1000 * 1000;

// Down becomes across: one pass parts columns, the same pass on the transposed rows.
QRectF transposed(const QRectF &rect)
{
    return QRectF(rect.y(), rect.x(), rect.height(), rect.width());
}

} // namespace

QVector<QPointF> CSpreadLayout::getOffsets(const QVector<QRectF> &rects)
{
    qint64 comparisons = 0;
    const QVector<qreal> across = getShifts(rects, false, &comparisons);
    QVector<QRectF> moved;
    moved.reserve(rects.size());
    for (int i = 0; i < across.size(); ++i)
        moved.append(transposed(rects.at(i).translated(across.at(i), 0)));
    const QVector<qreal> down = getShifts(moved, true, &comparisons);
    if (down.isEmpty() || comparisons > maxComparisons)
        return QVector<QPointF>();
    QVector<QPointF> offsets;
    offsets.reserve(rects.size());
    bool any = false;
    for (int i = 0; i < rects.size(); ++i) {
        offsets.append(QPointF(across.at(i), down.at(i)));
        any = any || !offsets.last().isNull();
    }
    return any ? offsets : QVector<QPointF>();
}

QVector<qreal> CSpreadLayout::getShifts(const QVector<QRectF> &rects, bool always,
                                        qint64 *comparisons)
{
    const CRectGrid grid(rects);
    QMap<qreal, QVector<int>> columns;
    for (int i = 0; i < rects.size(); ++i)
        columns[rects.at(i).left()].append(i);
    QVector<qreal> shifts(rects.size(), 0);
    // How far left of a block the blocks before it may be and still move it: as far as the
    // largest shift and the gap take them.
    qreal reach = getGap();
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        if (*comparisons > maxComparisons)
            return QVector<qreal>();
        qreal shift = 0;
        for (int b : column.value()) {
            const QRectF &rect = rects.at(b);
            const QRectF before(rect.left() - reach, rect.top(), reach + rect.width(),
                                rect.height());
            for (int a : grid.findIntersecting(before, comparisons)) {
                const QRectF &other = rects.at(a);
                if (other.left() >= rect.left())
                    continue;
                const qreal space = rect.left() - other.right();
                const bool overlap = space < 0;
                if (overlap && !always && !isSideBySide(other, rect))
                    continue;
                const qreal kept = overlap ? getGap() : std::min(space, getGap());
                shift = std::max(shift, shifts.at(a) + kept - space);
            }
        }
        for (int b : column.value())
            shifts[b] = shift;
        reach = std::max(reach, shift + getGap());
    }
    return shifts;
}

// Of two overlapping blocks: side by side when they share their top edge or overlap less
// across than down, one above the other when they share their left edge.
bool CSpreadLayout::isSideBySide(const QRectF &a, const QRectF &b)
{
    if (a.left() == b.left())
        return false;
    if (a.top() == b.top())
        return true;
    const QRectF common = a.intersected(b);
    return common.width() <= common.height();
}
