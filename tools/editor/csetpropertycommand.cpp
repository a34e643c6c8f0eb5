#include "csetpropertycommand.h"

#include <cblock.h>

CSetPropertyCommand::CSetPropertyCommand(CBlock *block, const QString &name, const QVariant &value,
                                         QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_block(block)
    , m_name(name)
    , m_value(value)
    , m_done(false)
{
    setText(QStringLiteral("%1 = %2").arg(block->getPropertyShowName(name), value.toString()));
}

void CSetPropertyCommand::redo()
{
    if (m_done) {
        m_after.apply(m_block);
        return;
    }
    m_done = true;
    m_before = CBlockState::capture(m_block);
    m_block->setProperty(m_name.toUtf8().constData(), m_value);
    m_after = CBlockState::capture(m_block);
    setObsolete(m_after == m_before);
}

void CSetPropertyCommand::undo()
{
    m_before.apply(m_block);
}
