#ifndef CDRAWNPORT_H
#define CDRAWNPORT_H

#include <cport.h>

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>

class QPainter;

// One port of a placed block: a marker on the block's edge in its data type's colour and its
// show name inside the block; wires are dragged from and to the marker. The block's item draws its
// ports itself, so that a diagram of thousands of ports holds no graphics item for each.
class CDrawnPort
{
public:
    enum ESide { SideInput, SideOutput };

    struct SPort
    {
        QString name;
        QString uuid;
        QString showName;
        EPortDataType dataType;
    };

    // labelSize: the show name's, in the font the block draws its ports in.
    CDrawnPort(ESide side, const SPort &port, const QSizeF &labelSize);

    ESide getSide() const { return m_side; }
    QString getName() const { return m_port.name; }
    QString getUuid() const { return m_port.uuid; }
    QString getShowName() const { return m_port.showName; }
    EPortDataType getDataType() const { return m_port.dataType; }
    QColor getMarkerColor() const;
    QString getToolTip() const;
    // The marker and the label's room beside it.
    qreal getLabelWidth() const;

    // The marker's centre, in the block item's coordinates.
    QPointF getPosition() const { return m_position; }
    void setPosition(const QPointF &position) { m_position = position; }
    // The marker and the label, in the block item's coordinates.
    QRectF getBoundingRect() const;
    static qreal getMarkerExtent();

    void paint(QPainter *painter) const;
    // A ring around the marker, for a port that would take the wire being dragged.
    void paintRing(QPainter *painter) const;

private:
    QRectF getLabelRect() const;

    ESide m_side;
    SPort m_port;
    QPointF m_position;
    QSizeF m_labelSize;
};

#endif // CDRAWNPORT_H
