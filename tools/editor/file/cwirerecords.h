#ifndef CWIRERECORDS_H
#define CWIRERECORDS_H

#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

class CBlock;

// A diagram file's wires: each names its output's and its input's block, by the block's place
// in the file's list of blocks, and port, by name:
//   {"from": {"block": 0, "port": "O2"}, "to": {"block": 1, "port": "I1"}}
class CWireRecords
{
    Q_DECLARE_TR_FUNCTIONS(CWireRecords)

public:
    // Told how many records are read so far; false cancels.
    typedef std::function<bool(int done)> FProgress;

    // The ends of wires name blocks by id; ids gives each its place.
    static CRawJson write(const QVector<CWire> &wires, const QVector<int> &ids);
    // The wires whose blocks and ports exist, one at most into each input, their ends naming
    // blocks by place; a line in *problems for each one left out, which names the blocks by
    // names, beside them. blocks holds null where a block was left out. False when progress
    // cancels.
    static bool read(const CRawJson &records, const std::vector<std::unique_ptr<CBlock>> &blocks,
                     const QStringList &names, QVector<CWire> *wires, QStringList *problems,
                     const FProgress &progress);
};

#endif // CWIRERECORDS_H
