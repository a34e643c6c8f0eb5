#ifndef CWIRERECORDS_H
#define CWIRERECORDS_H

#include "crawjson.h"
#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>

// A diagram file's wires: each names its output's and its input's block, by the block's place
// in the file's list of blocks, and port, by name:
//   {"from": {"block": 0, "port": "O2"}, "to": {"block": 1, "port": "I1"}}
// Any other key of a wire's record is kept with the wire and written back as it was read.
class CWireRecords
{
    Q_DECLARE_TR_FUNCTIONS(CWireRecords)

public:
    static CRawJson write(const QVector<CWire> &wires, const QList<CBlockItem *> &blocks);
    // The wires whose blocks and ports exist, one at most into each input; a line in
    // *problems for each one left out. blocks holds null where a block was left out.
    static QVector<CWire> read(const CRawJson &records, const QVector<CBlockItem *> &blocks,
                               QStringList *problems);
};

#endif // CWIRERECORDS_H
