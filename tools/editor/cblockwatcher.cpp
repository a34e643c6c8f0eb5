#include "cblockwatcher.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtCore/QTimer>

CBlockWatcher::CBlockWatcher(CBlock *block, QObject *parent)
    : QObject(parent)
    , m_block(block)
    , m_pending(false)
{
    connect(block, &CBlock::signalPortRemoved, this, [this](const QString &uuid) {
        m_change.addRemovedPort(uuid, CPortInfo::findPortName(m_block, uuid));
        schedule();
    });
    connect(block, &CBlock::signalPortSizeChanged, this, [this] {
        m_change.setPortCountChanged();
        schedule();
    });
    connect(block, &CBlock::signalPortChanged, this, [this] {
        m_change.setPortsChanged();
        schedule();
    });
    connect(block, &CBlock::signalDynamicPropertyChanged, this, &CBlockWatcher::schedule);
}

bool CBlockWatcher::flush()
{
    if (!m_pending)
        return false;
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
