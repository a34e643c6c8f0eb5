#ifndef CDIAGRAM_H
#define CDIAGRAM_H

#include "cblockchange.h"
#include "cdiagramfile.h"
#include "cwire.h"

#include <cport.h>

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class CBlock;
class QUndoStack;

// The document: the blocks, each under an id that never repeats within it, with their type,
// position and values; the wires between their ports; the undo history; the file it was opened
// from or saved to, and what that file held that saving would drop. The canvas, the panel and
// the undo steps know blocks by id and look them up when they act; what changes is told through
// the signals. Of the undo history only QUndoStack is used, no widget.
//
// A block taken off the diagram (a deletion that can be undone, a placement that was) is kept
// off it under its id until the step that could bring it back is gone, and then discarded.
//
// The document follows the notifications of every block that has wires, so that no wire
// outlives the port it was made for:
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

    explicit CDiagram(const CDiagramFile::FBlockFactory &factory, QObject *parent = nullptr);
    ~CDiagram() override;

    // The display name a host shows for a block.
    static QString getBlockTitle(CBlock *block);
    // The display name, then the type name the files and plug-ins know the block by.
    static QString getBlockToolTip(CBlock *block);

    // Blocks. A new block is off the diagram until it is placed.
    int createBlock(const QString &blockType, const QPointF &position, QString *error);
    // record: the keys of the block's file record that the editor does not use.
    int addBlock(CBlock *block, const QPointF &position, const CRawJson &record = CRawJson());
    // The blocks of contents, under new ids by their place (-1 where contents has none), and
    // their wires, named by those ids.
    QVector<int> addContents(const CDiagramFile::SContents &contents, QVector<CWire> *wires);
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
    // The wire from the one port to the other, output first; false, with *reason unless reason
    // is null, when the ports may not be joined. An input that has a wire may take another in
    // its place.
    bool checkWire(const SPortRef &start, const SPortRef &end, CWire *wire, QString *reason) const;
    // False with *reason when a port of the wire is missing on its block or the ends differ in
    // type; otherwise *current, when given, gets the wire with its ports' identifiers as they
    // are.
    static bool checkPorts(const CWire &wire, CBlock *from, CBlock *to, QString *reason,
                           CWire *current = nullptr);
    // Why a wire into the input, "告警通知.I1", is refused while it has one.
    static QString getOccupiedReason(const QString &input);
    // Wires whose blocks are not placed or whose ports are missing are left out.
    void addWires(const QVector<CWire> &wires);
    void removeWires(const QVector<CWire> &wires);
    // "告警拆分 #2 优先级ID → 告警通知 #1 标识"
    QString describeWire(const CWire &wire) const;
    // "告警拆分 #2 优先级ID"
    QString describeEnd(const CWire::SEnd &end) const;
    // What a user is told of wires an edit removed: "已移除连线 告警拆分.O2 → 告警通知.I1".
    QString describeRemoved(const QVector<CWire> &wires) const;

    // Said just before an edit writes the block: edit as "OutputNum=2", written the names of the
    // properties the host writes in it.
    void announceEdit(int id, EEditKind kind, const QString &edit, const QStringList &written);

    // From now on, the wires the blocks' notifications remove are kept for takeRecorded(), so
    // that the edit that caused them can bring them back on undo.
    void startRecording();
    QVector<CWire> takeRecorded();

    // The document.
    QUndoStack *getUndoStack() const { return m_undoStack; }
    QString getFileName() const { return m_fileName; }
    QStringList getLosses() const { return m_losses; }
    // What the file held beside its blocks and wires.
    CDiagramFile::SRecord getFileRecord() const { return m_fileRecord; }
    // What the file was when the diagram was opened from it or last saved to it.
    CFileStamp getFileStamp() const { return m_fileStamp; }
    // Changed since it was opened or saved, or opened with things that saving drops.
    bool isModified() const;
    // An empty diagram without a file.
    void clear();
    // Replaces the diagram by what can be read of the file, as CDiagramFile::open says; a
    // failed or cancelled open leaves it as it was.
    bool open(const QString &fileName, QStringList *problems, QString *error,
              const CDiagramFile::FProgress &progress = CDiagramFile::FProgress());
    bool save(const QString &fileName, QString *error,
              CDiagramFile::EChanged changed = CDiagramFile::RefuseChanged);
    // Makes every block anew from what a save would write, as an open makes them, once
    // whileEmpty has run with no block left (the plug-ins are loaded again there). The file
    // name, what the file held beside its blocks and whether the diagram counts as modified
    // stay; the undo history goes. False with *error and nothing changed when the diagram
    // cannot be kept so; *problems gets what did not come back as it was.
    bool rebuild(const std::function<void()> &whileEmpty, QStringList *problems, QString *error);
    CDiagramFile::FBlockFactory getFactory() const { return m_factory; }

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
    // The file name, the losses or the modified state changed.
    void signalDocumentChanged();
    // A placed block's signalErrorDisplay.
    void signalBlockMessage(int id, const QString &message);
    // What the block's notifications said during one edit, once the edit is over, so that
    // whatever shows the block refreshes once per edit.
    void signalBlockChanged(int id, const CBlockChange &change);
    void signalEditStarting(int id, CDiagram::EEditKind kind, const QString &edit,
                            const QStringList &written);

private:
    struct SBlock
    {
        CBlock *block;
        QPointF position;
        CRawJson record;
    };

    const SBlock *findEntry(int id) const;
    // The blocks and wires of contents become the diagram's.
    void takeContents(const CDiagramFile::SContents &contents);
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

    CDiagramFile::FBlockFactory m_factory;
    QUndoStack *m_undoStack;
    int m_nextId;
    QMap<int, SBlock> m_placed;
    QHash<int, SBlock> m_off;
    // The blocks' changes not yet sent, by id.
    QMap<int, CBlockChange> m_changes;
    QHash<CWire::SPortKey, CWire> m_wires;
    QHash<int, QSet<CWire::SPortKey>> m_wiresOfBlock;
    bool m_recording;
    QVector<CWire> m_recorded;
    // How the wires removed since recording started were named while they were there.
    QHash<CWire::SPortKey, QString> m_removedNames;
    QString m_fileName;
    QStringList m_losses;
    CDiagramFile::SRecord m_fileRecord;
    CFileStamp m_fileStamp;
};

#endif // CDIAGRAM_H
