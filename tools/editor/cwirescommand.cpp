/*
 * Applies one list of wires to the diagram or takes it off again: redo() and undo() both go
 * through setAdded() with opposite flags, so drawing and deleting are mirror images of each other.
 */
#include "cwirescommand.h"

#include "cdiagram.h"

#include <QtCore/QCoreApplication>

CWiresCommand::CWiresCommand(EAction action, CDiagram *diagram, const QVector<CWire> &wires,
                             QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_action(action)
    , m_diagram(diagram)
    , m_wires(wires)
{
    // One wire is described by the diagram; any other number, zero included, is given as a count.
    const QString subject = wires.size() == 1
            ? diagram->describeWire(wires.first())
            : QCoreApplication::translate("CWiresCommand", "%n 条连线", nullptr, wires.size());
    setText(action == ActionAdd
                    ? QCoreApplication::translate("CWiresCommand", "连线 %1").arg(subject)
                    : QCoreApplication::translate("CWiresCommand", "删除 %1").arg(subject));
}

void CWiresCommand::redo()
{
    setAdded(m_action == ActionAdd);
}

void CWiresCommand::undo()
{
    setAdded(m_action != ActionAdd);
}

void CWiresCommand::setAdded(bool added)
{
    if (added)
        m_diagram->addWires(m_wires);
    else
        m_diagram->removeWires(m_wires);
}
