/*
 * Moves blocks by writing one of two position tables, keyed by block id, into the diagram: redo
 * writes the new one, undo the old. Merging folds a held key's repeats into the step before by
 * replacing only the new table, so undo still returns to where the first nudge began.
 */
#include "cmoveblockscommand.h"

#include "cdiagram.h"

#include <QtCore/QCoreApplication>

namespace {

const int moveCommandId = 1;

} // namespace

CMoveBlocksCommand::CMoveBlocksCommand(CDiagram *diagram, const QHash<int, QPointF> &oldPositions,
                                       const QHash<int, QPointF> &newPositions, EKind kind,
                                       QUndoCommand *parent)
    : CDiagramCommand(diagram, parent)
    , m_oldPositions(oldPositions)
    , m_newPositions(newPositions)
    , m_kind(kind)
{
    setText(QCoreApplication::translate("CMoveBlocksCommand", "移动"));
}

void CMoveBlocksCommand::redo()
{
    moveTo(m_newPositions);
}

void CMoveBlocksCommand::undo()
{
    moveTo(m_oldPositions);
}

int CMoveBlocksCommand::id() const
{
    return moveCommandId;
}

bool CMoveBlocksCommand::mergeWith(const QUndoCommand *other)
{
    // The undo stack offers only commands with an equal id(), which makes this cast valid.
    const auto *move = static_cast<const CMoveBlocksCommand *>(other);
    // A plain nudge can start a run, but only held repeats extend it; a drag never absorbs
    // anything.
    if (m_kind == KindDrag || move->m_kind != KindHeldNudge || !sameBlocks(*move))
        return false;
    m_newPositions = move->m_newPositions;
    return true;
}

bool CMoveBlocksCommand::sameBlocks(const CMoveBlocksCommand &other) const
{
    if (other.m_newPositions.size() != m_newPositions.size())
        return false;
    // With equal sizes, finding each key proves the sets equal: {1, 2} against {1, 3} fails at 3.
    for (auto it = other.m_newPositions.cbegin(); it != other.m_newPositions.cend(); ++it) {
        if (!m_newPositions.contains(it.key()))
            return false;
    }
    return true;
}

void CMoveBlocksCommand::moveTo(const QHash<int, QPointF> &positions) const
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        getDiagram()->setPosition(it.key(), it.value());
}
