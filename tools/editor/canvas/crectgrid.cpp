#include "crectgrid.h"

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

void CRectGrid::moveRect(int index, const QPointF &offset)
{
    unfile(index);
    m_rects[index].translate(offset);
    file(index);
}

int CRectGrid::findOverlap(int index, int limit, qint64 *comparisons) const
{
    const QRectF &rect = m_rects.at(index);
    int found = -1;
    for (const SCell &cell : getCells(rect)) {
        for (int other : m_cells.value(cell)) {
            ++*comparisons;
            if (other != index && other < limit && (found < 0 || other < found)
                && m_rects.at(other).intersects(rect))
                found = other;
        }
    }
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

void CRectGrid::unfile(int index)
{
    for (const SCell &cell : getCells(m_rects.at(index))) {
        QVector<int> &indexes = m_cells[cell];
        indexes.removeOne(index);
        if (indexes.isEmpty())
            m_cells.remove(cell);
    }
}
