#ifndef CBLOCKITEM_H
#define CBLOCKITEM_H

#include "cdrawnport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsItem>

#include <functional>
#include <vector>

class CBlock;
class CBlockChange;
class CItemCache;
class CPortInfo;
class CWarningBadge;

// A block of the diagram as the canvas shows it, under the block's id. It refreshes once per
// change the diagram reports for the block: its ports are rebuilt when they changed, and its badge
// shows the configuration check. It draws its icon, title and ports itself, measured through
// the canvas's cache. The diagram owns the block. A plain item, not a QObject: a canvas of
// thousands of blocks would hold an object and a connection for each.
class CBlockItem : public QGraphicsItem
{
    Q_DECLARE_TR_FUNCTIONS(CBlockItem)

public:
    enum { Type = UserType + 1 };
    // Called when the port markers moved in the scene: laid out again after a refresh, or the
    // block moved, dragged or told to; the wires go there.
    using FPortsMoved = std::function<void()>;

    // number: the block's among those of its type, drawn beside the title; 0 for none.
    CBlockItem(int id, CBlock *block, int number, CItemCache *cache,
               const FPortsMoved &portsMoved = FPortsMoved());

    int getId() const { return m_id; }
    CBlock *getBlock() const { return m_block; }
    QString getTitle() const { return m_title; }
    int getNumber() const { return m_number; }
    void refresh(const CBlockChange &change);
    // Valid until the ports are rebuilt.
    const std::vector<CDrawnPort> &getDrawnPorts() const { return m_ports; }
    const CDrawnPort *findDrawnPort(CDrawnPort::ESide side, const QString &name) const;
    // The port of that name on either side, inputs first.
    const CDrawnPort *findDrawnPort(const QString &name) const;
    // The port whose marker or label is at the point, in this item's coordinates.
    const CDrawnPort *findPortAt(const QPointF &point) const;
    // Null until the block first reports a problem: most blocks never do.
    CWarningBadge *getBadge() const { return m_badge; }
    // Whether the canvas marks the port, as one that would take the wire being dragged.
    bool isPortHighlighted(const QString &name) const;
    // Marked, and drawn above the others while selected, so that ports under a neighbour can
    // still be seen and wired.
    void setOverlapping(bool overlapping);
    bool isOverlapping() const { return m_overlapping; }
    // Dragged blocks are drawn above all others.
    void setRaised(bool raised);
    // The port's tooltip at the point, in this item's coordinates, or the block's. Made when
    // asked for: a diagram of thousands of blocks would hold a text for each.
    QString getToolTipAt(const QPointF &point) const;

    // The block's body without what stands out of it, in its own coordinates.
    QRectF getBody() const { return QRectF(QPointF(0, 0), m_size); }
    // The colour of the body far out, where it is drawn alone.
    static QColor getFarColor(bool selected);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void rebuildPorts();
    void addDrawnPorts(CDrawnPort::ESide side, const QVector<CPortInfo> &ports);
    void layoutItems();
    void notifyPortsMoved();
    qreal getLabelWidth(CDrawnPort::ESide side) const;
    void updateCheck();
    void placeBadge();
    const QStringList &getHighlightedPorts() const;
    void updateStacking();

    int m_id;
    CBlock *m_block;
    CItemCache *m_cache;
    FPortsMoved m_portsMoved;
    QPixmap m_icon;
    QString m_title;
    QRectF m_titleRect;
    int m_number;
    QRectF m_numberRect;
    CWarningBadge *m_badge;
    std::vector<CDrawnPort> m_ports;
    // The canvas's marks as they were when last asked for, and the version they are of.
    mutable QStringList m_highlightedPorts;
    mutable int m_marksVersion;
    QSizeF m_size;
    QRectF m_bounds;
    qreal m_headerHeight;
    bool m_overlapping;
    bool m_raised;
};

#endif // CBLOCKITEM_H
