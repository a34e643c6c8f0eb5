#include "coverviewview.h"

#include "cdiagrammap.h"
#include "cdiagramview.h"
#include "citemcache.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QStyleOptionGraphicsItem>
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
    connect(scene(), &QGraphicsScene::changed, this, &COverviewView::markChanged);
}

QSize COverviewView::sizeHint() const
{
    return QSize(200, 150);
}

void COverviewView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = viewport()->size() * ratio;
    if (m_map.size() != size) {
        m_map = QPixmap(size);
        m_map.setDevicePixelRatio(ratio);
        m_stale = QRect(QPoint(0, 0), viewport()->size());
    }
    if (!m_stale.isEmpty())
        drawStale();
    QPainter painter(viewport());
    painter.drawPixmap(0, 0, m_map);
    painter.setWorldTransform(viewportTransform());
    drawForeground(&painter, QRectF());
}

void COverviewView::drawStale()
{
    QPainter painter(&m_map);
    painter.setRenderHints(renderHints());
    const QColor background = viewport()->palette().color(QPalette::Base);
    for (const QRect &rect : m_stale) {
        painter.fillRect(rect, background);
        painter.setClipRect(rect);
        paintArea(&painter, mapToScene(rect).boundingRect());
    }
    m_stale = QRegion();
}

// What QGraphicsScene::render() does, but item by item as the scene's index finds them: it
// would draw every item that shares a parent with one it found. A map of a large diagram is far
// out, and drawn as one.
void COverviewView::paintArea(QPainter *painter, const QRectF &area) const
{
    if (transform().m11() < CItemCache::farDetail) {
        painter->setWorldTransform(viewportTransform());
        CDiagramMap::paint(painter, *m_canvas->getScene(), area);
        return;
    }
    QStyleOptionGraphicsItem option;
    for (QGraphicsItem *item :
         scene()->items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        if (item->flags() & QGraphicsItem::ItemHasNoContents)
            continue;
        painter->setWorldTransform(item->sceneTransform() * viewportTransform());
        option.state = item->isSelected() ? QStyle::State_Selected : QStyle::State_None;
        option.exposedRect = item->boundingRect();
        item->paint(painter, &option, nullptr);
    }
}

void COverviewView::markChanged(const QList<QRectF> &rects)
{
    // A pixel more on each side: antialiased edges reach beyond an item's rectangle.
    for (const QRectF &rect : rects)
        m_stale += mapFromScene(rect).boundingRect().adjusted(-1, -1, 1, 1);
    viewport()->update();
}

void COverviewView::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    painter->setPen(QPen(shownColor, 0));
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
    m_stale = QRect(QPoint(0, 0), viewport()->size());
}

void COverviewView::moveCanvas(const QPoint &position)
{
    m_canvas->centerOn(mapToScene(position));
}
