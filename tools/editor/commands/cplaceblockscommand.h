#ifndef CPLACEBLOCKSCOMMAND_H
#define CPLACEBLOCKSCOMMAND_H

#include "cwire.h"

#include <QtCore/QVector>
#include <QtWidgets/QUndoCommand>

class CDiagram;

// Places blocks of the diagram, by id, or takes them off it; their wires go with them and come
// back with them. A block that this step keeps off the diagram is discarded with the step, so a
// deletion can be undone with each block as it was.
class CPlaceBlocksCommand : public QUndoCommand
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
    CDiagram *m_diagram;
    QVector<int> m_ids;
    QVector<CWire> m_wires;
    bool m_placed;
};

#endif // CPLACEBLOCKSCOMMAND_H
