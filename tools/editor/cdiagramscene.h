#ifndef CDIAGRAMSCENE_H
#define CDIAGRAMSCENE_H

#include <QtCore/QHash>
#include <QtWidgets/QGraphicsScene>

class CBlockItem;
class CWireModel;

// The canvas with the diagram's wires. It takes block types dropped from the palette and reports
// blocks the user moved; what happens then is up to the window, which keeps the undo history.
class CDiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CDiagramScene(QObject *parent = nullptr);

    static QString getBlockTypeMimeType();

    CWireModel *getWireModel() const { return m_wires; }

    QList<CBlockItem *> getBlockItems() const;
    QList<CBlockItem *> getSelectedBlockItems() const;
    // A place inside area where a block of size keeps clear of the others; when area is full,
    // the first place below them all.
    QPointF getFreePosition(const QRectF &area, const QSizeF &size) const;

Q_SIGNALS:
    void signalBlockDropped(const QString &blockType, const QPointF &position);
    void signalBlocksMoved(const QHash<CBlockItem *, QPointF> &oldPositions);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void growToItems();
    bool acceptBlockType(QGraphicsSceneDragDropEvent *event) const;

    CWireModel *m_wires;
    QHash<CBlockItem *, QPointF> m_pressPositions;
};

#endif // CDIAGRAMSCENE_H
