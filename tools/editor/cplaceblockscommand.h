#ifndef CPLACEBLOCKSCOMMAND_H
#define CPLACEBLOCKSCOMMAND_H

#include "cwire.h"

#include <QtCore/QList>
#include <QtCore/QVector>
#include <QtWidgets/QUndoCommand>

class CBlockItem;
class CDiagramScene;

// Puts blocks on the canvas or takes them off it. While the blocks are off the canvas the
// command owns them, so a deletion can be undone with each block as it was; their wires go
// with them and come back with them.
class CPlaceBlocksCommand : public QUndoCommand
{
public:
    enum EAction { ActionPlace, ActionRemove };

    CPlaceBlocksCommand(EAction action, CDiagramScene *scene, const QList<CBlockItem *> &items,
                        QUndoCommand *parent = nullptr);
    ~CPlaceBlocksCommand() override;

    void redo() override;
    void undo() override;

private:
    void setPlaced(bool placed);

    EAction m_action;
    CDiagramScene *m_scene;
    QList<CBlockItem *> m_items;
    QVector<CWire> m_wires;
    bool m_placed;
};

#endif // CPLACEBLOCKSCOMMAND_H
