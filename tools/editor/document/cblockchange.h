#ifndef CBLOCKCHANGE_H
#define CBLOCKCHANGE_H

#include <QtCore/QStringList>

// What one edit of a block changed, gathered from the notifications the block sent during it;
// an edit of values alone changes none of this.
class CBlockChange
{
public:
    // signalPortRemoved: the identifier, and the name the port had when it was announced,
    // which comes before the block retypes or drops it.
    void addRemovedPort(const QString &uuid, const QString &name);
    // signalPortSizeChanged: ports were added or taken away.
    void setPortCountChanged();
    // signalPortChanged: a port's type or label changed.
    void setPortsChanged();

    QStringList getRemovedPortUuids() const { return m_removedPortUuids; }
    QStringList getRemovedPortNames() const { return m_removedPortNames; }
    bool isPortCountChanged() const { return m_portCountChanged; }
    bool arePortsChanged() const { return m_portsChanged; }

private:
    QStringList m_removedPortUuids;
    QStringList m_removedPortNames;
    bool m_portCountChanged = false;
    bool m_portsChanged = false;
};

#endif // CBLOCKCHANGE_H
