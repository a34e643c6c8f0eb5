#include "cwirerecords.h"

#include "cblockitem.h"
#include "cwiremodel.h"

#include <QtCore/QJsonObject>

namespace {

QJsonObject endObject(const CWire::SEnd &end, const QList<CBlockItem *> &blocks)
{
    return QJsonObject{{QStringLiteral("block"), blocks.indexOf(end.block)},
                       {QStringLiteral("port"), end.port}};
}

// The end's block and port, or false when the record names none that the diagram holds.
bool readEnd(const QJsonValue &value, const QVector<CBlockItem *> &blocks, CWire::SEnd *end)
{
    const QJsonObject object = value.toObject();
    const QJsonValue block = object.value(QLatin1String("block"));
    const QJsonValue port = object.value(QLatin1String("port"));
    const double index = block.toDouble(-1);
    if (!block.isDouble() || !port.isString() || index < 0 || index >= blocks.size()
        || index != int(index) || !blocks.at(int(index)))
        return false;
    *end = {blocks.at(int(index)), port.toString(), QString()};
    return true;
}

bool feedsInput(const QVector<CWire> &wires, const CWire::SEnd &input)
{
    for (const CWire &wire : wires) {
        if (wire.getTo().block == input.block && wire.getTo().port == input.port)
            return true;
    }
    return false;
}

} // namespace

QJsonArray CWireRecords::write(const QVector<CWire> &wires, const QList<CBlockItem *> &blocks)
{
    QJsonArray records;
    for (const CWire &wire : wires) {
        records.append(QJsonObject{{QStringLiteral("from"), endObject(wire.getFrom(), blocks)},
                                   {QStringLiteral("to"), endObject(wire.getTo(), blocks)}});
    }
    return records;
}

QVector<CWire> CWireRecords::read(const QJsonValue &records, const QVector<CBlockItem *> &blocks,
                                  QStringList *problems)
{
    QVector<CWire> wires;
    if (!records.isArray() && !records.isUndefined())
        problems->append(tr("\"wires\" 不是列表，已略去"));
    const QJsonArray entries = records.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QString origin = tr("连线 %1").arg(i + 1);
        const QJsonObject entry = entries.at(i).toObject();
        CWire::SEnd from;
        CWire::SEnd to;
        QString reason;
        if (!readEnd(entry.value(QLatin1String("from")), blocks, &from)
            || !readEnd(entry.value(QLatin1String("to")), blocks, &to)) {
            problems->append(tr("%1：已略去，它的两端没有都指明图中的功能块和端口").arg(origin));
        } else if (!CWireModel::checkPorts(CWire(from, to), &reason)) {
            problems->append(tr("%1：已略去：%2").arg(origin, reason));
        } else if (feedsInput(wires, to)) {
            problems->append(tr("%1：已略去：%2").arg(origin, CWireModel::getOccupiedReason(to)));
        } else {
            wires.append(CWire(from, to));
        }
    }
    return wires;
}
