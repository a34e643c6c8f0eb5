#ifndef CBLOCKWATCHER_H
#define CBLOCKWATCHER_H

#include "cblockchange.h"

#include <QtCore/QObject>

class CBlock;

// Follows one block's notifications and reports them as one change once the edit that sent
// them is over, so that whatever shows the block refreshes once per edit. The block may store
// what it reports only after it has notified (a new port count, for one), so the change goes
// out from the event loop, or earlier through flush() by whoever knows the edit has ended.
class CBlockWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CBlockWatcher(CBlock *block, QObject *parent = nullptr);

    CBlock *getBlock() const { return m_block; }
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
