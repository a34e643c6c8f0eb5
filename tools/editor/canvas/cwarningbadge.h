#ifndef CWARNINGBADGE_H
#define CWARNINGBADGE_H

#include <QtGui/QColor>
#include <QtWidgets/QGraphicsItem>

// The mark on a block whose configuration check has something to say; the text is its tooltip.
class CWarningBadge : public QGraphicsItem
{
public:
    enum { Type = UserType + 3 };

    explicit CWarningBadge(QGraphicsItem *parent);

    // An empty text hides the badge.
    void setText(const QString &text);
    QString getText() const { return toolTip(); }

    // Where the badge is drawn, around its position.
    static QRectF getArea();
    // What the mark is filled with, and far out the block it is on.
    static QColor getColor();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

#endif // CWARNINGBADGE_H
