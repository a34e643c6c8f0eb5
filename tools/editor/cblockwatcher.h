#ifndef CBLOCKWATCHER_H
#define CBLOCKWATCHER_H

#include "cblockchange.h"

#include <QtCore/QObject>

class CBlock;

// Gathers one block's notifications and reports them as one change once the edit that sent
// them is over, so that whatever shows the block refreshes once per edit. The block may store
// what it reports only after it has notified (a new port count, for one), so the change goes
// out from the event loop, or earlier through flush() by whoever knows the edit has ended.
class CBlockWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CBlockWatcher(CBlock *block, QObject *parent = nullptr);

    CBlock *getBlock() const { return m_block; }
    // The block's notifications, as whoever follows them passes them on: a diagram of
    // thousands of blocks connects to each block's signals once, not once for each listener.
    void addRemovedPort(const QString &uuid);
    void setPortCountChanged();
    void setPortsChanged();
    void setPropertyChanged();
    // Sends the pending change now; false when there was none.
    bool flush();

Q_SIGNALS:
    void signalBlockChanged(const CBlockChange &change);

private:
    void schedule();

    CBlock *m_block;
    CBlockChange m_change;
    bool m_pending;
};

#endif // CBLOCKWATCHER_H
