/*
 * Switches blocks between two sets of positions, the old ones handed in and the new ones read from
 * the blocks at construction; redo() and undo() differ only in the set they pass to moveTo().
 */
#include "cmoveblockscommand.h"

#include "cblockitem.h"

#include <QtCore/QCoreApplication>

CMoveBlocksCommand::CMoveBlocksCommand(const QHash<CBlockItem *, QPointF> &oldPositions,
                                       QUndoCommand *parent)
    : QUndoCommand(QCoreApplication::translate("CMoveBlocksCommand", "Move"), parent)
    , m_oldPositions(oldPositions)
{
    for (auto it = oldPositions.cbegin(); it != oldPositions.cend(); ++it)
        m_newPositions.insert(it.key(), it.key()->pos());
}

void CMoveBlocksCommand::redo()
{
    moveTo(m_newPositions);
}

void CMoveBlocksCommand::undo()
{
    moveTo(m_oldPositions);
}

// The keys are bare pointers, so the blocks must outlive the command.
void CMoveBlocksCommand::moveTo(const QHash<CBlockItem *, QPointF> &positions)
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        it.key()->setPos(it.value());
}
