/*
 * Holds a scene's wires as items in m_items, the list that the queries, checks and updates walk.
 * addWires() lets in wires whose ports fit and watches the blocks at both ends; from then on the
 * blocks' port signals refresh or drop wires, and their movement and layout signals redraw them.
 * Wires dropped this way between startRecording() and takeRecorded() are collected for the caller,
 * while those taken out by removeWires() or clear() are not. Ends point directly at block items,
 * so a wire must not outlive either of its blocks.
 */
#include "cwiremodel.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cplaceholderblock.h"
#include "cportitem.h"
#include "cportstyle.h"
#include "cwireitem.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtWidgets/QGraphicsScene>

namespace {

// The cast gives null for any other kind of block. Placeholders are excused from the port and type
// checks.
bool isPlaceholder(const CBlockItem *block)
{
    return qobject_cast<const CPlaceholderBlock *>(block->getBlock());
}

// The block's port of that name on that side, as the block has it now.
bool findPort(const CBlockItem *block, CPortItem::ESide side, const QString &name, CPortInfo *port)
{
    // Asks the block itself rather than the drawn port items. When no name matches, *port keeps
    // what it held.
    const QVector<CPortInfo> ports = side == CPortItem::SideOutput
            ? CPortInfo::getOutPorts(block->getBlock())
            : CPortInfo::getInPorts(block->getBlock());
    for (const CPortInfo &candidate : ports) {
        if (candidate.getName() == name) {
            *port = candidate;
            return true;
        }
    }
    return false;
}

CWire::SEnd endOf(const CWireModel::SPort &port)
{
    return {port.block, port.port->getName(), port.port->getUuid()};
}

QString describePort(const CWireModel::SPort &port)
{
    return CWire::describeEnd(endOf(port));
}

// Works on its own copy of the wire. A port that is not found, as may happen on a placeholder,
// gets the identifier of a default CPortInfo.
CWire withCurrentUuids(CWire wire)
{
    CPortInfo output;
    CPortInfo input;
    findPort(wire.getFrom().block, CPortItem::SideOutput, wire.getFrom().port, &output);
    findPort(wire.getTo().block, CPortItem::SideInput, wire.getTo().port, &input);
    wire.setUuids(output.getUuid(), input.getUuid());
    return wire;
}

QString describeMismatch(const QString &output, EPortDataType outputType, const QString &input,
                         EPortDataType inputType)
{
    return CWireModel::tr("%1 的数据类型为%2，%3 的为%4：连线只连接同一数据类型的端口")
            .arg(output, CPortStyle::getDescription(outputType), input,
                 CPortStyle::getDescription(inputType));
}

// Where a wire meets a block: at the port's marker, or at the middle of the block's edge
// while the port has none, as on a block kept as it was read.
QPointF endPoint(const CWire::SEnd &end, CPortItem::ESide side)
{
    if (const CPortItem *port = end.block->findPortItem(side, end.port))
        return end.block->mapToScene(port->getPosition());
    const QRectF rect = end.block->sceneBoundingRect();
    return QPointF(side == CPortItem::SideOutput ? rect.right() : rect.left(), rect.center().y());
}

} // namespace

CWireModel::CWireModel(QGraphicsScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_recording(false)
{ }

// Null while the block has no block item as its parent, or that item is not in a diagram scene.
CWireModel *CWireModel::findFor(CBlock *block)
{
    const auto *item = qobject_cast<CBlockItem *>(block->parent());
    const auto *scene = item ? qobject_cast<CDiagramScene *>(item->scene()) : nullptr;
    return scene ? scene->getWireModel() : nullptr;
}

QVector<CWire> CWireModel::getWires() const
{
    QVector<CWire> wires;
    for (const CWireItem *item : m_items)
        wires.append(item->getWire());
    return wires;
}

QVector<CWire> CWireModel::getWiresOf(const QList<CBlockItem *> &blocks) const
{
    QVector<CWire> wires;
    for (const CWireItem *item : m_items) {
        const CWire wire = item->getWire();
        // One test for both ends, so a wire between two of the given blocks is listed once.
        if (blocks.contains(wire.getFrom().block) || blocks.contains(wire.getTo().block))
            wires.append(wire);
    }
    return wires;
}

QVector<CWire> CWireModel::getSelectedWires() const
{
    QVector<CWire> wires;
    for (const CWireItem *item : m_items) {
        if (item->isSelected())
            wires.append(item->getWire());
    }
    return wires;
}

CWireItem *CWireModel::findWireItem(const CWire &wire) const
{
    for (CWireItem *item : m_items) {
        if (item->getWire() == wire)
            return item;
    }
    return nullptr;
}

// Judges a new wire between two drawn ports, given in either order. The side is checked first,
// then the data type, then whether the input is free; *reason is set on refusal and *wire only on
// success.
bool CWireModel::checkWire(const SPort &start, const SPort &end, CWire *wire, QString *reason) const
{
    if (start.port->getSide() == end.port->getSide()) {
        *reason = start.port->getSide() == CPortItem::SideOutput
                ? tr("%1 和 %2 都是输出：连线从输出连到输入")
                : tr("%1 和 %2 都是输入：连线从输出连到输入");
        *reason = reason->arg(describePort(start), describePort(end));
        return false;
    }
    // The two may come input first, so they are sorted here and the wire always runs from output
    // to input.
    const bool startIsOutput = start.port->getSide() == CPortItem::SideOutput;
    const SPort &output = startIsOutput ? start : end;
    const SPort &input = startIsOutput ? end : start;
    if (output.port->getDataType() != input.port->getDataType()) {
        *reason = describeMismatch(describePort(output), output.port->getDataType(),
                                   describePort(input), input.port->getDataType());
        return false;
    }
    const CWire::SEnd to = endOf(input);
    for (const CWireItem *item : m_items) {
        // Only block and port name decide, so an input is taken whatever identifier its wire last
        // saw.
        const CWire::SEnd taken = item->getWire().getTo();
        if (taken.block == to.block && taken.port == to.port) {
            *reason = getOccupiedReason(to);
            return false;
        }
    }
    *wire = CWire(endOf(output), to);
    return true;
}

QString CWireModel::getOccupiedReason(const CWire::SEnd &input)
{
    return tr("%1 已有连线：一个输入只接一条连线").arg(CWire::describeEnd(input));
}

// Judges a wire by the ports its blocks have now, where checkWire() goes by drawn ports. It does
// not look at whether the input is taken already.
bool CWireModel::checkPorts(const CWire &wire, QString *reason)
{
    const CWire::SEnd from = wire.getFrom();
    const CWire::SEnd to = wire.getTo();
    CPortInfo output;
    CPortInfo input;
    // A placeholder passes without a lookup, which leaves output or input at its default; that is
    // why the types are compared only when neither end is a placeholder.
    const bool hasOutput = isPlaceholder(from.block)
            || findPort(from.block, CPortItem::SideOutput, from.port, &output);
    const bool hasInput
            = isPlaceholder(to.block) || findPort(to.block, CPortItem::SideInput, to.port, &input);
    if (!hasOutput || !hasInput) {
        *reason = !hasOutput ? tr("%1 没有输出 %2").arg(from.block->getTitle(), from.port)
                             : tr("%1 没有输入 %2").arg(to.block->getTitle(), to.port);
        return false;
    }
    if (!isPlaceholder(from.block) && !isPlaceholder(to.block)
        && output.getDataType() != input.getDataType()) {
        *reason = describeMismatch(CWire::describeEnd(from), output.getDataType(),
                                   CWire::describeEnd(to), input.getDataType());
        return false;
    }
    return true;
}

void CWireModel::addWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        QString reason;
        // Wires already present and wires whose ports no longer fit are passed over silently, so a
        // caller cannot count on each one being added.
        if (findWireItem(wire) || !checkPorts(wire, &reason))
            continue;
        // The identifiers are read afresh because dropPort() finds wires by them; one remembered
        // from earlier may no longer be the port's.
        auto *item = new CWireItem(withCurrentUuids(wire));
        item->setToolTip(wire.getDescription());
        m_items.append(item);
        m_scene->addItem(item);
        watch(wire.getFrom().block);
        watch(wire.getTo().block);
        place(item);
    }
}

void CWireModel::removeWires(const QVector<CWire> &wires)
{
    for (const CWire &wire : wires) {
        // Null for a wire that is not here, in which case neither the removal nor the delete does
        // anything.
        CWireItem *item = findWireItem(wire);
        m_items.removeOne(item);
        delete item;
    }
}

void CWireModel::clear()
{
    // Deleting a graphics item also takes it off its scene.
    qDeleteAll(m_items);
    m_items.clear();
}

void CWireModel::startRecording()
{
    // Whatever an earlier recording left untaken is discarded.
    m_recording = true;
    m_recorded.clear();
}

QVector<CWire> CWireModel::takeRecorded()
{
    m_recording = false;
    QVector<CWire> recorded;
    // The swap hands the wires over and leaves the member empty, so a second call returns none.
    recorded.swap(m_recorded);
    return recorded;
}

void CWireModel::watch(CBlockItem *block)
{
    // Once for each block, however many wires it has.
    CBlock *source = block->getBlock();
    // Qt can recognise a repeated connection only for member function slots, so these cannot
    // become lambdas. The connections stay when a block's last wire goes; the slots then find
    // nothing to do.
    connect(source, &CBlock::signalPortRemoved, this, &CWireModel::dropPort, Qt::UniqueConnection);
    connect(source, &CBlock::signalPortSizeChanged, this, &CWireModel::rereadPorts,
            Qt::UniqueConnection);
    connect(source, &CBlock::signalPortChanged, this, &CWireModel::rereadPorts,
            Qt::UniqueConnection);
    connect(block, &CBlockItem::signalPortsLaidOut, this, &CWireModel::placeWiresOfSender,
            Qt::UniqueConnection);
    connect(block, &QGraphicsObject::xChanged, this, &CWireModel::placeWiresOfSender,
            Qt::UniqueConnection);
    connect(block, &QGraphicsObject::yChanged, this, &CWireModel::placeWiresOfSender,
            Qt::UniqueConnection);
}

// Matches by block and identifier together. The sender is the CBlock, whose parent is the item
// that wire ends point at.
void CWireModel::dropPort(const QString &uuid)
{
    const auto *block = qobject_cast<CBlockItem *>(sender()->parent());
    // Collected first, because drop() takes items out of m_items, which this loop is walking.
    QVector<CWireItem *> dropped;
    for (CWireItem *item : m_items) {
        const CWire wire = item->getWire();
        if ((wire.getFrom().block == block && wire.getFrom().uuid == uuid)
            || (wire.getTo().block == block && wire.getTo().uuid == uuid))
            dropped.append(item);
    }
    drop(dropped);
}

// Keeps a wire as long as ports of its names still exist with equal data types. If a block goes
// from three outputs to two, only wires on the name that vanished are dropped.
void CWireModel::rereadPorts()
{
    const auto *block = qobject_cast<CBlockItem *>(sender()->parent());
    QVector<CWireItem *> dropped;
    for (CWireItem *item : m_items) {
        const CWire wire = item->getWire();
        QString reason;
        if (!wire.touches(block))
            continue;
        // The port may have kept its name under a new identifier, which the wire has to learn for
        // dropPort() to find it later.
        if (checkPorts(wire, &reason))
            item->setWire(withCurrentUuids(wire));
        else
            dropped.append(item);
    }
    drop(dropped);
}

void CWireModel::placeWiresOfSender()
{
    // Here the sender is the block item itself, not the CBlock as in the port slots.
    const auto *block = qobject_cast<CBlockItem *>(sender());
    for (CWireItem *item : m_items) {
        if (item->getWire().touches(block))
            place(item);
    }
}

void CWireModel::drop(const QVector<CWireItem *> &items)
{
    for (CWireItem *item : items) {
        // The wire is copied out before its item is deleted.
        if (m_recording)
            m_recorded.append(item->getWire());
        m_items.removeOne(item);
        delete item;
    }
}

void CWireModel::place(CWireItem *item) const
{
    const CWire wire = item->getWire();
    // The wire takes its colour from the output's marker. Without a drawn port it turns grey, and
    // endPoint() falls back to the block's edge.
    const CPortItem *output
            = wire.getFrom().block->findPortItem(CPortItem::SideOutput, wire.getFrom().port);
    item->setEnds(endPoint(wire.getFrom(), CPortItem::SideOutput),
                  endPoint(wire.getTo(), CPortItem::SideInput),
                  output ? output->getMarkerColor() : QColor(Qt::gray));
}
