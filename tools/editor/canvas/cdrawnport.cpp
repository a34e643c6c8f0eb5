/*
 * Measures and draws one port around a centre that its owner places with setPosition. The label
 * size given at construction fixes the text's rectangle, so nothing is measured again.
 * getBoundingRect joins that rectangle with the marker's square and follows the position too.
 */
#include "cdrawnport.h"

#include "cportstyle.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

const qreal markerRadius = 5;
const qreal labelGap = 4;
const qreal ringRadius = markerRadius + 3;
const qreal ringWidth = 2;

} // namespace

CDrawnPort::CDrawnPort(ESide side, const SPort &port, const QSizeF &labelSize)
    : m_side(side)
    , m_port(port)
    , m_labelSize(labelSize)
{ }

QColor CDrawnPort::getMarkerColor() const
{
    return CPortStyle::getColor(m_port.dataType);
}

QString CDrawnPort::getToolTip() const
{
    return QCoreApplication::translate("CDrawnPort", "%1 \u00b7 %2 \u00b7 %3 (%4)")
            .arg(m_port.name, m_port.showName, CPortStyle::getDescription(m_port.dataType))
            .arg(int(m_port.dataType));
}

qreal CDrawnPort::getLabelWidth() const
{
    return m_labelSize.width() + markerRadius + labelGap;
}

QRectF CDrawnPort::getBoundingRect() const
{
    const qreal extent = getMarkerExtent();
    return getLabelRect().united(
            QRectF(m_position - QPointF(extent, extent), QSizeF(2 * extent, 2 * extent)));
}

// Half the side of the marker's square: 8 to the middle of the ring's stroke, 1 for half the
// stroke and 1 to spare, 10 in all.
qreal CDrawnPort::getMarkerExtent()
{
    // The ring's place too, whether it shows or not, so that the block's rectangle covers it.
    return ringRadius + ringWidth / 2 + 1;
}

void CDrawnPort::paint(QPainter *painter) const
{
    painter->setPen(QPen(getMarkerColor().darker(150), 1));
    painter->setBrush(getMarkerColor());
    painter->drawEllipse(m_position, markerRadius, markerRadius);
    painter->setPen(Qt::black);
    // Drawn in the painter's current font, which the caller must have set to the one labelSize was
    // measured in.
    painter->drawText(getLabelRect(), Qt::AlignLeft | Qt::AlignVCenter, m_port.showName);
}

void CDrawnPort::paintRing(QPainter *painter) const
{
    painter->setPen(QPen(getMarkerColor(), ringWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(m_position, ringRadius, ringRadius);
}

QRectF CDrawnPort::getLabelRect() const
{
    const qreal inset = markerRadius + labelGap;
    // An input's label starts 9 right of the centre. An output's label 30 wide starts at -39, so
    // it ends 9 left of it.
    const qreal left = m_side == SideInput ? inset : -inset - m_labelSize.width();
    return QRectF(m_position + QPointF(left, -m_labelSize.height() / 2), m_labelSize);
}
