#include "cwirescommand.h"

#include "cwiremodel.h"

CWiresCommand::CWiresCommand(EAction action, CWireModel *model, const QVector<CWire> &wires,
                             QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_action(action)
    , m_model(model)
    , m_wires(wires)
{
    const QString subject = wires.size() == 1
            ? wires.first().getDescription()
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
        m_model->addWires(m_wires);
    else
        m_model->removeWires(m_wires);
}
