/*
 * Answers for the block's type, shown name and error from the stored record and reason alone;
 * nothing here alters the record that is written back.
 */
#include "cplaceholderblock.h"

#include "cportnames.h"

CPlaceholderBlock::CPlaceholderBlock(const CRawJson &record, const QString &reason)
    : m_record(record)
    , m_reason(reason)
{ }

QString CPlaceholderBlock::getBlockType()
{
    return m_record.getValue(QStringLiteral("type")).toString();
}

QString CPlaceholderBlock::getBlockShowName()
{
    const QString type = CPortNames::getShownType(getBlockType());
    return type.isEmpty() ? tr("（无功能块类型）") : type;
}

QString CPlaceholderBlock::getErrorInfo()
{
    return tr("%1。功能块按读取时的原样保留。").arg(m_reason);
}
