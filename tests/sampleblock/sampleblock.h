#ifndef SAMPLEBLOCK_H
#define SAMPLEBLOCK_H

#include <cblock.h>

// The smallest block plug-in: one input, one output, nothing to edit.
class SampleBlock : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE SampleBlock();

    QString getBlockType() override;
    QString getBlockShowName() override;
};

#endif // SAMPLEBLOCK_H
