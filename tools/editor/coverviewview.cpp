/*
 * Draws the canvas's scene scaled to fit, with the canvas's visible part as a translucent
 * rectangle on top. Scrolling or zooming the canvas repaints the map; a new scene rectangle or a
 * resize refits it. Left presses and drags go the other way, through moveCanvas to the canvas,
 * whose scroll bars then trigger the repaint.
 */
#include "coverviewview.h"

#include "cdiagramview.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollBar>

namespace {

const QColor shownColor(0x1e, 0x78, 0xd7);

} // namespace

COverviewView::COverviewView(CDiagramView *canvas, QWidget *parent)
    : QGraphicsView(canvas->scene(), parent)
    , m_canvas(canvas)
{
    setObjectName(QStringLiteral("overview"));
    // A map to look at and point into; the blocks are edited on the canvas.
    setInteractive(false);
    // A click on the map leaves the keyboard focus with the widget that had it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing);
    // The outline moves with every scroll of the canvas; the map is drawn again each time.
    setViewportUpdateMode(FullViewportUpdate);
    const auto update = [this] {
        viewport()->update();
    };
    connect(canvas->horizontalScrollBar(), &QScrollBar::valueChanged, this, update);
    connect(canvas->verticalScrollBar(), &QScrollBar::valueChanged, this, update);
    connect(canvas, &CDiagramView::signalZoomChanged, this, update);
    connect(scene(), &QGraphicsScene::sceneRectChanged, this, &COverviewView::fitCanvas);
}

QSize COverviewView::sizeHint() const
{
    return QSize(200, 150);
}

void COverviewView::drawForeground(QPainter *painter, const QRectF &rect)
{
    // Width 0 makes a cosmetic pen, one pixel wide however far the fit scales the scene down.
    Q_UNUSED(rect)
    painter->setPen(QPen(shownColor, 0));
    // Alpha 40 of 255 lets the blocks under the rectangle show through.
    painter->setBrush(QColor(shownColor.red(), shownColor.green(), shownColor.blue(), 40));
    painter->drawRect(m_canvas->getVisibleRect());
}

void COverviewView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitCanvas();
}

void COverviewView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        moveCanvas(event->pos());
    event->accept();
}

void COverviewView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveCanvas(event->pos());
    event->accept();
}

void COverviewView::fitCanvas()
{
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

void COverviewView::moveCanvas(const QPoint &position)
{
    // The position is in viewport pixels; mapToScene undoes the fit's scale, and as both views
    // show one scene the result holds for the canvas too.
    m_canvas->centerOn(mapToScene(position));
}
