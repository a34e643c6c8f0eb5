#ifndef CSETPROPERTYCOMMAND_H
#define CSETPROPERTYCOMMAND_H

#include "cdiagramcommand.h"
#include "cblockstate.h"
#include "cdiagram.h"
#include "cwire.h"

#include <QtCore/QVector>

// One edit in the property panel, of a block named by id. Undo puts back everything the edit
// changed, also what the block itself dropped (the fields of outputs that a smaller count
// removed) and the wires its notifications removed, which come back once the value has. An
// edit that changed nothing, a refused one, marks itself obsolete and so never enters the
// history. An undo or a redo shows its change at once (CDiagram::flushChange); the edit
// itself is shown by the panel that pushed it, which also shows a refusal.
class CSetPropertyCommand : public CDiagramCommand
{
public:
    CSetPropertyCommand(CDiagram *diagram, int block, const QString &name, const QVariant &value,
                        QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QString describeEdit() const;
    void restore(const CBlockState &state, const QVector<CWire> &removed,
                 const QVector<CWire> &added, CDiagram::EEditKind kind);

    int m_block;
    QString m_name;
    QVariant m_value;
    CBlockState m_before;
    CBlockState m_after;
    QVector<CWire> m_droppedWires;
    bool m_done;
};

#endif // CSETPROPERTYCOMMAND_H
