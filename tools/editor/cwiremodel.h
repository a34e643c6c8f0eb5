#ifndef CWIREMODEL_H
#define CWIREMODEL_H

#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QVector>

class CBlock;
class CBlockItem;
class CPortItem;
class CWireItem;
class QGraphicsScene;

// The wires of a diagram, drawn on its canvas. It follows the notifications of every block a
// wire touches, so that no wire outlives the port it was made for:
// - signalPortRemoved(id): the port is about to be retyped; its wires go.
// - signalPortSizeChanged, signalPortChanged: the ports are read again; wires whose port is
//   gone, or whose ends no longer carry one data type, go; the others stay and take note of
//   their ports' identifiers.
// A block of a type that cannot be made has no ports to read; its wires are kept by name.
class CWireModel : public QObject
{
    Q_OBJECT

public:
    // A port as the canvas shows it, valid until its block rebuilds its ports.
    struct SPort
    {
        CBlockItem *block;
        const CPortItem *port;
    };

    // The canvas owns the wires' items.
    explicit CWireModel(QGraphicsScene *scene, QObject *parent = nullptr);

    // The wires of the diagram the block is placed in, or null.
    static CWireModel *findFor(CBlock *block);

    QVector<CWire> getWires() const;
    QVector<CWire> getWiresOf(const QList<CBlockItem *> &blocks) const;
    QVector<CWire> getSelectedWires() const;
    CWireItem *findWireItem(const CWire &wire) const;

    // The wire from the one port to the other, output first; false with *reason when the
    // ports may not be joined.
    bool checkWire(const SPort &start, const SPort &end, CWire *wire, QString *reason) const;
    // False with *reason when a port of the wire is missing or the ends differ in type.
    static bool checkPorts(const CWire &wire, QString *reason);
    // Why a wire into the input is refused while it has one.
    static QString getOccupiedReason(const CWire::SEnd &input);

    // Wires whose ports are missing are left out.
    void addWires(const QVector<CWire> &wires);
    void removeWires(const QVector<CWire> &wires);
    void clear();

    // From now on, the wires the blocks' notifications remove are kept for takeRecorded(), so
    // that the edit that caused them can bring them back on undo.
    void startRecording();
    QVector<CWire> takeRecorded();

private:
    void watch(CBlockItem *block);
    // Slots of the blocks' notifications; the sender is the block.
    void dropPort(const QString &uuid);
    void rereadPorts();
    void placeWiresOfSender();
    void drop(const QVector<CWireItem *> &items);
    void place(CWireItem *item) const;

    QGraphicsScene *m_scene;
    QVector<CWireItem *> m_items;
    bool m_recording;
    QVector<CWire> m_recorded;
};

#endif // CWIREMODEL_H
