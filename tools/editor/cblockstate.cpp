/*
 * Records a block's property values by name and writes them back to a block, collecting a message
 * for each value that could not be restored. The block's panel, not the record, sets the order of
 * writing.
 */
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

void CBlockState::setItemIndex(const QString &name, int index)
{
    m_itemIndexes.insert(name, index);
}

QStringList CBlockState::apply(CBlock *block) const
{
    QStringList problems;
    QVector<SValue> pending = m_values;
    // The property list is read again after each write, as a write may change which properties the
    // block offers. A value is taken out before it is tried, so a refused one is not retried and
    // the loop ends.
    for (int index = findNext(block, pending); index >= 0; index = findNext(block, pending)) {
        const SValue value = pending.takeAt(index);
        const QVariant written = mapChoice(block, value);
        QString refusal;
        if (block->property(value.first.toUtf8().constData()) != written
            && !CPropertyWriter::write(block, value.first, written, &refusal))
            problems.append(
                    QStringLiteral("%1=%2: %3").arg(value.first, written.toString(), refusal));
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

// A recorded index helps when a choice's items have changed. With index 1, a value missing from
// the items {A, B} becomes B; with index 2, past the end, it stays as recorded.
QVariant CBlockState::mapChoice(CBlock *block, const SValue &value) const
{
    const int index = m_itemIndexes.value(value.first, -1);
    if (index < 0
        || block->property(CPropertyPanelModel::getEditTypeKey(value.first).constData()).toInt()
                != ValueEditChoice)
        return value.second;
    const QStringList items
            = block->property(CPropertyPanelModel::getItemsKey(value.first).constData())
                      .toStringList();
    return items.contains(value.second.toString()) || index >= items.size()
            ? value.second
            : QVariant(items.at(index));
}
