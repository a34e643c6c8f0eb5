#ifndef CDIAGRAMVIEW_H
#define CDIAGRAMVIEW_H

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtWidgets/QGraphicsView>

class CBlockItem;
class CDiagramScene;

// The canvas as the user looks at it: zoomed with Ctrl+wheel around the cursor, panned by
// dragging with the middle button or with Space held, with an optional grid that blocks snap
// to. Tab and Shift+Tab select the next or previous block in the diagram's order, and leave
// the canvas past the last or the first one; while the canvas has the focus it is framed and the
// block Tab went to is outlined. Arrow keys nudge the selected blocks; the view reports
// each nudge, as the scene reports drags, and leaves the undo history to the window. Escape
// ends a rubber band as a release would.
class CDiagramView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CDiagramView(CDiagramScene *scene, QWidget *parent = nullptr);

    CDiagramScene *getScene() const { return m_scene; }

    static qreal getGridSize() { return 20; }

    qreal getZoom() const;
    // Scales by factor keeping the scene point under the viewport point where it is.
    void zoomAt(qreal factor, const QPoint &viewportPoint);
    // Around the cursor when it is over the canvas, else around the middle.
    void zoomIn();
    void zoomOut();
    // Shows every block, at most at their natural size, centred.
    void fitDiagram();
    // At natural size, from the top left, where new diagrams start.
    void resetView();

    bool isGridShown() const { return m_gridShown; }
    void setGridShown(bool shown);
    // The nearest grid point when the grid is shown; the point itself otherwise.
    QPointF snapToGrid(const QPointF &point) const;
    // What the user can see of the canvas, in scene coordinates.
    QRectF getVisibleRect() const;

    // Whether the left button is held where it was pressed on no block or wire: Qt's rubber
    // band, drawn once the mouse moves, selecting what it covers as it goes.
    bool isBanding() const { return m_banding; }
    // Takes the band away, keeping what it selected, as a release does.
    void endBand();

Q_SIGNALS:
    void signalZoomChanged(qreal zoom);
    // continued: the key is held down, so this nudge carries on the one before.
    void signalBlocksNudged(const QHash<int, QPointF> &oldPositions,
                            const QHash<int, QPointF> &newPositions, bool continued);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The zoom that shows the diagram's rectangle whole, at most 1.
    qreal getFitZoom(const QRectF &diagram) const;
    void paintMap(const QRegion &region);
    // held: the buttons that an event says are held, besides the one it presses.
    void endLostPress(Qt::MouseButtons held);
    bool nudgeSelection(QKeyEvent *event);
    static bool isLeftHeld();
    void snapDraggedBlocks();
    void setPanning(bool panning, const QPoint &position);
    void updateCursor();
    QPoint getZoomCentre() const;

    CDiagramScene *m_scene;
    bool m_gridShown;
    bool m_spaceHeld;
    bool m_panning;
    bool m_banding;
    QPoint m_panPosition;
    // The block Tab went to; -1 for none.
    int m_currentId;
};

#endif // CDIAGRAMVIEW_H
