/*
 * Builds ports; one made with an owner gets a fresh random UUID, a default-constructed one has
 * none.
 */
#include "cport.h"

#include <QtCore/QUuid>

CPort::CPort()
    : m_owner(nullptr)
    , m_dataType(PortDataId)
{ }

CPort::CPort(CBlock *owner, const QString &name, EPortDataType dataType)
    : m_owner(owner)
    , m_name(name)
    , m_uuid(QUuid::createUuid().toString())
    , m_dataType(dataType)
{ }
