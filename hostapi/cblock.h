/*
 * Declares the QObject that blocks derive from: virtuals describe the block to the host, and
 * non-virtual calls build its ports and read them by index.
 */
#ifndef CBLOCK_H
#define CBLOCK_H

#include "cport.h"
#include "hostapi_global.h"

#include <QtCore/QObject>
#include <QtCore/QVector>
#include <QtGui/QIcon>

class HOSTAPI_EXPORT CBlock : public QObject
{
    Q_OBJECT

public:
    CBlock();
    ~CBlock() override;

    // The slot order of these virtuals is part of the binary interface with plug-ins.
    virtual QString getBlockType();
    virtual QString getBlockShowName();
    virtual QString getPropertyShowName(QString name);
    virtual QString getErrorInfo();
    virtual void customWindow(QString name);
    virtual QIcon getBlockIcon();

    void addInPort(CPort port);
    void addOutPort(CPort port);
    void insertOutPort(int index, CPort port);
    // Goes by port name, unlike the other calls on existing ports, which take an index.
    void removeOutPort(QString name);

    void setInPortShowName(int index, QString showName);
    void setOutPortShowName(int index, QString showName);
    void setOutPortDataType(int index, EPortDataType dataType);

    int getInPortSize() const;
    QString getInPortName(int index) const;
    QString getInPortShowName(int index) const;
    EPortDataType getInPortDataType(int index) const;
    QString getInPortUuid(int index) const;

    int getOutPortSize() const;
    QString getOutPortName(int index) const;
    QString getOutPortShowName(int index) const;
    EPortDataType getOutPortDataType(int index) const;
    QString getOutPortUuid(int index) const;

Q_SIGNALS:
    // CBlock itself emits only signalDynamicPropertyChanged. Its port calls change the lists
    // silently, so a block that alters its ports has to emit the port signals itself.
    void signalPortChanged();
    void signalPortRemoved(QString uuid);
    void signalPortSizeChanged();
    void signalErrorDisplay(QString message);
    void signalDynamicPropertyChanged(QString name);

protected:
    bool event(QEvent *e) override;

private:
    QVector<CPort> m_inPorts;
    QVector<CPort> m_outPorts;
};

// qobject_cast to CBlock compares this string, so host and plug-ins must be built with the same
// one, or the cast gives null.
Q_DECLARE_INTERFACE(CBlock, "FBD Interface/1.0")

#endif // CBLOCK_H
