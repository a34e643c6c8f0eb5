#include "cblockstate.h"

#include <cblock.h>
#include <cpropertypanelmodel.h>
#include <cpropertywriter.h>

CBlockState CBlockState::capture(CBlock *block)
{
    CBlockState state;
    for (const CPanelProperty &property : CPropertyPanelModel(block).getProperties())
        state.addValue(property.getName(), property.getValue());
    return state;
}

void CBlockState::addValue(const QString &name, const QVariant &value)
{
    m_values.append(SValue(name, value));
}

QStringList CBlockState::apply(CBlock *block) const
{
    QStringList problems;
    QVector<SValue> pending = m_values;
    for (int index = findNext(block, pending); index >= 0; index = findNext(block, pending)) {
        const SValue value = pending.takeAt(index);
        QString refusal;
        if (block->property(value.first.toUtf8().constData()) != value.second
            && !CPropertyWriter::write(block, value.first, value.second, &refusal))
            problems.append(
                    QStringLiteral("%1=%2: %3").arg(value.first, value.second.toString(), refusal));
    }
    for (const SValue &value : pending)
        problems.append(tr("%1: the block has no such property").arg(value.first));
    return problems;
}

int CBlockState::findNext(CBlock *block, const QVector<SValue> &pending)
{
    for (const CPanelProperty &property : CPropertyPanelModel(block).getProperties()) {
        for (int i = 0; i < pending.size(); ++i) {
            if (pending.at(i).first == property.getName())
                return i;
        }
    }
    return -1;
}
