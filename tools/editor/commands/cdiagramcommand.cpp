/*
 * Gives undo steps their diagram and a fresh block lookup by id.
 */
#include "cdiagramcommand.h"

#include "cdiagram.h"

CDiagramCommand::CDiagramCommand(CDiagram *diagram, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_diagram(diagram)
{ }

CBlock *CDiagramCommand::findBlock(int id) const
{
    return m_diagram->getBlock(id);
}
