/*
 * Answers for a block from its stored JSON record and a reason: type and display name come from
 * the record, the error text from the reason.
 */
#include "cplaceholderblock.h"

CPlaceholderBlock::CPlaceholderBlock(const QJsonObject &record, const QString &reason)
    : m_record(record)
    , m_reason(reason)
{ }

QString CPlaceholderBlock::getBlockType()
{
    return m_record.value(QLatin1String("type")).toString();
}

QString CPlaceholderBlock::getBlockShowName()
{
    const QString type = getBlockType();
    return type.isEmpty() ? tr("（无功能块类型）") : type;
}

QString CPlaceholderBlock::getErrorInfo()
{
    return tr("%1。功能块按读取时的原样保留。").arg(m_reason);
}
