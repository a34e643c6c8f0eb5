#include "cwireitem.h"

#include "citemcache.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

const qreal lineWidth = 2;
const qreal farDetail = CItemCache::farDetail;
const qreal selectedWidth = 4;
// Wide enough to be hit with a mouse, and wider than anything the item paints.
const qreal bandWidth = 10;

} // namespace

CWireItem::CWireItem(const CWire::SPortKey &input)
    : m_input(input)
    , m_color(Qt::gray)
    , m_preview(false)
{
    setFlag(ItemIsSelectable);
    // Under the blocks, so that a wire ends beneath its ports' markers.
    setZValue(-1);
}

void CWireItem::setEnds(const QPointF &from, const QPointF &to, const QColor &color)
{
    prepareGeometryChange();
    m_from = from;
    m_to = to;
    // The curve lies within its control points; the band is stroked only when it is asked
    // for, which a diagram of thousands of wires seldom does.
    const qreal margin = bandWidth / 2;
    const qreal reach = getReach();
    const QRectF controls(QPointF(std::min(from.x(), to.x() - reach), std::min(from.y(), to.y())),
                          QPointF(std::max(from.x() + reach, to.x()), std::max(from.y(), to.y())));
    m_bounds = controls.adjusted(-margin, -margin, margin, margin);
    m_shape = QPainterPath();
    m_color = color;
    update();
}

QPainterPath CWireItem::getPath() const
{
    const qreal reach = getReach();
    QPainterPath path(m_from);
    path.cubicTo(m_from + QPointF(reach, 0), m_to - QPointF(reach, 0), m_to);
    return path;
}

qreal CWireItem::getReach() const
{
    // Leaves the output to the right and enters the input from the left, also when the input
    // lies left of the output.
    return std::max(40.0, std::abs(m_to.x() - m_from.x()) / 2);
}

void CWireItem::setPreview(bool preview)
{
    m_preview = preview;
    setFlag(ItemIsSelectable, !preview);
    update();
}

QRectF CWireItem::boundingRect() const
{
    return m_bounds;
}

QPainterPath CWireItem::shape() const
{
    if (m_shape.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(bandWidth);
        m_shape = stroker.createStroke(getPath());
    }
    return m_shape;
}

void CWireItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const bool selected = option->state & QStyle::State_Selected;
    // Far out a curve is not told from a straight line, which costs far less to draw.
    if (option->levelOfDetailFromTransform(painter->worldTransform()) < farDetail) {
        painter->setPen(QPen(m_color, 0));
        painter->drawLine(m_from, m_to);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, selected ? selectedWidth : lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    if (m_preview)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(getPath());
}
