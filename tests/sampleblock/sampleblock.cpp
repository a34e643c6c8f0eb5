/*
 * The constructor adds both ports; the type and show names are fixed strings that need no state.
 */
#include "sampleblock.h"

SampleBlock::SampleBlock()
{
    addInPort(CPort(this, QStringLiteral("I1"), PortDataAlarm));
    addOutPort(CPort(this, QStringLiteral("OL"), PortDataEnable));
}

QString SampleBlock::getBlockType()
{
    return QStringLiteral("sample");
}

QString SampleBlock::getBlockShowName()
{
    return QStringLiteral("Sample");
}
