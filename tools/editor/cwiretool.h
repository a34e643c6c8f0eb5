#ifndef CWIRETOOL_H
#define CWIRETOOL_H

#include "cportitem.h"
#include "cwire.h"
#include "cwiremodel.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>

class CDiagramScene;
class CWireItem;
class QGraphicsSceneMouseEvent;

// Drags wires on the canvas: pressed on a port's marker, the mouse draws a wire out of it
// instead of moving the block, the ports that would take the wire are ringed, and released
// on one of them it asks for the wire. Released on a port that refuses, it says why.
class CWireTool : public QObject
{
    Q_OBJECT

public:
    explicit CWireTool(CDiagramScene *scene, QObject *parent = nullptr);
    ~CWireTool() override;

Q_SIGNALS:
    void signalWireRequested(const CWire &wire);
    void signalWireRefused(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool press(QGraphicsSceneMouseEvent *event);
    void move(const QPointF &position);
    void release(const QPointF &position);
    static QPointF getScenePosition(const CWireModel::SPort &port);
    // The port whose marker is under the point of the canvas.
    CWireModel::SPort findPort(const QPointF &position) const;
    CWireModel::SPort findStart() const;
    void showAcceptingPorts(bool show);

    CDiagramScene *m_scene;
    // The port the drag started at, by block and name: the block may rebuild its ports.
    CWire::SEnd m_start;
    CPortItem::ESide m_startSide;
    CWireItem *m_preview;
};

#endif // CWIRETOOL_H
