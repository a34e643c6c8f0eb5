#ifndef CWIRESCOMMAND_H
#define CWIRESCOMMAND_H

#include "cwire.h"

#include <QtCore/QVector>
#include <QtWidgets/QUndoCommand>

class CWireModel;

// Draws wires or deletes them.
class CWiresCommand : public QUndoCommand
{
public:
    enum EAction { ActionAdd, ActionRemove };

    CWiresCommand(EAction action, CWireModel *model, const QVector<CWire> &wires,
                  QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void setAdded(bool added);

    EAction m_action;
    CWireModel *m_model;
    QVector<CWire> m_wires;
};

#endif // CWIRESCOMMAND_H
