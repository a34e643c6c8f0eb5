/*
 * Converts wires to and from JSON records, in which an end names its block by its place in a list
 * instead of its id. Writing maps ids to places; reading checks each record in turn, appends the
 * wires that pass and notes a problem for each one left out. Both directions therefore depend on
 * the block list keeping the same order.
 */
#include "cwirerecords.h"

#include "cdiagram.h"

#include <QtCore/QJsonObject>
#include <QtCore/QSet>

namespace {

// How many records are read between two reports of progress.
const int progressStep = 256;

// An id missing from the table is written as place -1, which readEnd() refuses.
QJsonObject endObject(const CWire::SEnd &end, const QHash<int, int> &places)
{
    return QJsonObject{{QStringLiteral("block"), places.value(end.block, -1)},
                       {QStringLiteral("port"), end.port}};
}

// The end's block and port, or false when the record names none that the diagram holds.
bool readEnd(const QJsonValue &value, const QVector<CBlock *> &blocks, CWire::SEnd *end)
{
    const QJsonObject object = value.toObject();
    const QJsonValue block = object.value(QLatin1String("block"));
    const QJsonValue port = object.value(QLatin1String("port"));
    const double index = block.toDouble(-1);
    // The range is checked before the conversion to int. With three blocks, 2 passes, while 3, -1
    // and 1.5 are refused, as is a place whose block is null.
    if (!block.isDouble() || !port.isString() || index < 0 || index >= blocks.size()
        || index != int(index) || !blocks.at(int(index)))
        return false;
    *end = {int(index), port.toString(), QString()};
    return true;
}

} // namespace

QJsonArray CWireRecords::write(const QVector<CWire> &wires, const QVector<int> &ids)
{
    QHash<int, int> places;
    for (int i = 0; i < ids.size(); ++i)
        places.insert(ids.at(i), i);
    QJsonArray records;
    for (const CWire &wire : wires) {
        records.append(QJsonObject{{QStringLiteral("from"), endObject(wire.getFrom(), places)},
                                   {QStringLiteral("to"), endObject(wire.getTo(), places)}});
    }
    return records;
}

bool CWireRecords::read(const QJsonValue &records, const QVector<CBlock *> &blocks,
                        QVector<CWire> *wires, QStringList *problems, const FProgress &progress)
{
    // An absent list simply means no wires; a value of another kind, null included, is reported
    // and then read as empty.
    if (!records.isArray() && !records.isUndefined())
        problems->append(tr("\"wires\" 不是列表，已略去"));
    const QJsonArray entries = records.toArray();
    // Inputs already taken by a wire from this list; the first record for an input wins and later
    // ones are reported.
    QSet<CWire::SPortKey> fed;
    for (int i = 0; i < entries.size(); ++i) {
        // Progress is reported at records 0, 256, 512 and so on. A false answer stops the reading,
        // with the wires and problems found so far left in the caller's lists.
        if (i % progressStep == 0 && progress && !progress(i))
            return false;
        const QString origin = tr("连线 %1").arg(i + 1);
        // An entry that is no object becomes an empty one, so it fails at its ends and is reported
        // like the rest.
        const QJsonObject entry = entries.at(i).toObject();
        CWire::SEnd from;
        CWire::SEnd to;
        QString reason;
        CWire wire;
        if (!readEnd(entry.value(QLatin1String("from")), blocks, &from)
            || !readEnd(entry.value(QLatin1String("to")), blocks, &to)) {
            problems->append(tr("%1：已略去，它的两端没有都指明图中的功能块和端口").arg(origin));
        } else if (!CDiagram::checkPorts(CWire(from, to), blocks.at(from.block),
                                         blocks.at(to.block), &reason, &wire)) {
            problems->append(tr("%1：已略去：%2").arg(origin, reason));
        } else if (fed.contains(wire.getInputKey())) {
            const QString input = QStringLiteral("%1.%2").arg(
                    CDiagram::getBlockTitle(blocks.at(to.block)), to.port);
            problems->append(tr("%1：已略去：%2").arg(origin, CDiagram::getOccupiedReason(input)));
        } else {
            // Only an accepted wire claims its input, so a refused record does not block a later
            // good one.
            fed.insert(wire.getInputKey());
            wires->append(wire);
        }
    }
    return true;
}
