#ifndef CPLACEHOLDERBLOCK_H
#define CPLACEHOLDERBLOCK_H

#include "crawjson.h"
#include "cunknownblock.h"

// Stands in for a block of a diagram file whose type no plug-in offers: it shows the type's
// name and keeps the block's record as it was read, so that saving writes it back unchanged.
class CPlaceholderBlock : public CUnknownBlock
{
    Q_OBJECT

public:
    CPlaceholderBlock(const CRawJson &record, const QString &reason);

    CRawJson getRecord() const { return m_record; }

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getErrorInfo() override;

private:
    CRawJson m_record;
    QString m_reason;
};

#endif // CPLACEHOLDERBLOCK_H
