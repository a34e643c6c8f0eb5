/*
 * Copies a block's panel values into a list and writes such a list back to a block. apply() walks
 * the panel as it currently stands, takes the first unwritten value for each name and passes it to
 * write(), which maps choices by position and leaves equal values alone.
 */
#include "cblockstate.h"

#include <cblock.h>
#include <cpropertypanelmodel.h>
#include <cpropertywriter.h>

CBlockState CBlockState::capture(CBlock *block)
{
    CBlockState state;
    for (const CPanelProperty &property :
         CPropertyPanelModel(block).getProperties(CPropertyPanelModel::WithoutShowNames))
        state.addValue(property.getName(), property.getValue());
    return state;
}

void CBlockState::addValue(const QString &name, const QVariant &value)
{
    m_values.append(SValue{name, value});
}

void CBlockState::setItemIndex(const QString &name, int index)
{
    m_itemIndexes.insert(name, index);
}

QVector<CBlockState::SRefusal> CBlockState::apply(CBlock *block, QStringList *missing) const
{
    QVector<SRefusal> refusals;
    // Marked rather than taken out: a block's values would be moved along for each one written.
    QVector<bool> written(m_values.size(), false);
    int pending = m_values.size();
    const CPropertyPanelModel model(block);
    // Each round reads the panel anew, and a round that writes nothing ends the loop. Of two
    // values with one name, the second waits for the next round and so is written last.
    for (bool wrote = true; wrote && pending > 0;) {
        wrote = false;
        const QList<QByteArray> before = block->dynamicPropertyNames();
        for (const QString &name : model.getPropertyNames()) {
            const int index = findValue(name, written);
            if (index < 0)
                continue;
            // Marked whether or not the block accepts it, so a refused value is not tried again
            // and does not count as missing.
            written[index] = true;
            --pending;
            write(block, m_values.at(index), &refusals);
            wrote = true;
            // The write brought properties into being or took some away (a count and its
            // outputs): what comes next is read from the panel again.
            if (block->dynamicPropertyNames() != before)
                break;
        }
    }
    for (int i = 0; i < m_values.size() && missing; ++i) {
        if (!written.at(i))
            missing->append(m_values.at(i).name);
    }
    return refusals;
}

int CBlockState::findValue(const QString &name, const QVector<bool> &written) const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (!written.at(i) && m_values.at(i).name == name)
            return i;
    }
    return -1;
}

void CBlockState::write(CBlock *block, const SValue &value, QVector<SRefusal> *refusals) const
{
    const QVariant written = mapChoice(block, value);
    QString reason;
    if (block->property(value.name.toUtf8().constData()) != written
        && !CPropertyWriter::write(block, value.name, written, &reason))
        refusals->append(SRefusal{value.name, written, reason});
}

QVariant CBlockState::mapChoice(CBlock *block, const SValue &value) const
{
    const int index = m_itemIndexes.value(value.name, -1);
    if (index < 0
        || block->property(CPropertyPanelModel::getEditTypeKey(value.name).constData()).toInt()
                != ValueEditChoice)
        return value.value;
    const QStringList items
            = block->property(CPropertyPanelModel::getItemsKey(value.name).constData())
                      .toStringList();
    // With index 1 and items "Ein", "Aus", a stored "Off" becomes "Aus". A value still among the
    // items stays as it is, even at another position, and so does one whose index is past the end.
    return items.contains(value.value.toString()) || index >= items.size()
            ? value.value
            : QVariant(items.at(index));
}
