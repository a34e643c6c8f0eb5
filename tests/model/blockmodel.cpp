#include "blockmodel.h"

#include "editvalues.h"
#include "expectedfields.h"

#include <QtCore/QObject>

namespace {

const int maxOutputs = 32;

// The names of one data output, made once: the model is asked for them on every edit.
struct OutputNames
{
    QString port;
    QByteArray value;
    QByteArray editType;
    QByteArray comboItems;
};

QByteArray editTypeKey(const QByteArray &property)
{
    return "_ValueEditType_" + property;
}

const OutputNames &outputNames(int k)
{
    static const QVector<OutputNames> names = [] {
        QVector<OutputNames> list;
        for (int k = 0; k <= maxOutputs; ++k) {
            const QByteArray value = "OutputData" + QByteArray::number(k);
            list.append({QStringLiteral("O%1").arg(k), value, editTypeKey(value),
                         "_ComboBoxItem_" + value});
        }
        return list;
    }();
    return names.at(k);
}

// Whether QObject::setProperty stores value over old and sends its change event. Qt skips a
// write whose value equals the stored one, but what is equal differs between releases: Qt 5.9
// compares after conversion (true equals any non-empty text), later releases compare the
// types too. A plain object answers for the Qt in use.
bool qtStoresWrite(const QVariant &old, const QVariant &value)
{
    if (old.userType() == value.userType() && old == value)
        return false;
    QObject probe;
    probe.setProperty("value", old);
    probe.setProperty("value", value);
    const QVariant held = probe.property("value");
    return held.userType() == value.userType() && held == value;
}

QString error(const char *message)
{
    return QStringLiteral("error ") + QString::fromUtf8(message);
}

} // namespace

BlockModel::BlockModel()
    : m_outputNum(0)
{
    m_outPorts.append({QStringLiteral("OL"), PortDataEnable, QStringLiteral("使能"), QString()});
    store("_ShowName", QStringLiteral("告警拆分"));
    store(editTypeKey("OutputNum"), 1);
}

QVector<QByteArray> BlockModel::takeChangedKeys()
{
    QVector<QByteArray> keys;
    keys.swap(m_changedKeys);
    return keys;
}

QStringList BlockModel::writeOutputNum(const CountWrite &write)
{
    if (!write.reachesSetter)
        return {};
    const int n = write.count;
    if (n > maxOutputs)
        return {error("输出个数不能超过32个！！！")};
    if (n < 0)
        return {error("输入值不能小于0")};
    if (n == m_outputNum)
        return {error("输入值与现值相同")};

    for (int k = n + 1; k <= m_outputNum; ++k)
        removeOutput(k);
    for (int k = m_outputNum + 1; k <= n; ++k)
        addOutput(k);
    m_outputNum = n;
    // The block's own property writes reach neither its field choice nor the host.
    return {QStringLiteral("size")};
}

QStringList BlockModel::writeProperty(const QByteArray &key, const QVariant &value)
{
    if (!store(key, value))
        return {};
    return chooseField(key, value) << QStringLiteral("base ") + QString::fromUtf8(key);
}

void BlockModel::addOutput(int k)
{
    const ExpectedField &initial = expectedField(0);
    const OutputNames &names = outputNames(k);
    m_outPorts.insert(k - 1, {names.port, initial.dataType, initial.showName, QString()});
    store(names.editType, 3);
    store(names.comboItems, expectedFieldLabels());
    store(names.value, initial.label);
}

void BlockModel::removeOutput(int k)
{
    const OutputNames &names = outputNames(k);
    m_outPorts.remove(indexOfPort(names.port));
    store(names.value, QVariant());
    store(names.editType, QVariant());
    store(names.comboItems, QVariant());
}

// Stores a dynamic property as QObject::setProperty does, and tells whether Qt sends the
// object a change event for it: not for a write that Qt takes to leave the value as it was,
// nor for the removal of a property that is not there.
bool BlockModel::store(const QByteArray &key, const QVariant &value)
{
    const auto old = m_values.constFind(key);
    if (!value.isValid()) {
        if (old == m_values.constEnd())
            return false;
        m_values.erase(old);
        m_keys.removeOne(key);
        return true;
    }
    if (old == m_values.constEnd())
        m_keys.append(key);
    else if (!qtStoresWrite(*old, value))
        return false;
    m_values.insert(key, value);
    m_changedKeys.append(key);
    return true;
}

QStringList BlockModel::chooseField(const QByteArray &key, const QVariant &value)
{
    const QString name = QString::fromUtf8(key);
    if (!name.startsWith(QLatin1String("OutputData")))
        return {};
    const int port
            = indexOfPort(QString(name).replace(QLatin1String("OutputData"), QLatin1String("O")));
    if (port < 0)
        return {};
    const QStringList sent{QStringLiteral("removed ") + m_outPorts.at(port).uuid,
                           QStringLiteral("changed")};
    const int row = recognisedRow(value.toString());
    if (row >= 0) {
        m_outPorts[port].dataType = expectedField(row).dataType;
        m_outPorts[port].showName = expectedField(row).showName;
    }
    return sent;
}

int BlockModel::indexOfPort(const QString &name) const
{
    for (int i = 0; i < m_outPorts.size(); ++i) {
        if (m_outPorts.at(i).name == name)
            return i;
    }
    return -1;
}
