/*
 * Gathers removed ports in two lists that share their indexes, and flags that stay set.
 */
#include "cblockchange.h"

void CBlockChange::addRemovedPort(const QString &uuid, const QString &name)
{
    m_removedPortUuids.append(uuid);
    m_removedPortNames.append(name);
}

void CBlockChange::setPortCountChanged()
{
    m_portCountChanged = true;
}

void CBlockChange::setPortsChanged()
{
    m_portsChanged = true;
}
