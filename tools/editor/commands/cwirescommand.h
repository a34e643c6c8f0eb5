#ifndef CWIRESCOMMAND_H
#define CWIRESCOMMAND_H

#include "cdiagramcommand.h"
#include "cwire.h"

#include <QtCore/QVector>

class CDiagram;

// Draws wires or deletes them, or replaces some by others in one step; their ends name blocks
// by id.
class CWiresCommand : public CDiagramCommand
{
public:
    enum EAction { ActionAdd, ActionRemove };

    CWiresCommand(EAction action, CDiagram *diagram, const QVector<CWire> &wires,
                  QUndoCommand *parent = nullptr);
    // Removes the one wires, then draws the others.
    CWiresCommand(CDiagram *diagram, const QVector<CWire> &removed, const QVector<CWire> &added,
                  QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QVector<CWire> m_removed;
    QVector<CWire> m_added;
};

#endif // CWIRESCOMMAND_H
