#ifndef CMOVEBLOCKSCOMMAND_H
#define CMOVEBLOCKSCOMMAND_H

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtWidgets/QUndoCommand>

class CBlockItem;

// Blocks the user dragged or nudged to new places; made after the move, so the first redo
// finds them there already. The nudges of an arrow key held down make one step.
class CMoveBlocksCommand : public QUndoCommand
{
public:
    enum EKind { KindDrag, KindNudge, KindHeldNudge };

    explicit CMoveBlocksCommand(const QHash<CBlockItem *, QPointF> &oldPositions,
                                EKind kind = KindDrag, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    bool sameBlocks(const CMoveBlocksCommand &other) const;
    static void moveTo(const QHash<CBlockItem *, QPointF> &positions);

    QHash<CBlockItem *, QPointF> m_oldPositions;
    QHash<CBlockItem *, QPointF> m_newPositions;
    EKind m_kind;
};

#endif // CMOVEBLOCKSCOMMAND_H
