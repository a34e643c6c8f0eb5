#ifndef CWIRESCOMMAND_H
#define CWIRESCOMMAND_H

#include "cwire.h"

#include <QtCore/QVector>
#include <QtWidgets/QUndoCommand>

class CDiagram;

// Draws wires or deletes them; their ends name blocks by id.
class CWiresCommand : public QUndoCommand
{
public:
    enum EAction { ActionAdd, ActionRemove };

    CWiresCommand(EAction action, CDiagram *diagram, const QVector<CWire> &wires,
                  QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void setAdded(bool added);

    EAction m_action;
    CDiagram *m_diagram;
    QVector<CWire> m_wires;
};

#endif // CWIRESCOMMAND_H
