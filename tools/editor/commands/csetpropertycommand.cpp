/*
 * Sets one block property and records what that did: the block's state before and after, and the
 * wires its notifications removed. The first redo performs the edit and fills these records; later
 * redos and undos replay them through restore(), which announces the edit before touching the
 * block and flushes the change last.
 */
#include "csetpropertycommand.h"

#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cwirerecording.h"

#include <cblock.h>

CSetPropertyCommand::CSetPropertyCommand(CDiagram *diagram, int block, const QString &name,
                                         const QVariant &value, QUndoCommand *parent)
    : CDiagramCommand(diagram, parent)
    , m_block(block)
    , m_name(name)
    , m_value(value)
    , m_done(false)
{
    CBlock *edited = diagram->getBlock(block);
    setText(QStringLiteral("%1 = %2").arg(edited ? edited->getPropertyShowName(name) : name,
                                          value.toString()));
}

void CSetPropertyCommand::redo()
{
    // Setting the property again would capture new states and lose the recorded ones, so a repeat
    // replays them.
    if (m_done) {
        // The block notifies again as it takes the value; whatever it does, the wires the
        // edit removed stay removed.
        restore(m_after, m_droppedWires, {}, CDiagram::EditRedo);
        return;
    }
    m_done = true;
    CBlock *block = findBlock(m_block);
    if (!block) {
        setObsolete(true);
        return;
    }
    m_before = CBlockState::capture(block);
    getDiagram()->announceEdit(m_block, CDiagram::EditDo, describeEdit(), {m_name});
    QStringList droppedNames;
    {
        // The recording spans only the property write, and its results are read out before the
        // scope ends.
        CWireRecording recording(getDiagram(), CDiagramWords::getNamer(*getDiagram()));
        block->setProperty(m_name.toUtf8().constData(), m_value);
        m_droppedWires = recording.getWires();
        droppedNames = recording.getNames();
    }
    m_after = CBlockState::capture(block);
    // An edit that leaves the values equal but dropped wires stays in the history, because undo
    // has those wires to bring back.
    setObsolete(m_after == m_before && m_droppedWires.isEmpty());
    if (!m_droppedWires.isEmpty())
        setText(QStringLiteral("%1，%2").arg(text(), CDiagramWords::describeRemoved(droppedNames)));
}

void CSetPropertyCommand::undo()
{
    restore(m_before, {}, m_droppedWires, CDiagram::EditUndo);
}

QString CSetPropertyCommand::describeEdit() const
{
    return QStringLiteral("%1=%2").arg(m_name, m_value.toString());
}

void CSetPropertyCommand::restore(const CBlockState &state, const QVector<CWire> &removed,
                                  const QVector<CWire> &added, CDiagram::EEditKind kind)
{
    CBlock *block = findBlock(m_block);
    if (!block)
        return;
    // A restore may write more properties than the edited one, so the announcement names each
    // value of the state.
    QStringList written;
    for (const CBlockState::SValue &value : state.getValues())
        written.append(value.name);
    getDiagram()->announceEdit(m_block, kind, describeEdit(), written);
    // The state goes in before the wires: it may bring back the ports that the added wires end at.
    state.apply(block);
    getDiagram()->removeWires(removed);
    getDiagram()->addWires(added);
    getDiagram()->flushChange(m_block);
}
