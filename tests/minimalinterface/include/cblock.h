/*
 * Declares a block as a QObject: virtual functions supply its texts and icon, port functions
 * address ports by index, except removal, which goes by name, and signals carry port changes and
 * messages.
 */
#ifndef CBLOCK_H
#define CBLOCK_H

// Only what the host's block interface promises a module. Compiling the module against this
// shows that it uses nothing more.

#include "cport.h"

#include <QtCore/QObject>
#include <QtGui/QIcon>

class CBlock : public QObject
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

Q_SIGNALS:
    void signalPortChanged();
    void signalPortRemoved(QString uuid);
    void signalPortSizeChanged();
    void signalErrorDisplay(QString message);

protected:
    // Qt delivers the change event of a dynamic property here, after setProperty has stored the
    // value.
    bool event(QEvent *e) override;
};

// qobject_cast to CBlock matches this string, so a plug-in built with a different one casts to
// null.
Q_DECLARE_INTERFACE(CBlock, "FBD Interface/1.0")

#endif // CBLOCK_H
