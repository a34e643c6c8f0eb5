#ifndef CDIAGRAMCOMMAND_H
#define CDIAGRAMCOMMAND_H

#include <QtWidgets/QUndoCommand>

class CBlock;
class CDiagram;

// What every undo step of a diagram shares: it holds blocks by id and values, never a block or an
// item, and looks each block up when it acts, so that a step outlives whatever shows the block
// and a block that has gone is passed over rather than touched.
class CDiagramCommand : public QUndoCommand
{
public:
    explicit CDiagramCommand(CDiagram *diagram, QUndoCommand *parent = nullptr);

protected:
    CDiagram *getDiagram() const { return m_diagram; }
    // The block of that id, placed or kept off the diagram by a step; null when it is gone.
    CBlock *findBlock(int id) const;

private:
    CDiagram *m_diagram;
};

#endif // CDIAGRAMCOMMAND_H
