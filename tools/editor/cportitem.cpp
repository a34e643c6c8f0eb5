/*
 * Draws a port as a round marker centred on the item's origin, with its label as a child item
 * beside it. The label is placed once, in the constructor, to the right of an input's marker or to
 * the left of an output's; setHighlighted only switches the ring and asks for a repaint.
 */
#include "cportitem.h"

#include "cportstyle.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSimpleTextItem>

namespace {

const qreal markerRadius = 5;
const qreal labelGap = 4;
const qreal ringRadius = markerRadius + 3;
const qreal ringWidth = 2;

} // namespace

CPortItem::CPortItem(ESide side, const SPort &port, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_side(side)
    , m_port(port)
    , m_label(new QGraphicsSimpleTextItem(port.showName, this))
    , m_highlighted(false)
{
    const QRectF text = m_label->boundingRect();
    // The inset is 5 + 4 = 9: an input label starts at x = 9, and an output label 40 wide starts
    // at -49 so that it ends at -9.
    const qreal inset = markerRadius + labelGap;
    m_label->setPos(side == SideInput ? inset : -inset - text.width(), -text.height() / 2);
    const QString toolTip
            = QCoreApplication::translate("CPortItem", "%1 \u00b7 %2 \u00b7 %3 (%4)")
                      .arg(port.name, port.showName, CPortStyle::getDescription(port.dataType))
                      .arg(int(port.dataType));
    setToolTip(toolTip);
    // The label reaches beyond this item's own rectangle, so it needs the tooltip as well.
    m_label->setToolTip(toolTip);
}

QString CPortItem::getShowName() const
{
    return m_label->text();
}

QColor CPortItem::getMarkerColor() const
{
    return CPortStyle::getColor(m_port.dataType);
}

qreal CPortItem::getLabelWidth() const
{
    // The room the port takes inward from the edge, so a label 40 wide gives 49.
    return m_label->boundingRect().width() + markerRadius + labelGap;
}

void CPortItem::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QRectF CPortItem::boundingRect() const
{
    // The ring's place too, whether it shows or not, so that the block's rectangle covers it.
    const qreal extent = ringRadius + ringWidth;
    // The extent is 8 + 2 = 10, a square of 20. Half the ring's stroke lies outside its radius, so
    // it reaches 8 + 1 = 9 and stays within.
    return QRectF(-extent, -extent, 2 * extent, 2 * extent);
}

void CPortItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(getMarkerColor().darker(150), 1));
    painter->setBrush(getMarkerColor());
    painter->drawEllipse(QPointF(0, 0), markerRadius, markerRadius);
    if (m_highlighted) {
        painter->setPen(QPen(getMarkerColor(), ringWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QPointF(0, 0), ringRadius, ringRadius);
    }
}
