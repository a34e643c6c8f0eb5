#ifndef CPLACEBLOCKSCOMMAND_H
#define CPLACEBLOCKSCOMMAND_H

#include <QtCore/QList>
#include <QtWidgets/QUndoCommand>

class CBlockItem;
class QGraphicsScene;

// Puts blocks on the canvas or takes them off it. While the blocks are off the canvas the
// command owns them, so a deletion can be undone with each block as it was.
class CPlaceBlocksCommand : public QUndoCommand
{
public:
    enum EAction { ActionPlace, ActionRemove };

    CPlaceBlocksCommand(EAction action, QGraphicsScene *scene, const QList<CBlockItem *> &items,
                        QUndoCommand *parent = nullptr);
    ~CPlaceBlocksCommand() override;

    void redo() override;
    void undo() override;

private:
    void setPlaced(bool placed);

    EAction m_action;
    QGraphicsScene *m_scene;
    QList<CBlockItem *> m_items;
    bool m_placed;
};

#endif // CPLACEBLOCKSCOMMAND_H
