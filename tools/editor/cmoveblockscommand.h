#ifndef CMOVEBLOCKSCOMMAND_H
#define CMOVEBLOCKSCOMMAND_H

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtWidgets/QUndoCommand>

class CBlockItem;

// Blocks the user dragged to new places; made after the drag, so the first redo finds them
// there already.
class CMoveBlocksCommand : public QUndoCommand
{
public:
    explicit CMoveBlocksCommand(const QHash<CBlockItem *, QPointF> &oldPositions,
                                QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    static void moveTo(const QHash<CBlockItem *, QPointF> &positions);

    QHash<CBlockItem *, QPointF> m_oldPositions;
    QHash<CBlockItem *, QPointF> m_newPositions;
};

#endif // CMOVEBLOCKSCOMMAND_H
