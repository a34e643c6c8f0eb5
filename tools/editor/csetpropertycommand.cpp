/*
 * Applies one property edit to a block and keeps its state before and after, plus the wires
 * dropped meanwhile. The first redo edits and records; later calls apply the recorded states,
 * adjust the wires and flush the watcher.
 */
#include "csetpropertycommand.h"

#include "cblockwatcher.h"
#include "cwiremodel.h"

#include <cblock.h>

CSetPropertyCommand::CSetPropertyCommand(CBlockWatcher *watcher, const QString &name,
                                         const QVariant &value, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_watcher(watcher)
    , m_block(watcher->getBlock())
    , m_name(name)
    , m_value(value)
    , m_wires(nullptr)
    , m_done(false)
{
    setText(QStringLiteral("%1 = %2").arg(m_block->getPropertyShowName(name), value.toString()));
}

void CSetPropertyCommand::redo()
{
    if (m_done) {
        m_after.apply(m_block);
        // The block notifies again as it takes the value; whatever it does, the wires the
        // edit removed stay removed.
        if (m_wires)
            m_wires->removeWires(m_droppedWires);
        m_watcher->flush();
        return;
    }
    m_done = true;
    // Null for a block outside any diagram; each use of the wires is therefore guarded.
    m_wires = CWireModel::findFor(m_block);
    m_before = CBlockState::capture(m_block);
    // Recording starts just before the write, so only wires this edit drops are taken.
    if (m_wires)
        m_wires->startRecording();
    m_block->setProperty(m_name.toUtf8().constData(), m_value);
    if (m_wires)
        m_droppedWires = m_wires->takeRecorded();
    m_after = CBlockState::capture(m_block);
    setObsolete(m_after == m_before && m_droppedWires.isEmpty());
}

void CSetPropertyCommand::undo()
{
    // The value returns first, and with it any ports the wires need.
    m_before.apply(m_block);
    if (m_wires)
        m_wires->addWires(m_droppedWires);
    m_watcher->flush();
}
