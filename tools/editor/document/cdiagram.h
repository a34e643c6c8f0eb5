#ifndef CDIAGRAM_H
#define CDIAGRAM_H

#include "cblockchange.h"
#include "cblocknumbers.h"
#include "crawjson.h"
#include "cwire.h"
#include "cwirerefusal.h"

#include <cblock.h>
#include <cport.h>

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

class CWireRecording;
class QUndoStack;

// The document: the blocks, each under an id that never repeats within it, with their type,
// position and values; the wires between their ports; the undo history. The canvas, the panel
// and the undo steps know blocks by id and look them up when they act; what changes is told
// through the signals. Of the undo history only QUndoStack is used, no widget. What a file held
// is the file's (CDocumentFile); what the user reads is the editor's words (CDiagramWords).
//
// A block taken off the diagram (a deletion that can be undone, a placement that was) is kept
// off it under its id until the step that could bring it back is gone, and then discarded.
//
// The document follows the notifications of every block, so that no wire outlives the port it
// was made for:
// - signalPortRemoved(id): the port is about to be retyped; its wires go.
// - signalPortSizeChanged, signalPortChanged: the ports are read again; wires whose port is
//   gone, or whose ends no longer carry one data type, go; the others stay and take note of
//   their ports' identifiers.
// A block of a type that cannot be made has no ports to read; its wires are kept by name.
// Wires are indexed by their input and by block: one wire or one block costs the same however
// large the diagram is.
class CDiagram : public QObject
{
    Q_OBJECT

public:
    // A port as a view shows it, to be checked as the end of a new wire.
    struct SPortRef
    {
        CWire::SEnd end;
        bool output;
        EPortDataType dataType;
    };

    // What an edit of a block's values is doing, for whoever follows what the block answers.
    enum EEditKind { EditDo, EditUndo, EditRedo };

    // Makes a block of a type, or describes why it cannot.
    typedef std::function<CBlock *(const QString &blockType, QString *error)> FBlockFactory;

    // Blocks made for the diagram to take (read from a file, pasted), by their place, null where
    // there is none, each with its position and the keys of its record that the editor does not
    // use, and the wires between them, naming blocks by place. The blocks are the contents'
    // until a diagram takes them.
    struct SContents
    {
        std::vector<std::unique_ptr<CBlock>> blocks;
        QVector<QPointF> positions;
        QVector<CRawJson> records;
        QVector<CWire> wires;
    };

    explicit CDiagram(const FBlockFactory &factory, QObject *parent = nullptr);
    ~CDiagram() override;

    // The display name a host shows for a block.
    static QString getBlockTitle(CBlock *block);

    // Blocks. A new block is off the diagram until it is placed.
    int createBlock(const QString &blockType, const QPointF &position, QString *error);
    // record: the keys of the block's file record that the editor does not use.
    int addBlock(CBlock *block, const QPointF &position, const CRawJson &record = CRawJson());
    // The blocks of contents, under new ids by their place (-1 where contents has none), and
    // their wires, named by those ids.
    QVector<int> addContents(SContents &&contents, QVector<CWire> *wires);
    void placeBlocks(const QVector<int> &ids);
    // Takes the blocks off with their wires, which it returns.
    QVector<CWire> removeBlocks(const QVector<int> &ids);
    // Deletes the blocks of these that are off the diagram.
    void discardBlocks(const QVector<int> &ids);
    bool isPlaced(int id) const { return m_placed.contains(id); }
    // Placed or off the diagram; null when the id names none.
    CBlock *getBlock(int id) const;
    // Sends the block's pending change now, as signalBlockChanged; false when there was none.
    bool flushChange(int id);
    QString getBlockTitle(int id) const;
    // Among the blocks of its type, for the block's life in the diagram; 0 for no block.
    int getBlockNumber(int id) const { return m_numbers.getNumber(id); }
    const CBlockNumbers &getBlockNumbers() const { return m_numbers; }
    QPointF getPosition(int id) const;
    CRawJson getRecord(int id) const;
    void setPosition(int id, const QPointF &position);
    // The placed blocks, in the order they were made, which is the file's.
    QVector<int> getBlockIds() const { return m_placed.keys().toVector(); }
    int getBlockCount() const { return m_placed.size(); }

    // Wires, ordered by their input.
    QVector<CWire> getWires() const;
    QVector<CWire> getWiresOf(const QVector<int> &ids) const;
    bool hasWire(const CWire &wire) const;
    // The wire into the input, if it has one.
    bool findWireInto(const CWire::SPortKey &input, CWire *wire) const;
    // The wire from the one port to the other, output first; false, with *refusal unless it is
    // null, when the ports may not be joined. An input that has a wire may take another in its
    // place.
    bool checkWire(const SPortRef &start, const SPortRef &end, CWire *wire,
                   SWireRefusal *refusal) const;
    // False with *refusal when a port of the wire is missing on its block or the ends differ in
    // type; otherwise *current, when given, gets the wire with its ports' identifiers as they
    // are.
    static bool checkPorts(const CWire &wire, CBlock *from, CBlock *to, SWireRefusal *refusal,
                           CWire *current = nullptr);
    // Wires whose blocks are not placed or whose ports are missing are left out.
    void addWires(const QVector<CWire> &wires);
    void removeWires(const QVector<CWire> &wires);

    // Said just before an edit writes the block: edit as "OutputNum=2", written the names of the
    // properties the host writes in it.
    void announceEdit(int id, EEditKind kind, const QString &edit, const QStringList &written);

    QUndoStack *getUndoStack() const { return m_undoStack; }
    // An empty diagram with no history.
    void clear();
    // The diagram becomes the contents, with no history; the wires were checked against these
    // very blocks as they were made, one per input.
    // numbers: for blocks made anew, as CBlockNumbers::getTakenOver() gives them.
    void replaceContents(SContents &&contents, const CBlockNumbers &numbers = CBlockNumbers());
    FBlockFactory getFactory() const { return m_factory; }

Q_SIGNALS:
    // Every block and wire is about to go: each block with its signal following this one, the
    // wires with this one alone. A view drops all it shows at once.
    void signalClearing();
    void signalBlockPlaced(int id);
    // Before the block leaves; its wires have gone already.
    void signalBlockRemoved(int id);
    void signalBlockMoved(int id);
    void signalWireAdded(const CWire &wire);
    void signalWireRemoved(const CWire &wire);
    // A placed block's signalErrorDisplay.
    void signalBlockMessage(int id, const QString &message);
    // What the block's notifications said during one edit, once the edit is over, so that
    // whatever shows the block refreshes once per edit.
    void signalBlockChanged(int id, const CBlockChange &change);
    void signalEditStarting(int id, CDiagram::EEditKind kind, const QString &edit,
                            const QStringList &written);

private:
    friend class CWireRecording;

    struct SBlock
    {
        CBlock *block;
        QPointF position;
        CRawJson record;
    };

    const SBlock *findEntry(int id) const;
    void addRecording(CWireRecording *recording) { m_recordings.append(recording); }
    void removeRecording(CWireRecording *recording) { m_recordings.removeOne(recording); }
    void removeAll();
    // The block's pending change, sent from the event loop unless flushed first.
    CBlockChange &noteChange(int id);
    void flushChanges();
    // Slots of the blocks' notifications.
    void dropPort(int id, const QString &uuid);
    void rereadPorts(int id);
    void insertWire(const CWire &wire);
    void eraseWire(const CWire::SPortKey &input);
    void dropWires(const QVector<CWire> &wires);

    FBlockFactory m_factory;
    QUndoStack *m_undoStack;
    int m_nextId;
    QMap<int, SBlock> m_placed;
    QHash<int, SBlock> m_off;
    CBlockNumbers m_numbers;
    // The blocks' changes not yet sent, by id.
    QMap<int, CBlockChange> m_changes;
    QHash<CWire::SPortKey, CWire> m_wires;
    QHash<int, QSet<CWire::SPortKey>> m_wiresOfBlock;
    QVector<CWireRecording *> m_recordings;
};

#endif // CDIAGRAM_H
