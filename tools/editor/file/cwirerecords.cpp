/*
 * Turns wires into JSON records and back. Writing maps each end's block id to its place in the
 * list and merges the ends into the record the wire carries, so members the editor does not write
 * itself survive. Reading takes each record through its two ends, the port check and the test for
 * an input already fed; the first of these to fail adds a problem line and drops that wire, and
 * reading goes on. Only a cancel by progress makes it fail.
 */
#include "cwirerecords.h"

#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cportnames.h"

#include <QtCore/QHash>
#include <QtCore/QPair>

namespace {

// How many records are read between two reports of progress.
const int progressStep = 256;

const QStringList &usedKeys()
{
    static const QStringList keys{QStringLiteral("from"), QStringLiteral("to")};
    return keys;
}

CRawJson endObject(const CWire::SEnd &end, const QHash<int, int> &places)
{
    CRawJson object = CRawJson::makeObject();
    object.reserve(2);
    // An id with no place is written as -1, which is below the range readEnd accepts.
    object.addMember(QStringLiteral("block"), CRawJson::fromInteger(places.value(end.block, -1)));
    object.addMember(QStringLiteral("port"), CRawJson::fromString(end.port));
    return object;
}

const QStringList &endKeys()
{
    static const QStringList keys{QStringLiteral("block"), QStringLiteral("port")};
    return keys;
}

// What a wire's record and its ends hold that the editor does not write itself.
CRawJson keepRecord(const CRawJson &entry)
{
    CRawJson nested = CRawJson::makeObject();
    for (const QString &end : usedKeys()) {
        const CRawJson kept = entry.getValue(end).keepOthers(endKeys());
        // An end with nothing valid to keep is left out of nested.
        if (kept.isValid())
            nested.addMember(end, kept);
    }
    return entry.keepOthers(usedKeys(), nested);
}

// The end's block and port, or false when the record names none that the diagram holds.
bool readEnd(const CRawJson &value, const std::vector<std::unique_ptr<CBlock>> &blocks,
             CWire::SEnd *end)
{
    const int index = value.getValue(QStringLiteral("block")).toIndex();
    const CRawJson port = value.getValue(QStringLiteral("port"));
    // The range is tested before blocks is indexed: with 3 blocks only 0 to 2 pass, and a null
    // entry there is refused as well. On failure *end stays as it was.
    if (index < 0 || index >= int(blocks.size()) || !blocks[index]
        || port.getKind() != CRawJson::KindString)
        return false;
    *end = {index, port.toString(), QString()};
    return true;
}

} // namespace

CRawJson CWireRecords::write(const QVector<CWire> &wires, const QVector<int> &ids)
{
    QHash<int, int> places;
    // With ids {7, 3}, block 7 gets place 0 and block 3 place 1.
    for (int i = 0; i < ids.size(); ++i)
        places.insert(ids.at(i), i);
    CRawJson records = CRawJson::makeArray();
    records.reserve(wires.size());
    for (const CWire &wire : wires) {
        CRawJson ends = CRawJson::makeObject();
        ends.reserve(2);
        ends.addMember(QStringLiteral("from"), endObject(wire.getFrom(), places));
        ends.addMember(QStringLiteral("to"), endObject(wire.getTo(), places));
        records.append(wire.getRecord().merge(ends));
    }
    return records;
}

bool CWireRecords::read(const CRawJson &records, const std::vector<std::unique_ptr<CBlock>> &blocks,
                        const QStringList &names, QVector<CWire> *wires, QStringList *problems,
                        const FProgress &progress)
{
    if (records.getKind() != CRawJson::KindArray && records.isValid())
        problems->append(tr("\"wires\" 不是列表，已略去"));
    // Each input fed so far: where the wire into it is among *wires, and its place in the file.
    QHash<CWire::SPortKey, QPair<int, int>> fed;
    for (int i = 0; i < records.getSize(); ++i) {
        // Progress is told at records 0, 256, 512 and so on. A cancel leaves the wires and
        // problems gathered so far in the caller's lists.
        if (i % progressStep == 0 && progress && !progress(i))
            return false;
        // Named only for a problem: most wires have none.
        const auto origin = [i] {
            return tr("连线 %1").arg(i + 1);
        };
        const CRawJson entry = records.at(i);
        CWire::SEnd from;
        CWire::SEnd to;
        SWireRefusal refusal;
        CWire wire;
        // This test has to come first, since the later branches index blocks and names by these
        // places without checking them.
        if (!readEnd(entry.getValue(QStringLiteral("from")), blocks, &from)
            || !readEnd(entry.getValue(QStringLiteral("to")), blocks, &to)) {
            problems->append(tr("%1：已略去，它的两端没有都指明图中的功能块和端口").arg(origin()));
        } else if (!CDiagram::checkPorts(CWire(from, to), blocks[from.block].get(),
                                         blocks[to.block].get(), &refusal, &wire)) {
            const QString reason = CDiagramWords::describeRefusal(
                    refusal, blocks[from.block].get(), names.at(from.block), blocks[to.block].get(),
                    names.at(to.block));
            problems->append(tr("%1：已略去：%2").arg(origin(), reason));
        } else if (fed.contains(wire.getInputKey())) {
            const QPair<int, int> first = fed.value(wire.getInputKey());
            // The first wire into an input wins. An equal one after it is reported as a repeat, a
            // different one as finding the input occupied.
            if (wires->at(first.first) == wire) {
                problems->append(tr("%1：已略去：与连线 %2 重复")
                                         .arg(origin(), QString::number(first.second + 1)));
            } else {
                const QString input = CPortNames::describePort(names.at(to.block),
                                                               blocks[to.block].get(), to.port);
                problems->append(
                        tr("%1：已略去：%2").arg(origin(), CDiagramWords::describeOccupied(input)));
            }
        } else {
            wire.setRecord(keepRecord(entry));
            // Taken before the append, so the size is the new wire's index. The two numbers part
            // once a record is dropped: if record 1 was, record 2 is stored as (1, 2), and a
            // repeat of it is told as one of wire 3.
            fed.insert(wire.getInputKey(), qMakePair(wires->size(), i));
            wires->append(wire);
        }
    }
    return true;
}
