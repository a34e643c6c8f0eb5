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
    return type.isEmpty() ? tr("(no block type)") : type;
}

QString CPlaceholderBlock::getErrorInfo()
{
    return tr("%1. The block is kept as it was read.").arg(m_reason);
}
