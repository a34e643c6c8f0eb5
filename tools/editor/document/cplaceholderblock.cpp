/*
 * Keeps the record of a block that could not be made, with the reason, and answers for its type,
 * display name and error text from those two alone.
 */
#include "cplaceholderblock.h"

CPlaceholderBlock::CPlaceholderBlock(const CRawJson &record, const QString &reason)
    : m_record(record)
    , m_reason(reason)
{ }

QString CPlaceholderBlock::getShownType(const QString &type)
{
    QString shown;
    for (const QChar c : type) {
        if (c.unicode() < 0x20 || c.isSurrogate())
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString CPlaceholderBlock::getBlockType()
{
    return m_record.getValue(QStringLiteral("type")).toString();
}

QString CPlaceholderBlock::getBlockShowName()
{
    const QString type = getShownType(getBlockType());
    return type.isEmpty() ? tr("（无功能块类型）") : type;
}

QString CPlaceholderBlock::getErrorInfo()
{
    return tr("%1。功能块按读取时的原样保留。").arg(m_reason);
}
