#include "cblockstate.h"

#include <cblock.h>
#include <cnotificationrecorder.h>
#include <cpropertypanelmodel.h>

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
    CNotificationRecorder recorder(block);
    for (int index = findNext(block, pending); index >= 0; index = findNext(block, pending)) {
        const SValue value = pending.takeAt(index);
        const QByteArray key = value.first.toUtf8();
        if (block->property(key.constData()) == value.second)
            continue;
        recorder.clear();
        block->setProperty(key.constData(), value.second);
        for (const CNotification &notification : recorder.getNotifications()) {
            if (notification.isRefusal()) {
                problems.append(QStringLiteral("%1=%2: %3")
                                        .arg(value.first, value.second.toString(),
                                             notification.getArguments().value(0)));
            }
        }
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
