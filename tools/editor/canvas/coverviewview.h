#ifndef COVERVIEWVIEW_H
#define COVERVIEWVIEW_H

#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QGraphicsView>

class CDiagramView;

// A small map of the whole canvas: the canvas's own scene drawn to fit, with the part the
// canvas shows outlined. Pressing or dragging on the map centres the canvas there. The map is
// kept as a picture, and only the parts of it that the scene changed are drawn again.
class COverviewView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit COverviewView(CDiagramView *canvas, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitCanvas();
    void moveCanvas(const QPoint &position);
    void markChanged(const QList<QRectF> &rects);
    void drawStale();
    void paintArea(QPainter *painter, const QRectF &area) const;

    CDiagramView *m_canvas;
    QPixmap m_map;
    // The parts of the map, in its own pixels, that no longer show the scene.
    QRegion m_stale;
};

#endif // COVERVIEWVIEW_H
