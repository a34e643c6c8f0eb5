#ifndef CPORTITEM_H
#define CPORTITEM_H

#include <cport.h>

#include <QtWidgets/QGraphicsItem>

class QGraphicsSimpleTextItem;

// One port of a placed block: a marker on the block's edge in its data type's colour and its
// show name inside the block. Wires are dragged from and to the marker.
class CPortItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 2 };
    enum ESide { SideInput, SideOutput };

    struct SPort
    {
        QString name;
        QString uuid;
        QString showName;
        EPortDataType dataType;
    };

    CPortItem(ESide side, const SPort &port, QGraphicsItem *parent);

    ESide getSide() const { return m_side; }
    QString getName() const { return m_port.name; }
    QString getUuid() const { return m_port.uuid; }
    QString getShowName() const;
    EPortDataType getDataType() const { return m_port.dataType; }
    QColor getMarkerColor() const;
    qreal getLabelWidth() const;
    // A ring around the marker: the port would take the wire being dragged.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    ESide m_side;
    SPort m_port;
    QGraphicsSimpleTextItem *m_label;
    bool m_highlighted;
};

#endif // CPORTITEM_H
