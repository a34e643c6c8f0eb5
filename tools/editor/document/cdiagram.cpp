/*
 * Holds a diagram's blocks and wires and keeps the wires fitting while blocks change their ports.
 * A block starts in m_off, moves to m_placed and back as it is placed and removed, and is deleted
 * by discardBlocks(). Wires are stored by the input they enter, and m_wiresOfBlock lists those
 * input keys for the blocks at both ends. A block's notifications act twice: wires are dropped or
 * refreshed at once, while a summary collects in m_changes and goes out later.
 */
#include "cdiagram.h"

#include "cunknownblock.h"
#include "cwirerecording.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <utility>

namespace {

// The checks below accept any port name on a placeholder and compare no types with it, so wires to
// it are kept.
bool isPlaceholder(CBlock *block)
{
    return qobject_cast<const CUnknownBlock *>(block);
}

// Why a wire from output of from to input of to is refused when its ports are not both found.
SWireRefusal::EReason findMissingEnd(CBlock *from, const QString &output, bool hasOutput,
                                     CBlock *to, const QString &input)
{
    // A port of the other side is named as such: a wire between two outputs, or two inputs.
    CPortInfo port;
    // The flag true searches outputs. If the wire's input name turns up among the outputs of to,
    // both ends are outputs.
    if (hasOutput && CPortInfo::findPort(to, true, input, &port))
        return SWireRefusal::BothOutputs;
    // The mirrored case also needs the input end to exist; otherwise the missing output is the
    // reason given.
    if (!hasOutput && CPortInfo::findPort(from, false, output, &port)
        && (isPlaceholder(to) || CPortInfo::findPort(to, false, input, &port)))
        return SWireRefusal::BothInputs;
    return hasOutput ? SWireRefusal::NoInput : SWireRefusal::NoOutput;
}

} // namespace

CDiagram::CDiagram(const FBlockFactory &factory, QObject *parent)
    : QObject(parent)
    , m_factory(factory)
    , m_undoStack(new QUndoStack(this))
    , m_nextId(0)
{
}

// The steps go first: they discard the blocks they kept off the diagram.
CDiagram::~CDiagram()
{
    m_undoStack->clear();
    removeAll();
    m_numbers.clear();
}

QString CDiagram::getBlockTitle(CBlock *block)
{
    // The host shows the name the block stored when it was made.
    const QVariant showName = block->property("_ShowName");
    // Only an unset property falls back to the block's own name; a stored empty text is valid and
    // is shown.
    return showName.isValid() ? showName.toString() : block->getBlockShowName();
}

int CDiagram::createBlock(const QString &blockType, const QPointF &position, QString *error)
{
    CBlock *block = m_factory(blockType, error);
    // The new block is still off the diagram; the caller places it with placeBlocks(). Without a
    // block the result is -1.
    return block ? addBlock(block, position) : -1;
}

int CDiagram::addBlock(CBlock *block, const QPointF &position, const CRawJson &record)
{
    // Ids only count up, and clear() does not reset them, so an id kept from earlier never names a
    // newer block.
    const int id = m_nextId++;
    block->setParent(this);
    m_off.insert(id, SBlock{block, position, record});
    m_numbers.addBlock(id, block->getBlockType());
    // The change names a removed port before its wires go, while the port still has its name.
    connect(block, &CBlock::signalPortRemoved, this, [this, id, block](const QString &uuid) {
        noteChange(id).addRemovedPort(uuid, CPortInfo::findPortName(block, uuid));
        dropPort(id, uuid);
    });
    connect(block, &CBlock::signalPortSizeChanged, this, [this, id] {
        noteChange(id).setPortCountChanged();
        rereadPorts(id);
    });
    connect(block, &CBlock::signalPortChanged, this, [this, id] {
        noteChange(id).setPortsChanged();
        rereadPorts(id);
    });
    // Nothing is recorded in the change, but creating its entry is what makes signalBlockChanged
    // go out for an edit of values alone.
    connect(block, &CBlock::signalDynamicPropertyChanged, this, [this, id] { noteChange(id); });
    connect(block, &CBlock::signalErrorDisplay, this, [this, id](const QString &message) {
        // Messages from a block that is off the diagram are swallowed.
        if (isPlaced(id))
            emit signalBlockMessage(id, message);
    });
    return id;
}

// Wires arrive naming blocks by position in contents and leave naming them by id. With resulting
// ids {7, -1, 8}, a wire from 0 to 2 becomes one from 7 to 8. The -1 keeps the later positions in
// step where a block is absent.
QVector<int> CDiagram::addContents(SContents &&contents, QVector<CWire> *wires)
{
    QVector<int> ids;
    for (int i = 0; i < int(contents.blocks.size()); ++i) {
        // Ownership leaves contents here; addBlock() then makes the diagram the block's parent.
        CBlock *block = contents.blocks[i].release();
        ids.append(block ? addBlock(block, contents.positions.at(i), contents.records.value(i))
                         : -1);
    }
    wires->reserve(wires->size() + contents.wires.size());
    for (CWire wire : contents.wires) {
        // A position outside the list also becomes -1, which no block has.
        wire.setBlocks(ids.value(wire.getFrom().block, -1), ids.value(wire.getTo().block, -1));
        wires->append(std::move(wire));
    }
    return ids;
}

void CDiagram::placeBlocks(const QVector<int> &ids)
{
    for (int id : ids) {
        // Skips blocks already placed and the -1 entries that addContents() returns.
        if (!m_off.contains(id))
            continue;
        m_placed.insert(id, m_off.take(id));
        emit signalBlockPlaced(id);
    }
}

// Returns the wires it took off, so that a caller can give them to addWires() once the blocks are
// placed again.
QVector<CWire> CDiagram::removeBlocks(const QVector<int> &ids)
{
    // The wires come off before their blocks.
    const QVector<CWire> wires = getWiresOf(ids);
    removeWires(wires);
    for (int id : ids) {
        if (!m_placed.contains(id))
            continue;
        // Sent while the block is still in m_placed, so receivers can still look it up as a placed
        // one.
        emit signalBlockRemoved(id);
        m_off.insert(id, m_placed.take(id));
    }
    return wires;
}

// Meant for blocks already taken off: the block is sought in m_off alone, while its pending change
// and number go for any id.
void CDiagram::discardBlocks(const QVector<int> &ids)
{
    for (int id : ids) {
        const SBlock entry = m_off.take(id);
        // Otherwise a later flushChanges() would announce a block that has been deleted.
        m_changes.remove(id);
        m_numbers.removeBlock(id);
        delete entry.block;
    }
}

// The pointer leads into the table itself, so it must not be kept across a change to m_placed or
// m_off.
const CDiagram::SBlock *CDiagram::findEntry(int id) const
{
    const auto placed = m_placed.constFind(id);
    if (placed != m_placed.constEnd())
        return &placed.value();
    const auto off = m_off.constFind(id);
    return off != m_off.constEnd() ? &off.value() : nullptr;
}

CBlock *CDiagram::getBlock(int id) const
{
    const SBlock *entry = findEntry(id);
    return entry ? entry->block : nullptr;
}

CBlockChange &CDiagram::noteChange(int id)
{
    // A block may store what it reports only after it has notified (a new port count, for
    // one), so the changes go out from the event loop, or earlier through flushChange() by
    // whoever knows the edit has ended.
    if (m_changes.isEmpty())
        QTimer::singleShot(0, this, &CDiagram::flushChanges);
    // Later notifications before the flush join the same entry, so three from one block go out as
    // one signal. Callers use the reference at once, before the table can change.
    return m_changes[id];
}

bool CDiagram::flushChange(int id)
{
    const auto pending = m_changes.find(id);
    if (pending == m_changes.end())
        return false;
    // Copied and erased before the signal, so that a notification sent by a receiver opens a new
    // entry instead of being lost.
    const CBlockChange change = pending.value();
    m_changes.erase(pending);
    emit signalBlockChanged(id, change);
    return true;
}

// Finds nothing to send if flushChange() took the last entry before the timer fired.
void CDiagram::flushChanges()
{
    // Taken first: a view that refreshes may make its block notify again.
    const QMap<int, CBlockChange> changes = std::exchange(m_changes, {});
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        emit signalBlockChanged(it.key(), it.value());
}

QString CDiagram::getBlockTitle(int id) const
{
    CBlock *block = getBlock(id);
    return block ? getBlockTitle(block) : QString();
}

QPointF CDiagram::getPosition(int id) const
{
    const SBlock *entry = findEntry(id);
    return entry ? entry->position : QPointF();
}

CRawJson CDiagram::getRecord(int id) const
{
    const SBlock *entry = findEntry(id);
    return entry ? entry->record : CRawJson();
}

void CDiagram::setPosition(int id, const QPointF &position)
{
    auto placed = m_placed.find(id);
    // Only a placed block's move is announced; one that is off just keeps the position for when it
    // is placed.
    if (placed != m_placed.end()) {
        placed->position = position;
        emit signalBlockMoved(id);
    } else if (m_off.contains(id)) {
        m_off[id].position = position;
    }
}

QVector<CWire> CDiagram::getWires() const
{
    // The table's own order is not fixed, so sorting the keys gives the same list for the same
    // wires.
    QList<CWire::SPortKey> inputs = m_wires.keys();
    std::sort(inputs.begin(), inputs.end());
    QVector<CWire> wires;
    wires.reserve(inputs.size());
    for (const CWire::SPortKey &input : inputs)
        wires.append(m_wires.value(input));
    return wires;
}

QVector<CWire> CDiagram::getWiresOf(const QVector<int> &ids) const
{
    // A wire between two of the blocks is listed under both; the set keeps it from being returned
    // twice.
    QSet<CWire::SPortKey> inputs;
    for (int id : ids)
        inputs.unite(m_wiresOfBlock.value(id));
    QList<CWire::SPortKey> sorted = inputs.values();
    std::sort(sorted.begin(), sorted.end());
    QVector<CWire> wires;
    for (const CWire::SPortKey &input : sorted)
        wires.append(m_wires.value(input));
    return wires;
}

bool CDiagram::hasWire(const CWire &wire) const
{
    // The input alone is not enough: another wire may have taken it since.
    const auto found = m_wires.constFind(wire.getInputKey());
    return found != m_wires.constEnd() && found.value() == wire;
}

bool CDiagram::findWireInto(const CWire::SPortKey &input, CWire *wire) const
{
    const auto found = m_wires.constFind(input);
    if (found == m_wires.constEnd())
        return false;
    *wire = found.value();
    return true;
}

// Takes the ends in either order: dragged from an input to an output, they are swapped so that the
// wire runs from the output. Whether the input is already taken is not examined here.
bool CDiagram::checkWire(const SPortRef &start, const SPortRef &end, CWire *wire,
                         SWireRefusal *refusal) const
{
    const auto refuse = [refusal](SWireRefusal::EReason reason, const SPortRef &from,
                                  const SPortRef &to) {
        if (refusal)
            *refusal = SWireRefusal{reason, from.end, to.end, from.dataType, to.dataType};
        return false;
    };
    if (start.output == end.output) {
        return refuse(start.output ? SWireRefusal::BothOutputs : SWireRefusal::BothInputs, start,
                      end);
    }
    const SPortRef &output = start.output ? start : end;
    const SPortRef &input = start.output ? end : start;
    if (output.dataType != input.dataType)
        return refuse(SWireRefusal::TypesDiffer, output, input);
    *wire = CWire(output.end, input.end);
    return true;
}

// Tests a wire against the ports the two blocks have now. On success *current, when asked for, is
// the same wire rebuilt with the ports' present identifiers; on refusal it is left alone.
bool CDiagram::checkPorts(const CWire &wire, CBlock *from, CBlock *to, SWireRefusal *refusal,
                          CWire *current)
{
    const QString output = wire.getFrom().port;
    const QString input = wire.getTo().port;
    CPortInfo outputPort;
    CPortInfo inputPort;
    const bool hasOutput
            = isPlaceholder(from) || CPortInfo::findPort(from, true, output, &outputPort);
    const bool hasInput = isPlaceholder(to) || CPortInfo::findPort(to, false, input, &inputPort);
    const auto refuse = [&](SWireRefusal::EReason reason) {
        if (refusal) {
            *refusal = SWireRefusal{reason, wire.getFrom(), wire.getTo(),
                                    outputPort.getDataType(), inputPort.getDataType()};
        }
        return false;
    };
    if (!hasOutput || !hasInput)
        return refuse(findMissingEnd(from, output, hasOutput, to, input));
    if (!isPlaceholder(from) && !isPlaceholder(to)
        && outputPort.getDataType() != inputPort.getDataType())
        return refuse(SWireRefusal::TypesDiffer);
    if (current) {
        // The blocks' own names, equal to the wire's: a diagram's wires share them instead of
        // each holding a copy read from its file.
        const CWire::SEnd fromEnd{wire.getFrom().block,
                                  isPlaceholder(from) ? output : outputPort.getName(),
                                  outputPort.getUuid()};
        const CWire::SEnd toEnd{wire.getTo().block, isPlaceholder(to) ? input : inputPort.getName(),
                                inputPort.getUuid()};
        *current = CWire(fromEnd, toEnd);
        // The rebuilt wire starts without the keys kept from the file, so they are carried over.
        current->setRecord(wire.getRecord());
    }
    return true;
}

void CDiagram::addWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        const int from = wire.getFrom().block;
        const int to = wire.getTo().block;
        CWire current;
        // Tested anew on each call, since ports may have changed between an undo and its redo. Of
        // two wires in the list into one input, the first gets it, because it is inserted before
        // the second is looked at.
        if (!isPlaced(from) || !isPlaced(to) || m_wires.contains(wire.getInputKey())
            || !checkPorts(wire, getBlock(from), getBlock(to), nullptr, &current))
            continue;
        insertWire(current);
    }
}

void CDiagram::removeWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        // A wire already gone, or replaced by another at its input, is passed over.
        if (hasWire(wire))
            eraseWire(wire.getInputKey());
    }
}

void CDiagram::announceEdit(int id, EEditKind kind, const QString &edit,
                            const QStringList &written)
{
    emit signalEditStarting(id, kind, edit, written);
}

void CDiagram::clear()
{
    m_undoStack->clear();
    removeAll();
}

void CDiagram::replaceContents(SContents &&contents, const CBlockNumbers &numbers)
{
    clear();
    // Set after clear(), which removes numbers as it discards blocks, and before addContents(),
    // whose addBlock() calls draw the new blocks' numbers from it.
    m_numbers = numbers;
    QVector<CWire> wires;
    placeBlocks(addContents(std::move(contents), &wires));
    m_wires.reserve(wires.size());
    // Inserted without checkPorts() or a test for a taken input, so contents must hold only wires
    // that fit, one at most into each input.
    for (const CWire &wire : wires)
        insertWire(wire);
}

void CDiagram::removeAll()
{
    emit signalClearing();
    // Both tables are emptied together, with signalClearing standing in for a signal per wire.
    // removeBlocks() then finds no wires, but still announces each placed block.
    m_wires.clear();
    m_wiresOfBlock.clear();
    removeBlocks(getBlockIds());
    // In the order they were made, which is their order among the document's children: Qt
    // looks for a child leaving its parent from the front of that list, so that in any other
    // order each deletion would search thousands of blocks.
    QVector<int> ids = m_off.keys().toVector();
    std::sort(ids.begin(), ids.end());
    discardBlocks(ids);
}

void CDiagram::dropPort(int id, const QString &uuid)
{
    QVector<CWire> dropped;
    for (const CWire::SPortKey &input : m_wiresOfBlock.value(id)) {
        const CWire wire = m_wires.value(input);
        // Block and identifier are compared together at each end, because the wires listed for a
        // block also carry the port of the block across.
        if ((wire.getFrom().block == id && wire.getFrom().uuid == uuid)
            || (wire.getTo().block == id && wire.getTo().uuid == uuid))
            dropped.append(wire);
    }
    dropWires(dropped);
}

void CDiagram::rereadPorts(int id)
{
    // Checking asks the plug-ins, which may notify again and change the wires under the loop: it
    // works on copies and applies what it found after.
    QVector<CWire> dropped;
    QVector<CWire> updated;
    for (const CWire::SPortKey &input : m_wiresOfBlock.value(id)) {
        const CWire wire = m_wires.value(input);
        CWire current;
        if (checkPorts(wire, getBlock(wire.getFrom().block), getBlock(wire.getTo().block), nullptr,
                       &current))
            updated.append(current);
        else
            dropped.append(wire);
    }
    for (const CWire &wire : updated) {
        const auto found = m_wires.find(wire.getInputKey());
        // Written back only where the input still holds an equal wire; one removed or replaced
        // during the checks is left as it now is.
        if (found != m_wires.end() && found.value() == wire)
            found.value() = wire;
    }
    dropWires(dropped);
}

// The input must be free: replacing a wire here would leave its key listed under the old source
// block. Both tables are filled before the signal, so receivers see the wire in place.
void CDiagram::insertWire(const CWire &wire)
{
    const CWire::SPortKey input = wire.getInputKey();
    m_wires.insert(input, wire);
    m_wiresOfBlock[wire.getFrom().block].insert(input);
    m_wiresOfBlock[wire.getTo().block].insert(input);
    emit signalWireAdded(wire);
}

void CDiagram::eraseWire(const CWire::SPortKey &input)
{
    // Callers make sure the wire is there; for an absent key take() would yield a default wire,
    // and its removal would still be announced.
    const CWire wire = m_wires.take(input);
    for (int block : {wire.getFrom().block, wire.getTo().block}) {
        auto of = m_wiresOfBlock.find(block);
        // A wire from a block to itself comes by twice, and the first pass may already have
        // removed the block's set.
        if (of == m_wiresOfBlock.end())
            continue;
        of->remove(input);
        if (of->isEmpty())
            m_wiresOfBlock.erase(of);
    }
    emit signalWireRemoved(wire);
}

// For wires lost through a change in a block rather than by request: unlike removeWires(), it also
// reports each one to the recordings in progress.
void CDiagram::dropWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        // A notification sent from plug-in code meanwhile may have taken it already.
        if (!hasWire(wire))
            continue;
        eraseWire(wire.getInputKey());
        // Named once it is gone: naming asks the plug-ins, which may notify again.
        const QVector<CWireRecording *> recordings = m_recordings;
        for (CWireRecording *recording : recordings)
            recording->addWire(wire);
    }
}
