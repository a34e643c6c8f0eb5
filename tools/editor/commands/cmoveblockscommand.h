#ifndef CMOVEBLOCKSCOMMAND_H
#define CMOVEBLOCKSCOMMAND_H

#include "cdiagramcommand.h"
#include <QtCore/QHash>
#include <QtCore/QPointF>

class CDiagram;

// Blocks the user dragged or nudged to new places, by id; a block that is no longer in the
// diagram when the step is undone or redone is passed over. The nudges of an arrow key held
// down make one step.
class CMoveBlocksCommand : public CDiagramCommand
{
public:
    enum EKind { KindDrag, KindNudge, KindHeldNudge };

    CMoveBlocksCommand(CDiagram *diagram, const QHash<int, QPointF> &oldPositions,
                       const QHash<int, QPointF> &newPositions, EKind kind = KindDrag,
                       QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    bool sameBlocks(const CMoveBlocksCommand &other) const;
    void moveTo(const QHash<int, QPointF> &positions) const;

    QHash<int, QPointF> m_oldPositions;
    QHash<int, QPointF> m_newPositions;
    EKind m_kind;
};

#endif // CMOVEBLOCKSCOMMAND_H
