#ifndef CREBUILTBLOCK_H
#define CREBUILTBLOCK_H

#include <cblock.h>

// A block built twice under one type, as an author builds it before and after changing its
// labels: FBD_REBUILT_LABEL names it and its output.
class CRebuiltBlock : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE CRebuiltBlock();

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getErrorInfo() override;
};

#endif // CREBUILTBLOCK_H
