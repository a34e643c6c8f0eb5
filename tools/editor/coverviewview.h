#ifndef COVERVIEWVIEW_H
#define COVERVIEWVIEW_H

#include <QtWidgets/QGraphicsView>

class CDiagramView;

// A small map of the whole canvas: the canvas's own scene drawn to fit, with the part the
// canvas shows outlined. Pressing or dragging on the map centres the canvas there.
class COverviewView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit COverviewView(CDiagramView *canvas, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitCanvas();
    void moveCanvas(const QPoint &position);

    CDiagramView *m_canvas;
};

#endif // COVERVIEWVIEW_H
