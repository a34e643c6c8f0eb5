#include "crectgrid.h"

#include <algorithm>
#include <cmath>

namespace {

// About the size of a block, so that a block covers a cell or a few.
const qreal cellSize = 256;

// A file may place a block anywhere a double reaches; far-off cells share the edge's.
int getCell(qreal coordinate)
{
    const qreal limit = 1 << 30;
    return int(qBound(-limit, std::floor(coordinate / cellSize), limit));
}

} // namespace

CRectGrid::CRectGrid(const QVector<QRectF> &rects)
    : m_rects(rects)
{
    for (int i = 0; i < m_rects.size(); ++i)
        file(i);
}

QVector<int> CRectGrid::findIntersecting(const QRectF &area, qint64 *comparisons) const
{
    QVector<int> found;
    for (const SCell &cell : getCells(area)) {
        for (int other : m_cells.value(cell)) {
            ++*comparisons;
            if (m_rects.at(other).intersects(area))
                found.append(other);
        }
    }
    // A rectangle over several cells is found in each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QVector<CRectGrid::SCell> CRectGrid::getCells(const QRectF &rect) const
{
    QVector<SCell> cells;
    const int right = getCell(rect.right());
    const int bottom = getCell(rect.bottom());
    for (int x = getCell(rect.left()); x <= right; ++x) {
        for (int y = getCell(rect.top()); y <= bottom; ++y)
            cells.append(qMakePair(x, y));
    }
    return cells;
}

void CRectGrid::file(int index)
{
    for (const SCell &cell : getCells(m_rects.at(index)))
        m_cells[cell].append(index);
}
