#ifndef CBROKENBLOCK_H
#define CBROKENBLOCK_H

#include <cblock.h>

// A small block that breaks the one rule named by FBD_FAULT, or none: a declared integer Count,
// a choice Mode, an input and an output.
class CBrokenBlock : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)
    Q_PROPERTY(int Count READ getCount WRITE setCount)

public:
#ifndef FBD_NO_INVOKABLE_CONSTRUCTOR
    Q_INVOKABLE
#endif
    CBrokenBlock();

    int getCount() const;
    void setCount(int count);

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getPropertyShowName(QString name) override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;

private:
    void breakPortNotifications();

    int m_count;
};

#endif // CBROKENBLOCK_H
