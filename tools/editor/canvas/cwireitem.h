#ifndef CWIREITEM_H
#define CWIREITEM_H

#include "cwire.h"

#include <QtCore/QLineF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsItem>

// A wire drawn on the canvas, as a curve from its output to its input in its data type's
// colour. It is selectable along a band wider than the line; while a wire is being dragged
// out, a dashed one follows the mouse. It knows its wire by the wire's input, which names the
// wire in its diagram; the diagram holds the wire.
class CWireItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 4 };

    explicit CWireItem(const CWire::SPortKey &input = {-1, QString()});

    CWire::SPortKey getInputKey() const { return m_input; }
    void setEnds(const QPointF &from, const QPointF &to, const QColor &color);
    QColor getColor() const { return m_color; }
    QLineF getLine() const { return QLineF(m_from, m_to); }
    void setPreview(bool preview);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // Made when it is drawn or hit, not kept: a painter caches its own form of a path drawn,
    // which a diagram of thousands of wires would hold for each.
    QPainterPath getPath() const;
    // How far the curve's control points stand out from its ends.
    qreal getReach() const;

    CWire::SPortKey m_input;
    QPointF m_from;
    QPointF m_to;
    QRectF m_bounds;
    mutable QPainterPath m_shape;
    QColor m_color;
    bool m_preview;
};

#endif // CWIREITEM_H
