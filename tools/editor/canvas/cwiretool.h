#ifndef CWIRETOOL_H
#define CWIRETOOL_H

#include "cdiagram.h"
#include "cdrawnport.h"
#include "cwire.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>

class CBlockItem;
class CDiagramScene;
class CWireItem;
class QGraphicsSceneMouseEvent;

// Drags wires on the canvas: pressed on a port's marker, the mouse draws a wire out of it
// instead of moving the block, the ports that would take the wire are ringed, and released
// on one of them it asks for the wire, in place of the one the input has. Pressed on an input
// that has a wire, it takes that wire's end along: released on another input the wire goes
// there, on no port the wire goes. Released on a port that refuses, it says why and nothing
// changes; Escape drops what is dragged.
class CWireTool : public QObject
{
    Q_OBJECT

public:
    explicit CWireTool(CDiagramScene *scene, QObject *parent = nullptr);
    ~CWireTool() override;

    // Whether a wire, or the end of one, is being dragged.
    bool isDragging() const { return m_preview; }
    bool isDraggingEnd() const { return m_preview && m_moving; }
    // Whether the wire being dragged starts at the block or leaves one of its inputs.
    bool isDraggedFrom(int id) const;
    // Drops the wire being dragged, if any: nothing is made, and a wire whose end was taken
    // along stays where it was.
    void cancel();
    // Asks for the wire in place of the one its input has, as a drop there does.
    void requestWire(const CWire &wire) { request(wire, false); }

Q_SIGNALS:
    // One step: the removed wires go, then the added ones are drawn.
    void signalWiresRequested(const QVector<CWire> &removed, const QVector<CWire> &added);
    void signalWireRefused(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A port as the canvas shows it, valid until its block rebuilds its ports.
    struct SPort
    {
        CBlockItem *block;
        const CDrawnPort *port;
    };

    bool press(QGraphicsSceneMouseEvent *event);
    void move(const QPointF &position);
    void release(const QPointF &position);
    static QPointF getScenePosition(const SPort &port);
    // The port whose marker is under the point of the canvas.
    SPort findPort(const QPointF &position) const;
    SPort findStart() const;
    void showAcceptingPorts(bool show);
    static CDiagram::SPortRef getReference(const SPort &port);
    bool checkWire(const SPort &start, const SPort &end, CWire *wire,
                   SWireRefusal *refusal) const;
    void request(const CWire &wire, bool moving);
    void showMoved(bool shown) const;

    CDiagramScene *m_scene;
    // The port the drag started at, by block id and name: the block may rebuild its ports or
    // leave the canvas.
    CWire::SEnd m_start;
    CDrawnPort::ESide m_startSide;
    // Ours, and on the canvas while a wire is dragged.
    CWireItem *m_preview;
    // The wire whose input end is dragged, if one is.
    bool m_moving;
    CWire m_moved;
};

#endif // CWIRETOOL_H
