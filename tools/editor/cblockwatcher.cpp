/*
 * Merges a block's notifications into m_change. The first one starts a zero timer, later ones just
 * add to the change, and flush() emits the sum, from that timer or when called directly.
 */
#include "cblockwatcher.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtCore/QTimer>

CBlockWatcher::CBlockWatcher(CBlock *block, QObject *parent)
    : QObject(parent)
    , m_block(block)
    , m_pending(false)
{ }

void CBlockWatcher::addRemovedPort(const QString &uuid)
{
    // Named now: the block retypes or drops the port once it has announced it.
    m_change.addRemovedPort(uuid, CPortInfo::findPortName(m_block, uuid));
    schedule();
}

void CBlockWatcher::setPortCountChanged()
{
    m_change.setPortCountChanged();
    schedule();
}

void CBlockWatcher::setPortsChanged()
{
    m_change.setPortsChanged();
    schedule();
}

void CBlockWatcher::setPropertyChanged()
{
    schedule();
}

bool CBlockWatcher::flush()
{
    if (!m_pending)
        return false;
    // Both members are reset before the signal, so a notification sent by a slot starts a new
    // change.
    m_pending = false;
    const CBlockChange change = m_change;
    m_change = CBlockChange();
    emit signalBlockChanged(change);
    return true;
}

void CBlockWatcher::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}
