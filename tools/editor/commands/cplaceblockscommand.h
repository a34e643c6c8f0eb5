#ifndef CPLACEBLOCKSCOMMAND_H
#define CPLACEBLOCKSCOMMAND_H

#include "cdiagramcommand.h"
#include "cwire.h"

#include <QtCore/QVector>

class CDiagram;

// Places blocks of the diagram, by id, or takes them off it; their wires go with them and come
// back with them. A block that this step keeps off the diagram is discarded with the step, so a
// deletion can be undone with each block as it was.
class CPlaceBlocksCommand : public CDiagramCommand
{
public:
    enum EAction { ActionPlace, ActionRemove };

    CPlaceBlocksCommand(EAction action, CDiagram *diagram, const QVector<int> &ids,
                        QUndoCommand *parent = nullptr);
    ~CPlaceBlocksCommand() override;

    void redo() override;
    void undo() override;

private:
    void setPlaced(bool placed);

    EAction m_action;
    QVector<int> m_ids;
    QVector<CWire> m_wires;
    bool m_placed;
};

#endif // CPLACEBLOCKSCOMMAND_H
