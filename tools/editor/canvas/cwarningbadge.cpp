/*
 * Draws a warning triangle with an exclamation mark, centred on the item's own origin. It is shown
 * just while it has a text, which is kept as the tooltip.
 */
#include "cwarningbadge.h"

#include <QtGui/QPainter>

namespace {

const qreal badgeSize = 18;

} // namespace

CWarningBadge::CWarningBadge(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setVisible(false);
}

void CWarningBadge::setText(const QString &text)
{
    setToolTip(text);
    setVisible(!text.isEmpty());
}

QRectF CWarningBadge::getArea()
{
    return QRectF(-badgeSize / 2, -badgeSize / 2, badgeSize, badgeSize);
}

QRectF CWarningBadge::boundingRect() const
{
    return getArea();
}

QColor CWarningBadge::getColor()
{
    return QColor(0xff, 0xc8, 0x20);
}

void CWarningBadge::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Inset by one so that the outer half of the outline stays within boundingRect(): of the 18 by
    // 18 area the triangle takes 16 by 16.
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    QPolygonF triangle;
    triangle << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
    painter->setBrush(getColor());
    painter->drawPolygon(triangle);
    QFont font = painter->font();
    font.setBold(true);
    font.setPixelSize(int(badgeSize * 0.6));
    painter->setFont(font);
    painter->setPen(Qt::black);
    // The text box starts a quarter of the height down, 4 of 16, which centres the mark in the
    // triangle's wider lower part.
    painter->drawText(r.adjusted(0, r.height() * 0.25, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
}
