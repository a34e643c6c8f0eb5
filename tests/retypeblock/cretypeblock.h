#ifndef CRETYPEBLOCK_H
#define CRETYPEBLOCK_H

#include <cblock.h>

// A block with a choice Kind, "list" or "text": picked "text", Kind is edited as text from then
// on, the change made inside the write that picked it.
class CRetypeBlock : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE CRetypeBlock();

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;

protected:
    bool event(QEvent *event) override;
};

#endif // CRETYPEBLOCK_H
