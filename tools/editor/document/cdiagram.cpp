#include "cdiagram.h"

#include "cerrorwords.h"
#include "cplaceholderblock.h"
#include "cportnames.h"
#include "cportstyle.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <utility>

namespace {

bool isPlaceholder(CBlock *block)
{
    return qobject_cast<const CPlaceholderBlock *>(block);
}

// Why a wire from output of from to input of to is refused when its ports are not both found.
QString describeMissingEnd(CBlock *from, const QString &output, bool hasOutput, CBlock *to,
                           const QString &input)
{
    // A port of the other side is named as such: a wire between two outputs, or two inputs.
    CPortInfo port;
    if (hasOutput && CPortInfo::findPort(to, true, input, &port))
        return CDiagram::tr("两端都是输出：%1 和 %2")
                .arg(CPortNames::describePort(from, output), CPortNames::describePort(to, input));
    if (!hasOutput && CPortInfo::findPort(from, false, output, &port)
        && (isPlaceholder(to) || CPortInfo::findPort(to, false, input, &port)))
        return CDiagram::tr("两端都是输入：%1 和 %2")
                .arg(CPortNames::describePort(from, output), CPortNames::describePort(to, input));
    return !hasOutput ? CDiagram::tr("%1 没有输出 %2").arg(CDiagram::getBlockTitle(from), output)
                      : CDiagram::tr("%1 没有输入 %2").arg(CDiagram::getBlockTitle(to), input);
}

QString describeMismatch(const QString &output, EPortDataType outputType, const QString &input,
                         EPortDataType inputType)
{
    return CDiagram::tr("%1 的数据类型为%2，%3 的为%4：连线只连接同一数据类型的端口")
            .arg(output, CPortStyle::getDescription(outputType), input,
                 CPortStyle::getDescription(inputType));
}

} // namespace

CDiagram::CDiagram(const CDiagramFile::FBlockFactory &factory, QObject *parent)
    : QObject(parent)
    , m_factory(factory)
    , m_undoStack(new QUndoStack(this))
    , m_nextId(0)
    , m_recording(false)
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CDiagram::signalDocumentChanged);
}

// The steps go first: they discard the blocks they kept off the diagram.
CDiagram::~CDiagram()
{
    m_undoStack->disconnect(this);
    m_undoStack->clear();
    removeAll();
}

QString CDiagram::getBlockTitle(CBlock *block)
{
    // The host shows the name the block stored when it was made.
    const QVariant showName = block->property("_ShowName");
    return showName.isValid() ? showName.toString() : block->getBlockShowName();
}

QString CDiagram::getBlockToolTip(CBlock *block)
{
    return QStringLiteral("%1\n%2").arg(getBlockTitle(block), block->getBlockType());
}

int CDiagram::createBlock(const QString &blockType, const QPointF &position, QString *error)
{
    CBlock *block = m_factory(blockType, error);
    return block ? addBlock(block, position) : -1;
}

int CDiagram::addBlock(CBlock *block, const QPointF &position, const CRawJson &record)
{
    const int id = m_nextId++;
    block->setParent(this);
    m_off.insert(id, SBlock{block, position, record});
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
    connect(block, &CBlock::signalDynamicPropertyChanged, this, [this, id] { noteChange(id); });
    connect(block, &CBlock::signalErrorDisplay, this, [this, id](const QString &message) {
        if (isPlaced(id))
            emit signalBlockMessage(id, message);
    });
    return id;
}

QVector<int> CDiagram::addContents(const CDiagramFile::SContents &contents, QVector<CWire> *wires)
{
    QVector<int> ids;
    for (int i = 0; i < contents.blocks.size(); ++i) {
        CBlock *block = contents.blocks.at(i);
        ids.append(block ? addBlock(block, contents.positions.at(i), contents.records.value(i))
                         : -1);
    }
    wires->reserve(wires->size() + contents.wires.size());
    for (CWire wire : contents.wires) {
        wire.setBlocks(ids.value(wire.getFrom().block, -1), ids.value(wire.getTo().block, -1));
        wires->append(std::move(wire));
    }
    return ids;
}

void CDiagram::placeBlocks(const QVector<int> &ids)
{
    for (int id : ids) {
        if (!m_off.contains(id))
            continue;
        m_placed.insert(id, m_off.take(id));
        emit signalBlockPlaced(id);
    }
}

QVector<CWire> CDiagram::removeBlocks(const QVector<int> &ids)
{
    // The wires come off before their blocks.
    const QVector<CWire> wires = getWiresOf(ids);
    removeWires(wires);
    for (int id : ids) {
        if (!m_placed.contains(id))
            continue;
        emit signalBlockRemoved(id);
        m_off.insert(id, m_placed.take(id));
    }
    return wires;
}

void CDiagram::discardBlocks(const QVector<int> &ids)
{
    for (int id : ids) {
        const SBlock entry = m_off.take(id);
        m_changes.remove(id);
        delete entry.block;
    }
}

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
    return m_changes[id];
}

bool CDiagram::flushChange(int id)
{
    const auto pending = m_changes.find(id);
    if (pending == m_changes.end())
        return false;
    const CBlockChange change = pending.value();
    m_changes.erase(pending);
    emit signalBlockChanged(id, change);
    return true;
}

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
    if (placed != m_placed.end()) {
        placed->position = position;
        emit signalBlockMoved(id);
    } else if (m_off.contains(id)) {
        m_off[id].position = position;
    }
}

QVector<CWire> CDiagram::getWires() const
{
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

bool CDiagram::checkWire(const SPortRef &start, const SPortRef &end, CWire *wire,
                         QString *reason) const
{
    // Words only when asked for: wording names blocks by number, which walks the diagram.
    if (start.output == end.output) {
        if (reason) {
            *reason = start.output ? tr("%1 和 %2 都是输出：连线从输出连到输入")
                                   : tr("%1 和 %2 都是输入：连线从输出连到输入");
            *reason = reason->arg(describeEnd(start.end), describeEnd(end.end));
        }
        return false;
    }
    const SPortRef &output = start.output ? start : end;
    const SPortRef &input = start.output ? end : start;
    if (output.dataType != input.dataType) {
        if (reason)
            *reason = describeMismatch(describeEnd(output.end), output.dataType,
                                       describeEnd(input.end), input.dataType);
        return false;
    }
    *wire = CWire(output.end, input.end);
    return true;
}

bool CDiagram::checkPorts(const CWire &wire, CBlock *from, CBlock *to, QString *reason,
                          CWire *current)
{
    const QString output = wire.getFrom().port;
    const QString input = wire.getTo().port;
    CPortInfo outputPort;
    CPortInfo inputPort;
    const bool hasOutput
            = isPlaceholder(from) || CPortInfo::findPort(from, true, output, &outputPort);
    const bool hasInput = isPlaceholder(to) || CPortInfo::findPort(to, false, input, &inputPort);
    if (!hasOutput || !hasInput) {
        *reason = describeMissingEnd(from, output, hasOutput, to, input);
        return false;
    }
    if (!isPlaceholder(from) && !isPlaceholder(to)
        && outputPort.getDataType() != inputPort.getDataType()) {
        *reason = describeMismatch(CPortNames::describePort(from, output), outputPort.getDataType(),
                                   CPortNames::describePort(to, input), inputPort.getDataType());
        return false;
    }
    if (current) {
        // The blocks' own names, equal to the wire's: a diagram's wires share them instead of
        // each holding a copy read from its file.
        const CWire::SEnd fromEnd{wire.getFrom().block,
                                  isPlaceholder(from) ? output : outputPort.getName(),
                                  outputPort.getUuid()};
        const CWire::SEnd toEnd{wire.getTo().block, isPlaceholder(to) ? input : inputPort.getName(),
                                inputPort.getUuid()};
        *current = CWire(fromEnd, toEnd);
        current->setRecord(wire.getRecord());
    }
    return true;
}

QString CDiagram::getOccupiedReason(const QString &input)
{
    return tr("%1 已有连线：一个输入只接一条连线").arg(input);
}

void CDiagram::addWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        const int from = wire.getFrom().block;
        const int to = wire.getTo().block;
        QString reason;
        CWire current;
        if (!isPlaced(from) || !isPlaced(to) || m_wires.contains(wire.getInputKey())
            || !checkPorts(wire, getBlock(from), getBlock(to), &reason, &current))
            continue;
        insertWire(current);
    }
}

void CDiagram::removeWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        if (hasWire(wire))
            eraseWire(wire.getInputKey());
    }
}

QString CDiagram::describeWire(const CWire &wire) const
{
    return QStringLiteral("%1 \u2192 %2")
            .arg(describeEnd(wire.getFrom()), describeEnd(wire.getTo()));
}

QString CDiagram::describeEnd(const CWire::SEnd &end) const
{
    return CPortNames::describePort(*this, end.block, end.port);
}

QString CDiagram::describeRemoved(const QVector<CWire> &wires) const
{
    QStringList described;
    for (const CWire &wire : wires)
        described.append(m_removedNames.value(wire.getInputKey(), describeWire(wire)));
    return tr("已移除连线 %1").arg(described.join(tr("；")));
}

void CDiagram::announceEdit(int id, EEditKind kind, const QString &edit,
                            const QStringList &written)
{
    emit signalEditStarting(id, kind, edit, written);
}

void CDiagram::startRecording()
{
    m_recording = true;
    m_recorded.clear();
    m_removedNames.clear();
}

QVector<CWire> CDiagram::takeRecorded()
{
    m_recording = false;
    QVector<CWire> recorded;
    recorded.swap(m_recorded);
    return recorded;
}

bool CDiagram::isModified() const
{
    return !m_undoStack->isClean() || !m_losses.isEmpty();
}

void CDiagram::clear()
{
    m_undoStack->clear();
    removeAll();
    m_fileName.clear();
    m_losses.clear();
    m_fileRecord = CDiagramFile::SRecord();
    m_fileStamp = CFileStamp();
    emit signalDocumentChanged();
}

void CDiagram::removeAll()
{
    emit signalClearing();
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

void CDiagram::takeContents(const CDiagramFile::SContents &contents)
{
    QVector<CWire> wires;
    placeBlocks(addContents(contents, &wires));
    // The file's wires were checked against these very blocks as they were read, one per
    // input, and carry their ports' identifiers.
    m_wires.reserve(wires.size());
    for (const CWire &wire : wires)
        insertWire(wire);
}

bool CDiagram::rebuild(const std::function<void()> &whileEmpty, QStringList *problems,
                       QString *error)
{
    // Kept on disk rather than in memory, so that the blocks are read back by the open itself.
    QTemporaryFile kept(QDir(QDir::tempPath()).filePath(QStringLiteral("fbd-editor-XXXXXX.json")));
    if (!kept.open()) {
        *error = tr("无法暂存图：%1").arg(CErrorWords::describeFileError(kept));
        return false;
    }
    QSaveFile file(kept.fileName());
    if (!CDiagramFile::save(&file, *this, error))
        return false;
    const bool modified = isModified();
    const QString fileName = m_fileName;
    const QStringList losses = m_losses;
    const CDiagramFile::SRecord record = m_fileRecord;
    clear();
    whileEmpty();
    CDiagramFile::SContents contents;
    QStringList newLosses;
    if (!CDiagramFile::open(kept.fileName(), m_factory, &contents, problems, &newLosses, error)) {
        kept.setAutoRemove(false);
        *error = tr("%1；图保存在 %2").arg(*error, QDir::toNativeSeparators(kept.fileName()));
        return false;
    }
    takeContents(contents);
    m_fileName = fileName;
    m_losses = losses + newLosses;
    m_fileRecord = record;
    // Unsaved changes stay unsaved though their steps are gone.
    if (modified)
        m_undoStack->resetClean();
    emit signalDocumentChanged();
    return true;
}

bool CDiagram::open(const QString &fileName, QStringList *problems, QString *error,
                    const CDiagramFile::FProgress &progress)
{
    CDiagramFile::SContents contents;
    QStringList losses;
    if (!CDiagramFile::open(fileName, m_factory, &contents, problems, &losses, error, progress))
        return false;
    clear();
    takeContents(contents);
    m_fileName = fileName;
    m_losses = losses;
    m_fileRecord = contents.record;
    m_fileStamp = contents.stamp;
    emit signalDocumentChanged();
    return true;
}

bool CDiagram::save(const QString &fileName, QString *error, CDiagramFile::EChanged changed)
{
    if (!CDiagramFile::save(fileName, *this, error, changed, &m_fileStamp))
        return false;
    m_fileName = fileName;
    m_losses.clear();
    m_undoStack->setClean();
    emit signalDocumentChanged();
    return true;
}

void CDiagram::dropPort(int id, const QString &uuid)
{
    QVector<CWire> dropped;
    for (const CWire::SPortKey &input : m_wiresOfBlock.value(id)) {
        const CWire wire = m_wires.value(input);
        if ((wire.getFrom().block == id && wire.getFrom().uuid == uuid)
            || (wire.getTo().block == id && wire.getTo().uuid == uuid))
            dropped.append(wire);
    }
    dropWires(dropped);
}

void CDiagram::rereadPorts(int id)
{
    QVector<CWire> dropped;
    for (const CWire::SPortKey &input : m_wiresOfBlock.value(id)) {
        CWire &wire = m_wires[input];
        QString reason;
        CWire current;
        if (checkPorts(wire, getBlock(wire.getFrom().block), getBlock(wire.getTo().block), &reason,
                       &current))
            wire = current;
        else
            dropped.append(wire);
    }
    dropWires(dropped);
}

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
    const CWire wire = m_wires.take(input);
    for (int block : {wire.getFrom().block, wire.getTo().block}) {
        auto of = m_wiresOfBlock.find(block);
        if (of == m_wiresOfBlock.end())
            continue;
        of->remove(input);
        if (of->isEmpty())
            m_wiresOfBlock.erase(of);
    }
    emit signalWireRemoved(wire);
}

void CDiagram::dropWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        if (m_recording) {
            m_recorded.append(wire);
            // Named as the user knew it: a retyped port gets its new label after this.
            m_removedNames.insert(wire.getInputKey(), describeWire(wire));
        }
        eraseWire(wire.getInputKey());
    }
}
