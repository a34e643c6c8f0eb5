/*
 * A block with one output, O1, whose shown label and the block's own name follow FBD_REBUILT_LABEL
 * while its type stays fixed.
 */
#include "crebuiltblock.h"

CRebuiltBlock::CRebuiltBlock()
{
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
    setOutPortShowName(0, QStringLiteral(FBD_REBUILT_LABEL));
}

QString CRebuiltBlock::getBlockType()
{
    return QStringLiteral("rebuilt");
}

QString CRebuiltBlock::getBlockShowName()
{
    return QStringLiteral(FBD_REBUILT_LABEL);
}

QString CRebuiltBlock::getErrorInfo()
{
    return QStringLiteral("");
}
