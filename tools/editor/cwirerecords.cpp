#include "cwirerecords.h"

#include "cblockitem.h"
#include "cwiremodel.h"

#include <QtCore/QHash>
#include <QtCore/QPair>

namespace {

const QStringList &usedKeys()
{
    static const QStringList keys{QStringLiteral("from"), QStringLiteral("to")};
    return keys;
}

CRawJson endObject(const CWire::SEnd &end, const QHash<const CBlockItem *, int> &indexes)
{
    CRawJson object = CRawJson::makeObject();
    object.addMember(QStringLiteral("block"), CRawJson::fromVariant(indexes.value(end.block)));
    object.addMember(QStringLiteral("port"), CRawJson::fromString(end.port));
    return object;
}

// The end's block and port, or false when the record names none that the diagram holds.
bool readEnd(const CRawJson &value, const QVector<CBlockItem *> &blocks, CWire::SEnd *end)
{
    const int index = value.getValue(QStringLiteral("block")).toIndex();
    const CRawJson port = value.getValue(QStringLiteral("port"));
    if (index < 0 || index >= blocks.size() || !blocks.at(index)
        || port.getKind() != CRawJson::KindString)
        return false;
    *end = {blocks.at(index), port.toString(), QString()};
    return true;
}

typedef QPair<const CBlockItem *, QString> SInput;

} // namespace

CRawJson CWireRecords::write(const QVector<CWire> &wires, const QList<CBlockItem *> &blocks)
{
    QHash<const CBlockItem *, int> indexes;
    for (int i = 0; i < blocks.size(); ++i)
        indexes.insert(blocks.at(i), i);
    CRawJson records = CRawJson::makeArray();
    for (const CWire &wire : wires) {
        CRawJson ends = CRawJson::makeObject();
        ends.addMember(QStringLiteral("from"), endObject(wire.getFrom(), indexes));
        ends.addMember(QStringLiteral("to"), endObject(wire.getTo(), indexes));
        records.append(wire.getRecord().merge(ends));
    }
    return records;
}

QVector<CWire> CWireRecords::read(const CRawJson &records, const QVector<CBlockItem *> &blocks,
                                  QStringList *problems)
{
    QVector<CWire> wires;
    // Each input fed so far, with the place among wires of the wire into it.
    QHash<SInput, int> fedInputs;
    // The place in the file of each wire kept.
    QVector<int> places;
    if (records.getKind() != CRawJson::KindArray && records.isValid())
        problems->append(tr("\"wires\" 不是列表，已略去"));
    for (int i = 0; i < records.getSize(); ++i) {
        const QString origin = tr("连线 %1").arg(i + 1);
        const CRawJson entry = records.at(i);
        CWire::SEnd from{nullptr, QString(), QString()};
        CWire::SEnd to{nullptr, QString(), QString()};
        QString reason;
        const int fed = readEnd(entry.getValue(QStringLiteral("to")), blocks, &to)
                ? fedInputs.value(SInput(to.block, to.port), -1)
                : -1;
        if (!readEnd(entry.getValue(QStringLiteral("from")), blocks, &from)
            || to.block == nullptr) {
            problems->append(tr("%1：已略去，它的两端没有都指明图中的功能块和端口").arg(origin));
        } else if (!CWireModel::checkPorts(CWire(from, to), &reason)) {
            problems->append(tr("%1：已略去：%2").arg(origin, reason));
        } else if (fed >= 0 && wires.at(fed) == CWire(from, to)) {
            problems->append(tr("%1：已略去：与连线 %2 重复").arg(origin).arg(places.at(fed) + 1));
        } else if (fed >= 0) {
            problems->append(tr("%1：已略去：%2").arg(origin, CWireModel::getOccupiedReason(to)));
        } else {
            CWire wire(from, to);
            QStringList repeated;
            wire.setRecord(entry.keepOthers(usedKeys(), &repeated));
            fedInputs.insert(SInput(to.block, to.port), wires.size());
            wires.append(wire);
            places.append(i);
        }
    }
    return wires;
}
