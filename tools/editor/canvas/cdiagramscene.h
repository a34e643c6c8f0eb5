#ifndef CDIAGRAMSCENE_H
#define CDIAGRAMSCENE_H

#include "cwire.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtWidgets/QGraphicsScene>

#include <functional>

#include "citemcache.h"
#include "citemlayer.h"

class CBlockChange;
class CBlockItem;
class CDiagram;
class CWireItem;

// The canvas: one view of a diagram, an item for each of its placed blocks and wires, made
// and dropped as the diagram says. It takes block types dropped from the palette and reports
// blocks the user moved, by id; dragged blocks are drawn above all others, and Escape puts them
// back. Shift+click adds an item to the selection, Ctrl+click toggles it (Qt's own); what happens
// then is up to the window, which pushes the undo steps.
class CDiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CDiagramScene(CDiagram *diagram, QObject *parent = nullptr);
    // The scene owns the items of the diagram's blocks and wires; another's item, the wire
    // being drawn, goes back to its owner rather than with the scene.
    ~CDiagramScene() override;

    static QString getBlockTypeMimeType();

    CDiagram *getDiagram() const { return m_diagram; }

    // In the diagram's order.
    QList<CBlockItem *> getBlockItems() const;
    QList<CBlockItem *> getSelectedBlockItems() const;
    QVector<int> getSelectedBlockIds() const;
    QVector<CWire> getSelectedWires() const;
    CBlockItem *findBlockItem(int id) const { return m_blockItems.value(id); }
    CWireItem *findWireItem(const CWire &wire) const;
    // The block or wire item that the item is or is part of, or the item itself when it is a
    // top-level item of another kind; null for the items that only group others.
    QGraphicsItem *getShownItem(QGraphicsItem *item) const;
    // The topmost item at the point, passing over those that only group others.
    QGraphicsItem *findItemAt(const QPointF &position) const;
    // The size the block's item has, placed or not.
    QSizeF measureBlock(int id);
    // Where the diagram's blocks and wires are.
    QRectF getDiagramRect() const;
    // A rectangle that holds them all, up to a few thousand units larger, made from their
    // groups: at the cost of a few hundred rectangles where the diagram has a hundred thousand.
    QRectF getDiagramBounds() const;
    const CItemLayer &getWireLayer() const { return m_wireLayer; }
    const CItemLayer &getBlockLayer() const { return m_blockLayer; }
    // The item a gesture draws above the diagram, the wire being drawn; the gesture takes it
    // back (null) before it deletes it.
    QGraphicsItem *getGestureItem() const { return m_gestureItem; }
    void setGestureItem(QGraphicsItem *item) { m_gestureItem = item; }
    void selectBlocks(const QVector<int> &ids);
    // A place inside area where a block of size keeps clear of the others; when area is full,
    // the first place below them all.
    QPointF getFreePosition(const QRectF &area, const QSizeF &size) const;
    // Where blocks go to be clear of one another, their rows and columns kept, as
    // CSpreadLayout parts them; blocks that stay are not in the answer.
    QHash<int, QPointF> getPositionsApart() const;
    // Whether the left button holds blocks pressed on the canvas, and which.
    bool isDragging() const { return mouseGrabberItem() && !m_pressPositions.isEmpty(); }
    bool isDragged(int id) const { return isDragging() && m_pressPositions.contains(id); }
    // Ends a drag of blocks under way: the mouse is let go and the blocks go back to where the
    // diagram has them, with no step.
    void cancelDrag();
    // Forgets the icons and labels made for the blocks, which a reloaded plug-in may draw
    // otherwise; only while the scene shows no block.
    void clearCache();
    // Decides which of a block's ports are marked, by name.
    using FPortMarks = std::function<QStringList(const CBlockItem &block)>;
    // New marks, none for null: each block decides its own when it is next drawn or asked, and
    // what the views show near enough to see them is drawn again. A diagram of thousands of
    // blocks shows a few, and marks only those.
    void setPortMarks(const FPortMarks &marks);
    QStringList getPortMarks(const CBlockItem &block) const;
    // Counts the changes of the marks, by which a block knows that its own are stale.
    int getPortMarksVersion() const { return m_portMarksVersion; }

Q_SIGNALS:
    void signalBlockDropped(const QString &blockType, const QPointF &position);
    void signalBlocksMoved(const QHash<int, QPointF> &oldPositions,
                           const QHash<int, QPointF> &newPositions);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // Tooltips of wires, blocks and ports are made when they are asked for, from the labels as
    // they are then.
    void helpEvent(QGraphicsSceneHelpEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void raisePressed(bool raised);
    void removeAllItems();
    // Takes the items of others off the canvas and returns them.
    QList<QGraphicsItem *> takeOthersItems();
    void addBlockItem(int id);
    void removeBlockItem(int id);
    void moveBlockItem(int id);
    void addWireItem(const CWire &wire);
    void removeWireItem(const CWire &wire);
    void dropItem(QGraphicsItem *item);
    void emptyBin();
    QGraphicsItem *createBin();
    void placeWiresOf(int id);
    void placeWire(CWireItem *item, const CWire &wire) const;
    // *color, when given, gets the port's colour when the block has the port.
    QPointF getEndPoint(const CWire::SEnd &end, bool output, QColor *color) const;
    void growToItems(const QList<QRectF> &changed);
    void refreshBlockItem(int id, const CBlockChange &change);
    // Blocks that grew over others are marked until they are clear of them, looked at again
    // once per turn of the event loop after blocks change or move.
    void scheduleOverlapCheck();
    void checkOverlaps();
    bool overlapsOthers(const CBlockItem *item) const;
    bool acceptBlockType(QGraphicsSceneDragDropEvent *event) const;

    CDiagram *m_diagram;
    CItemCache m_itemCache;
    CItemLayer m_wireLayer;
    CItemLayer m_blockLayer;
    QHash<int, CBlockItem *> m_blockItems;
    QHash<CWire::SPortKey, CWireItem *> m_wireItems;
    QHash<int, QPointF> m_pressPositions;
    FPortMarks m_portMarks;
    int m_portMarksVersion = 0;
    QSet<int> m_overlapping;
    bool m_overlapCheckPending;
    // Items taken off the diagram, hidden until they are deleted.
    QGraphicsItem *m_bin;
    bool m_binEmptying = false;
    QGraphicsItem *m_gestureItem = nullptr;
};

#endif // CDIAGRAMSCENE_H
