/*
 * A block's connection point as a plain value: copying a port copies its UUID too, so a copy
 * stands for the same port. Display name and data type can change later; owner, name and UUID have
 * no setters.
 */
#ifndef CPORT_H
#define CPORT_H

#include "hostapi_global.h"

#include <QtCore/QString>

class CBlock;

enum EPortDataType { PortDataId = 0, PortDataEnable = 2, PortDataText = 3, PortDataAlarm = 4 };

class HOSTAPI_EXPORT CPort
{
public:
    CPort();
    CPort(CBlock *owner, const QString &name, EPortDataType dataType);

    CBlock *getOwner() const { return m_owner; }
    QString getName() const { return m_name; }
    QString getUuid() const { return m_uuid; }
    QString getShowName() const { return m_showName; }
    void setShowName(const QString &showName) { m_showName = showName; }
    EPortDataType getDataType() const { return m_dataType; }
    void setDataType(EPortDataType dataType) { m_dataType = dataType; }

private:
    // Not owned: the port stores the pointer and never deletes it.
    CBlock *m_owner;
    QString m_name;
    QString m_uuid;
    QString m_showName;
    EPortDataType m_dataType;
};

#endif // CPORT_H
