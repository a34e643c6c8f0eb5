#ifndef CBLOCK_H
#define CBLOCK_H

// The host's block interface as promised to a module. Compiled with
// FBD_PROMISED_INTERFACE_ONLY it is nothing more, which shows that the module uses nothing
// more; the library adds what a host reads back and keeps its state in a private part.

#include "cport.h"

#include <QtCore/QObject>
#include <QtGui/QIcon>

class CBlockPrivate;

class MINIMALHOST_EXPORT CBlock : public QObject
{
    Q_OBJECT

public:
    CBlock();
    ~CBlock() override;

    virtual QString getBlockType();
    virtual QString getBlockShowName();
    virtual QString getPropertyShowName(QString name);
    virtual QString getErrorInfo();
    virtual void customWindow(QString name);
    virtual QIcon getBlockIcon();

    void addInPort(CPort port);
    void addOutPort(CPort port);
    void insertOutPort(int index, CPort port);
    void removeOutPort(QString name);
    void setInPortShowName(int index, QString showName);
    void setOutPortShowName(int index, QString showName);
    void setOutPortDataType(int index, EPortDataType dataType);
    int getOutPortSize();
    QString getOutPortName(int index);
    QString getOutPortUuid(int index);

#ifndef FBD_PROMISED_INTERFACE_ONLY
    int getInPortSize();
    QString getInPortName(int index);
    QString getInPortShowName(int index);
    EPortDataType getInPortDataType(int index);
    QString getInPortUuid(int index);
    QString getOutPortShowName(int index);
    EPortDataType getOutPortDataType(int index);
#endif

Q_SIGNALS:
    void signalPortChanged();
    void signalPortRemoved(QString uuid);
    void signalPortSizeChanged();
    void signalErrorDisplay(QString message);
#ifndef FBD_PROMISED_INTERFACE_ONLY
    void signalDynamicPropertyChanged(QString name);
#endif

protected:
    bool event(QEvent *e) override;

private:
    CBlockPrivate *d;
};

Q_DECLARE_INTERFACE(CBlock, "FBD Interface/1.0")

#endif // CBLOCK_H
