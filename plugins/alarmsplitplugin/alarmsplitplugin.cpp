#include "alarmsplitplugin.h"

#include "alarmfield.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>

#include <algorithm>
#include <array>

namespace {

const int maxOutputs = 32;

QString editTypeKey(const QString &property)
{
    return QLatin1String("_ValueEditType_") + property;
}

QString comboItemsKey(const QString &property)
{
    return QLatin1String("_ComboBoxItem_") + property;
}

// The port name and the three property keys of data output k, made on first use and shared
// by every block, instead of anew for each output of each count write.
struct OutputNames
{
    QString port;
    QByteArray value;
    QByteArray editType;
    QByteArray comboItems;
};

const OutputNames &outputNames(int k)
{
    static const std::array<OutputNames, maxOutputs> names = [] {
        std::array<OutputNames, maxOutputs> made;
        for (int i = 1; i <= maxOutputs; ++i) {
            const QString value = QStringLiteral("OutputData%1").arg(i);
            made[std::size_t(i - 1)] = {QStringLiteral("O%1").arg(i), value.toUtf8(),
                                        editTypeKey(value).toUtf8(), comboItemsKey(value).toUtf8()};
        }
        return made;
    }();
    return names[std::size_t(k - 1)];
}

// A choice is recognised by its leading index. Rows are tried text fields first, then
// identifier fields, each in index order, which tries "10" and "11" before "1".
std::array<int, alarmFieldCount> recognitionOrder()
{
    std::array<int, alarmFieldCount> order;
    for (int i = 0; i < alarmFieldCount; ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(),
                          [](int i) { return alarmFields[i].dataType == textData; });
    return order;
}

} // namespace

AlarmSplitPlugin::AlarmSplitPlugin()
    : m_outputNum(0)
    , m_handleEvents(false)
    , m_changingCount(false)
{
    addInPort(CPort(this, QStringLiteral("I1"), alarmData));
    addInPort(CPort(this, QStringLiteral("IL"), enableData));
    addOutPort(CPort(this, QStringLiteral("OL"), enableData));
    setInPortShowName(0, tr("告警"));
    setInPortShowName(1, tr("使能"));
    setOutPortShowName(0, tr("使能"));
    m_handleEvents = true;
    setProperty("_ShowName", getBlockShowName());
    setProperty(editTypeKey(QStringLiteral("OutputNum")).toUtf8().constData(), integerEditor);
}

AlarmSplitPlugin::~AlarmSplitPlugin() = default;

QString AlarmSplitPlugin::getBlockType()
{
    return QStringLiteral("alarmsplit");
}

QString AlarmSplitPlugin::getBlockShowName()
{
    return QObject::tr("告警拆分");
}

QString AlarmSplitPlugin::getPropertyShowName(QString name)
{
    if (name == QLatin1String("OutputNum"))
        return tr("输出个数");
    if (name.startsWith(QLatin1String("OutputData")))
        return tr("输出端口") + name.remove(QLatin1String("OutputData")) + tr("数据");
    return name;
}

QString AlarmSplitPlugin::getErrorInfo()
{
    // Hosts tell "no problem" from "not answered" by an empty, non-null string.
    return m_outputNum > 0 ? QStringLiteral("") : tr("拆分个数必须大于0");
}

QIcon AlarmSplitPlugin::getBlockIcon()
{
    return QIcon(QLatin1String(":/icon/") + getBlockType() + QLatin1String(".png"));
}

int AlarmSplitPlugin::outputNum() const
{
    return m_outputNum;
}

void AlarmSplitPlugin::setOutputNum(int n)
{
    // The count is stored last, so a write from a handler of this write's notification, or
    // of its property events, would start from outputs that are half added or removed.
    if (m_changingCount) {
        qWarning("AlarmSplitPlugin: OutputNum = %d ignored: written while the block is still "
                 "changing its count, from a handler of signalPortSizeChanged or of its "
                 "property events",
                 n);
        return;
    }
    if (n > maxOutputs) {
        emit signalErrorDisplay(tr("输出个数不能超过32个！！！"));
        return;
    }
    if (n < 0) {
        emit signalErrorDisplay(tr("输入值不能小于0"));
        return;
    }
    if (n == m_outputNum) {
        emit signalErrorDisplay(tr("输入值与现值相同"));
        return;
    }

    m_changingCount = true;
    for (int k = n + 1; k <= m_outputNum; ++k)
        removeOutput(k);
    if (n > m_outputNum) {
        // Translated once per write: its new outputs share one item list and one label.
        QStringList items;
        for (int i = 0; i < alarmFieldCount; ++i)
            items.append(tr(alarmFields[i].label));
        const QString showName = tr(alarmFields[0].showName);
        for (int k = m_outputNum + 1; k <= n; ++k)
            addOutput(k, items, showName);
    }

    emit signalPortSizeChanged();
    // Stored only now: a host reading the count from the notification sees the old one.
    m_outputNum = n;
    m_changingCount = false;
}

void AlarmSplitPlugin::addOutput(int k, const QStringList &items, const QString &showName)
{
    const OutputNames &names = outputNames(k);
    insertOutPort(k - 1, CPort(this, names.port, alarmFields[0].dataType));
    setOutPortShowName(k - 1, showName);

    m_handleEvents = false;
    setProperty(names.editType.constData(), choiceEditor);
    setProperty(names.comboItems.constData(), items);
    setProperty(names.value.constData(), items.first());
    m_handleEvents = true;
}

void AlarmSplitPlugin::removeOutput(int k)
{
    const OutputNames &names = outputNames(k);
    removeOutPort(names.port);

    m_handleEvents = false;
    setProperty(names.value.constData(), QVariant());
    setProperty(names.editType.constData(), QVariant());
    setProperty(names.comboItems.constData(), QVariant());
    m_handleEvents = true;
}

bool AlarmSplitPlugin::event(QEvent *e)
{
    // The block's own property writes must reach neither the field choice nor the host.
    if (!m_handleEvents)
        return false;
    if (e->type() == QEvent::DynamicPropertyChange) {
        if (const auto *change = dynamic_cast<QDynamicPropertyChangeEvent *>(e))
            applyFieldChoice(QString::fromUtf8(change->propertyName()));
    }
    return CBlock::event(e);
}

void AlarmSplitPlugin::applyFieldChoice(const QString &name)
{
    if (!name.startsWith(QLatin1String("OutputData")))
        return;
    const QString portName = QString(name).replace(QLatin1String("OutputData"), QLatin1String("O"));
    for (int i = 0; i < getOutPortSize(); ++i) {
        if (getOutPortName(i) != portName)
            continue;
        emit signalPortRemoved(getOutPortUuid(i));
        // Qt has already stored the new value when it sends the change event.
        const QString value = property(name.toUtf8().constData()).toString();
        if (const AlarmField *field = recognizeField(value)) {
            setOutPortDataType(i, field->dataType);
            setOutPortShowName(i, tr(field->showName));
        }
        emit signalPortChanged();
        return;
    }
}

const AlarmField *AlarmSplitPlugin::recognizeField(const QString &value) const
{
    static const std::array<int, alarmFieldCount> order = recognitionOrder();
    for (int index : order) {
        if (value.startsWith(tr(alarmFields[index].indexText)))
            return &alarmFields[index];
    }
    return nullptr;
}
