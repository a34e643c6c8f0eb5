#include "cdiagramview.h"

#include "cblockitem.h"
#include "cdiagrammap.h"
#include "cdiagramscene.h"
#include "citemcache.h"

#include <QtCore/QVarLengthArray>
#include <QtCore/QtMath>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionRubberBand>

#include <algorithm>

namespace {

const qreal zoomStep = 1.25;
const qreal minimumZoom = 0.1;
const qreal maximumZoom = 4;
const qreal fitMargin = 20;
// A file may place blocks as far apart as a double reaches; no fit goes below this, so that a
// zoom never rounds to nothing.
const qreal smallestFitZoom = 1e-6;
const qreal largeNudge = 10;
// Grid lines closer than this on screen are thinned out.
const qreal minimumGridSpacing = 8;
const int wheelStep = 120;
const QColor focusColor(0x1e, 0x78, 0xd7);
const int focusWidth = 2;

QPointF arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QPointF(-1, 0);
    case Qt::Key_Right:
        return QPointF(1, 0);
    case Qt::Key_Up:
        return QPointF(0, -1);
    case Qt::Key_Down:
        return QPointF(0, 1);
    default:
        return QPointF();
    }
}

QPoint wheelPosition(const QWheelEvent *event)
{
    // position() came with Qt 5.14, which deprecated pos().
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

} // namespace

CDiagramView::CDiagramView(CDiagramScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_scene(scene)
    , m_gridShown(false)
    , m_spaceHeld(false)
    , m_panning(false)
    , m_banding(false)
    , m_currentId(-1)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(RubberBandDrag);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // zoomAt keeps its own anchor; the view's would move the canvas once more.
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(NoAnchor);
    // A view keeps the point it was last centred on, at first the canvas's middle; new
    // blocks are placed from the top left.
    centerOn(0, 0);
}

qreal CDiagramView::getZoom() const
{
    return transform().m11();
}

void CDiagramView::zoomAt(qreal factor, const QPoint &viewportPoint)
{
    // Down to where the whole diagram fits, however large it is.
    const qreal zoom = qBound(std::min(minimumZoom, getFitZoom(m_scene->getDiagramBounds())),
                              getZoom() * factor, maximumZoom);
    if (qFuzzyCompare(zoom, getZoom()))
        return;
    const QPointF anchor = mapToScene(viewportPoint);
    setTransform(QTransform::fromScale(zoom, zoom));
    const QPoint shift = mapFromScene(anchor) - viewportPoint;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + shift.y());
    emit signalZoomChanged(zoom);
}

void CDiagramView::zoomIn()
{
    zoomAt(zoomStep, getZoomCentre());
}

void CDiagramView::zoomOut()
{
    zoomAt(1 / zoomStep, getZoomCentre());
}

void CDiagramView::fitDiagram()
{
    const QRectF blocks = m_scene->getDiagramRect();
    if (blocks.isEmpty()) {
        resetView();
        return;
    }
    const qreal zoom = getFitZoom(blocks);
    setTransform(QTransform::fromScale(zoom, zoom));
    // The scroll bars stop at the canvas's edges; the canvas grows around the diagram so that
    // the diagram can be centred whichever way it leaves room.
    QRectF visible(QPointF(), QSizeF(viewport()->width(), viewport()->height()) / zoom);
    visible.moveCenter(blocks.center());
    scene()->setSceneRect(scene()->sceneRect().united(visible));
    centerOn(blocks.center());
    emit signalZoomChanged(zoom);
}

qreal CDiagramView::getFitZoom(const QRectF &diagram) const
{
    // A window not laid out yet has no viewport to fit into.
    if (diagram.isEmpty() || viewport()->rect().isEmpty())
        return 1;
    // The margin is the screen's, so that a far-off zoom still leaves a whole pixel around.
    const qreal width = std::max(qreal(1), viewport()->width() - 2 * fitMargin);
    const qreal height = std::max(qreal(1), viewport()->height() - 2 * fitMargin);
    return qBound(smallestFitZoom, std::min(width / diagram.width(), height / diagram.height()),
                  qreal(1));
}

void CDiagramView::resetView()
{
    setTransform(QTransform());
    centerOn(0, 0);
    emit signalZoomChanged(getZoom());
}

void CDiagramView::setGridShown(bool shown)
{
    m_gridShown = shown;
    resetCachedContent();
    viewport()->update();
}

QPointF CDiagramView::snapToGrid(const QPointF &point) const
{
    if (!m_gridShown)
        return point;
    const qreal size = getGridSize();
    return QPointF(qRound(point.x() / size) * size, qRound(point.y() / size) * size);
}

QRectF CDiagramView::getVisibleRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

void CDiagramView::endBand()
{
    if (!m_banding)
        return;
    m_banding = false;
    // Qt's view has no call to end its band; it ends it on a release with no button left held.
    // The real release, when it comes, finds nothing to end.
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGraphicsView::mouseReleaseEvent(&release);
}

void CDiagramView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (!m_gridShown)
        return;
    qreal spacing = getGridSize();
    while (spacing * getZoom() < minimumGridSpacing)
        spacing *= 5;
    QVarLengthArray<QLineF, 256> lines;
    for (qreal x = qFloor(rect.left() / spacing) * spacing; x <= rect.right(); x += spacing)
        lines.append(QLineF(x, rect.top(), x, rect.bottom()));
    for (qreal y = qFloor(rect.top() / spacing) * spacing; y <= rect.bottom(); y += spacing)
        lines.append(QLineF(rect.left(), y, rect.right(), y));
    QPen pen(QColor(0xe2, 0xe6, 0xec), 0);
    painter->setPen(pen);
    painter->drawLines(lines.constData(), lines.size());
}

// Drawn on the viewport above the scene, in its own pixels: the frame keeps its width at any
// zoom, and the outline stays inside the current block, where the block's own repaints reach.
void CDiagramView::paintEvent(QPaintEvent *event)
{
    if (getZoom() < CItemCache::farDetail)
        paintMap(event->region());
    else
        QGraphicsView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QPen pen(focusColor, focusWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    const CBlockItem *current = m_scene->findBlockItem(m_currentId);
    if (!current || !current->isSelected())
        return;
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(
            mapFromScene(current->sceneBoundingRect()).boundingRect().adjusted(2, 2, -3, -3));
}

// Far out the items draw themselves as the map does, which draws them all in a few calls. Qt's
// view draws its rubber band with its items; the band is drawn here as Qt does.
void CDiagramView::paintMap(const QRegion &region)
{
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    painter.setWorldTransform(viewportTransform());
    const QRectF area = mapToScene(region.boundingRect()).boundingRect();
    drawBackground(&painter, area);
    CDiagramMap::paint(&painter, *m_scene, area);
    drawForeground(&painter, area);
    if (rubberBandRect().isEmpty())
        return;
    painter.resetTransform();
    QStyleOptionRubberBand option;
    option.initFrom(viewport());
    option.rect = rubberBandRect();
    option.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    if (style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport(), &mask))
        painter.setClipRegion(mask.region, Qt::IntersectClip);
    style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport());
}

void CDiagramView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The viewport scrolls its pixels, the frame with them.
    if (hasFocus())
        viewport()->update();
}

void CDiagramView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    viewport()->update();
}

void CDiagramView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Touchpads send fractions of a wheel step.
    const qreal steps = qreal(event->angleDelta().y()) / wheelStep;
    zoomAt(qPow(zoomStep, steps), wheelPosition(event));
    event->accept();
}

void CDiagramView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        m_spaceHeld = true;
        updateCursor();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_banding) {
        endBand();
        event->accept();
        return;
    }
    if (!nudgeSelection(event))
        QGraphicsView::keyPressEvent(event);
}

void CDiagramView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_spaceHeld = false;
        updateCursor();
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void CDiagramView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_spaceHeld)) {
        setPanning(true, event->pos());
        event->accept();
        return;
    }
    // Qt's band starts where no item takes the press; a press on a port is taken by the wire
    // tool, and no item grabs it.
    const bool free = !m_scene->findItemAt(mapToScene(event->pos()));
    endLostPress(event->buttons() & ~event->button());
    // Qt's view starts its band on a press of any button that no item takes; here only the
    // left one draws one, and a menu takes the others' releases.
    const DragMode mode = dragMode();
    if (event->button() != Qt::LeftButton && !m_banding)
        setDragMode(NoDrag);
    QGraphicsView::mousePressEvent(event);
    setDragMode(mode);
    if (event->button() == Qt::LeftButton && !m_banding)
        m_banding = free && dragMode() == RubberBandDrag && !scene()->mouseGrabberItem();
}

void CDiagramView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning) {
        const QPoint delta = event->pos() - m_panPosition;
        m_panPosition = event->pos();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        event->accept();
        return;
    }
    endLostPress(event->buttons());
    QGraphicsView::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton)
        snapDraggedBlocks();
}

void CDiagramView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_panning) {
        if (!(event->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
            setPanning(false, event->pos());
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (!event->buttons())
        m_banding = false;
}

// A release the view never had, given while a menu or a dialog held the mouse: Qt's band, and
// an item that the scene lets have the mouse until the release, would take the next press.
void CDiagramView::endLostPress(Qt::MouseButtons held)
{
    if (!(held & Qt::LeftButton))
        endBand();
    if (held == Qt::NoButton && scene()->mouseGrabberItem())
        m_scene->cancelDrag();
}

void CDiagramView::focusOutEvent(QFocusEvent *event)
{
    // The release of a Space held while the focus left never arrives here.
    m_spaceHeld = false;
    updateCursor();
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

bool CDiagramView::focusNextPrevChild(bool next)
{
    // Only while the canvas has the focus: the window asks its focused widget's parents too.
    const QList<CBlockItem *> blocks = m_scene->getBlockItems();
    if (!hasFocus() || blocks.isEmpty() || isLeftHeld())
        return QGraphicsView::focusNextPrevChild(next);
    const QList<CBlockItem *> selected = m_scene->getSelectedBlockItems();
    int at = selected.isEmpty() ? -1 : blocks.indexOf(next ? selected.last() : selected.first());
    if (at < 0)
        at = next ? -1 : blocks.size();
    at += next ? 1 : -1;
    if (at < 0 || at >= blocks.size()) {
        m_scene->clearSelection();
        return QGraphicsView::focusNextPrevChild(next);
    }
    m_currentId = blocks.at(at)->getId();
    m_scene->selectBlocks({m_currentId});
    viewport()->update();
    ensureVisible(blocks.at(at)->sceneBoundingRect(), fitMargin, fitMargin);
    return true;
}

bool CDiagramView::nudgeSelection(QKeyEvent *event)
{
    const QPointF direction = arrowDirection(event->key());
    const QList<CBlockItem *> blocks = m_scene->getSelectedBlockItems();
    if (direction.isNull() || blocks.isEmpty()
        || (event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier)
        || isLeftHeld())
        return false;
    qreal step = m_gridShown ? getGridSize() : 1;
    if (event->modifiers() & Qt::ShiftModifier)
        step *= largeNudge;
    QHash<int, QPointF> oldPositions;
    QHash<int, QPointF> newPositions;
    for (CBlockItem *block : blocks) {
        oldPositions.insert(block->getId(), block->pos());
        newPositions.insert(block->getId(), block->pos() + direction * step);
    }
    emit signalBlocksNudged(oldPositions, newPositions, event->isAutoRepeat());
    ensureVisible(blocks.first()->sceneBoundingRect(), 0, 0);
    event->accept();
    return true;
}

// Arrows and Tab leave the selection alone while the left button holds a gesture, a wire
// drawn among them, which grabs no item. The application's state, not the view's presses and
// releases: a menu or a dialog that holds the mouse takes the release, and the view hears of
// it only at its next press.
bool CDiagramView::isLeftHeld()
{
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

void CDiagramView::snapDraggedBlocks()
{
    // The scene moves every selected block by the mouse's way from where it was pressed; the
    // block held is put on the grid and the others keep their distance to it.
    auto *held = qgraphicsitem_cast<CBlockItem *>(scene()->mouseGrabberItem());
    if (!m_gridShown || !held || !held->isSelected())
        return;
    const QPointF offset = snapToGrid(held->pos()) - held->pos();
    if (offset.isNull())
        return;
    for (CBlockItem *block : m_scene->getSelectedBlockItems())
        block->setPos(block->pos() + offset);
}

void CDiagramView::setPanning(bool panning, const QPoint &position)
{
    m_panning = panning;
    m_panPosition = position;
    updateCursor();
}

void CDiagramView::updateCursor()
{
    if (m_panning)
        viewport()->setCursor(Qt::ClosedHandCursor);
    else if (m_spaceHeld)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

QPoint CDiagramView::getZoomCentre() const
{
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    return viewport()->rect().contains(cursor) ? cursor : viewport()->rect().center();
}
