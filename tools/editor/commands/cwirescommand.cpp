/*
 * Swaps one list of wires for another: redo removes the first and adds the second, undo does the
 * reverse. Drawing and deleting are the same swap with one list empty, which is also how the
 * step's text is chosen.
 */
#include "cwirescommand.h"

#include "cdiagram.h"
#include "cdiagramwords.h"

#include <QtCore/QCoreApplication>

CWiresCommand::CWiresCommand(EAction action, CDiagram *diagram, const QVector<CWire> &wires,
                             QUndoCommand *parent)
    : CWiresCommand(diagram, action == ActionRemove ? wires : QVector<CWire>(),
                    action == ActionAdd ? wires : QVector<CWire>(), parent)
{ }

CWiresCommand::CWiresCommand(CDiagram *diagram, const QVector<CWire> &removed,
                             const QVector<CWire> &added, QUndoCommand *parent)
    : CDiagramCommand(diagram, parent)
    , m_removed(removed)
    , m_added(added)
{
    // A replacement is named after the wires it draws; a deletion has only the removed ones to
    // name. A single wire is described by its ends, several by their number.
    const QVector<CWire> &named = added.isEmpty() ? removed : added;
    const QString subject = named.size() == 1
            ? CDiagramWords::describeWire(*diagram, named.first())
            : QCoreApplication::translate("CWiresCommand", "%n 条连线", nullptr, named.size());
    if (removed.isEmpty())
        setText(QCoreApplication::translate("CWiresCommand", "连线 %1").arg(subject));
    else if (added.isEmpty())
        setText(QCoreApplication::translate("CWiresCommand", "删除 %1").arg(subject));
    else
        setText(QCoreApplication::translate("CWiresCommand", "改接 %1").arg(subject));
}

void CWiresCommand::redo()
{
    // An input takes one wire: the wires that go free it first.
    getDiagram()->removeWires(m_removed);
    getDiagram()->addWires(m_added);
}

void CWiresCommand::undo()
{
    // The drawn wires leave first here too: if B replaced A on one input, A fits again only once B
    // is gone.
    getDiagram()->removeWires(m_added);
    getDiagram()->addWires(m_removed);
}
