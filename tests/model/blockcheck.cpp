/*
 * Compares a live block with the model of what it should hold and words the first difference as
 * text. Inputs, outputs, count and dynamic properties are checked in that order, each step running
 * only if the earlier ones passed. The check also writes to the model: it stores new port
 * identifiers and empties the list of changed keys, so later checks build on earlier ones.
 */
#include "blockcheck.h"

#include "blockmodel.h"
#include "editvalues.h"

#include <cblock.h>

#include <algorithm>
#include <iterator>

namespace {

QString describePort(const QString &name, int dataType, const QString &showName)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(name).arg(dataType).arg(showName);
}

QString checkInputs(CBlock *block)
{
    struct FixedPort
    {
        QString name;
        EPortDataType dataType;
        QString showName;
    };
    static const FixedPort inputs[] = {
            {QStringLiteral("I1"), PortDataAlarm, QStringLiteral("告警")},
            {QStringLiteral("IL"), PortDataEnable, QStringLiteral("使能")},
    };
    // The size is settled first, so the indexed reads below stay within the two ports.
    if (block->getInPortSize() != 2)
        return QStringLiteral("%1 input ports, expected 2").arg(block->getInPortSize());
    for (int i = 0; i < 2; ++i) {
        const FixedPort &port = inputs[i];
        if (block->getInPortName(i) != port.name || block->getInPortDataType(i) != port.dataType
            || block->getInPortShowName(i) != port.showName)
            return QStringLiteral("input port %1 is %2, expected %3")
                    .arg(i)
                    .arg(describePort(block->getInPortName(i), block->getInPortDataType(i),
                                      block->getInPortShowName(i)),
                         describePort(port.name, port.dataType, port.showName));
    }
    return QString();
}

// A port keeps its identifier for its whole life, and no two ports share one.
QString checkUuid(CBlock *block, QVector<ExpectedPort> &expected, int index)
{
    ExpectedPort &port = expected[index];
    const QString uuid = block->getOutPortUuid(index);
    // An identifier learned by an earlier check is only compared, never replaced.
    if (!port.uuid.isEmpty())
        return uuid == port.uuid
                ? QString()
                : QStringLiteral("output port %1 changed its identifier").arg(port.name);
    // The port's own entry is still empty here, so a real identifier cannot match itself. With a,
    // b, empty, c stored and the third port new, b is refused and d is accepted. An empty
    // identifier fails on the first entry.
    for (const ExpectedPort &other : expected) {
        if (uuid.isEmpty() || other.uuid == uuid)
            return QStringLiteral("output port %1 has no identifier of its own").arg(port.name);
    }
    port.uuid = uuid;
    return QString();
}

QString checkOutputs(CBlock *block, QVector<ExpectedPort> &expected)
{
    if (block->getOutPortSize() != expected.size())
        return QStringLiteral("%1 output ports, expected %2")
                .arg(block->getOutPortSize())
                .arg(expected.size());
    // Order counts as well as content: a port at the wrong index fails even if its name exists
    // elsewhere in the list.
    for (int i = 0; i < expected.size(); ++i) {
        const ExpectedPort &port = expected.at(i);
        if (block->getOutPortName(i) != port.name || block->getOutPortDataType(i) != port.dataType
            || block->getOutPortShowName(i) != port.showName)
            return QStringLiteral("output port %1 is %2, expected %3")
                    .arg(i)
                    .arg(describePort(block->getOutPortName(i), block->getOutPortDataType(i),
                                      block->getOutPortShowName(i)),
                         describePort(port.name, port.dataType, port.showName));
        const QString failure = checkUuid(block, expected, i);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

QString checkCount(CBlock *block, int outputNum)
{
    const QVariant count = block->property("OutputNum");
    // The type is tested apart from the number because toInt would also accept the text "5" as 5.
    if (count.userType() != QMetaType::Int || count.toInt() != outputNum)
        return QStringLiteral("OutputNum reads %1, expected %2")
                .arg(describeValue(count))
                .arg(outputNum);
    const QString errorInfo = block->getErrorInfo();
    // With outputs present the text must be empty but not null: QStringLiteral("") passes and a
    // default QString() does not.
    const bool fine = outputNum > 0 ? errorInfo.isEmpty() && !errorInfo.isNull()
                                    : errorInfo == QStringLiteral("拆分个数必须大于0");
    if (!fine)
        return QStringLiteral("configuration check says \"%1\" with %2 outputs")
                .arg(errorInfo)
                .arg(outputNum);
    return QString();
}

QString checkValue(CBlock *block, const QByteArray &key, const QVariant &expected)
{
    const QVariant actual = block->property(key.constData());
    // Comparing QVariants of different types may convert them first, so the types must match as
    // well. A property the block lacks reads as an invalid QVariant and passes only if the
    // expected one is invalid too.
    if (actual.userType() != expected.userType() || actual != expected)
        return QStringLiteral("property %1 holds %2, expected %3")
                .arg(QString::fromUtf8(key), describeValue(actual), describeValue(expected));
    return QString();
}

QString checkProperties(CBlock *block, BlockModel &model, ECheckDepth depth)
{
    const QList<QByteArray> keys = block->dynamicPropertyNames();
    // Given both ends of both lists, std::equal also fails on different lengths. This is what
    // notices a removed property that is still there, since the model records no changed key for a
    // removal.
    if (!std::equal(keys.cbegin(), keys.cend(), model.keys().cbegin(), model.keys().cend())) {
        QList<QByteArray> expected;
        std::copy(model.keys().cbegin(), model.keys().cend(), std::back_inserter(expected));
        return QStringLiteral("dynamic properties [%1], expected [%2]")
                .arg(QString::fromUtf8(keys.join(", ")), QString::fromUtf8(expected.join(", ")));
    }

    // Taken whatever the depth, so a full check also clears the list. A key written twice is in it
    // twice and is merely compared again with its latest value.
    const QVector<QByteArray> changed = model.takeChangedKeys();
    for (const QByteArray &key : depth == CheckAllValues ? model.keys() : changed) {
        const QString failure = checkValue(block, key, model.value(key));
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

} // namespace

QString checkBlock(CBlock *block, BlockModel &model, ECheckDepth depth)
{
    QString failure = checkInputs(block);
    if (failure.isEmpty())
        failure = checkOutputs(block, model.outPorts());
    if (failure.isEmpty())
        failure = checkCount(block, model.outputNum());
    if (failure.isEmpty())
        failure = checkProperties(block, model, depth);
    return failure;
}
