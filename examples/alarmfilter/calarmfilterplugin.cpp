#include "calarmfilterplugin.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

// The host's editor kinds, read from "_ValueEditType_<property>".
const int integerEditor = 1;
const int choiceEditor = 3;

const int maxPriority = 9;

const char outputProperty[] = "Output";

// What output O1 carries for each item of the choice Output, in the list's order.
const EPortDataType outputTypes[] = {PortDataAlarm, PortDataText};

} // namespace

CAlarmFilterPlugin::CAlarmFilterPlugin()
    : m_outputItems{tr("0-告警"), tr("1-内容")}
    , m_minPriority(0)
    , m_output(0)
    , m_handleEvents(false)
{
    addInPort(CPort(this, QStringLiteral("I1"), PortDataAlarm));
    addInPort(CPort(this, QStringLiteral("IL"), PortDataEnable));
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataAlarm));
    addOutPort(CPort(this, QStringLiteral("OL"), PortDataEnable));
    setInPortShowName(0, tr("告警"));
    setInPortShowName(1, tr("使能"));
    setOutPortShowName(0, tr("告警"));
    setOutPortShowName(1, tr("使能"));

    setProperty("_ShowName", getBlockShowName());
    setProperty("_ValueEditType_MinPriority", integerEditor);
    setProperty("_ValueEditType_Output", choiceEditor);
    setProperty("_ComboBoxItem_Output", m_outputItems);
    writeOutputChoice();
    m_handleEvents = true;
}

QString CAlarmFilterPlugin::getBlockType()
{
    return QStringLiteral("alarmfilter");
}

QString CAlarmFilterPlugin::getBlockShowName()
{
    return tr("告警过滤");
}

QString CAlarmFilterPlugin::getPropertyShowName(QString name)
{
    if (name == QLatin1String("MinPriority"))
        return tr("最低优先级");
    if (name == QLatin1String(outputProperty))
        return tr("输出内容");
    return name;
}

// Every setting the block accepts is sound: "", not a null string.
QString CAlarmFilterPlugin::getErrorInfo()
{
    return QStringLiteral("");
}

QIcon CAlarmFilterPlugin::getBlockIcon()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // A funnel.
    painter.setBrush(QColor(0x30, 0x90, 0x60));
    const QPointF funnel[] = {{4, 6}, {26, 6}, {17, 16}, {17, 25}, {13, 25}, {13, 16}};
    painter.drawPolygon(funnel, 6);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

int CAlarmFilterPlugin::minPriority() const
{
    return m_minPriority;
}

void CAlarmFilterPlugin::setMinPriority(int priority)
{
    if (priority < 0 || priority > maxPriority) {
        emit signalErrorDisplay(tr("最低优先级须在0到9之间"));
        return;
    }
    m_minPriority = priority;
}

bool CAlarmFilterPlugin::event(QEvent *e)
{
    // The block's own write of Output, when it puts back a refused value, is not an edit.
    if (!m_handleEvents)
        return false;
    if (e->type() == QEvent::DynamicPropertyChange) {
        const auto *change = dynamic_cast<QDynamicPropertyChangeEvent *>(e);
        // A refused choice is not a change the host hears of.
        if (change && change->propertyName() == outputProperty && !applyOutputChoice())
            return true;
    }
    return CBlock::event(e);
}

// Qt has stored the new value when it sends the change event: a value not in the list is
// refused and the current item written back.
bool CAlarmFilterPlugin::applyOutputChoice()
{
    const int chosen = m_outputItems.indexOf(property(outputProperty).toString());
    if (chosen < 0) {
        emit signalErrorDisplay(tr("输出内容须是列表中的一项"));
        writeOutputChoice();
        return false;
    }
    if (chosen == m_output)
        return true;
    // The host lets go of O1's wires before the port is retyped.
    emit signalPortRemoved(getOutPortUuid(0));
    m_output = chosen;
    setOutPortDataType(0, outputTypes[chosen]);
    setOutPortShowName(0, chosen == 0 ? tr("告警") : tr("内容"));
    emit signalPortChanged();
    return true;
}

void CAlarmFilterPlugin::writeOutputChoice()
{
    const bool handleEvents = m_handleEvents;
    m_handleEvents = false;
    setProperty(outputProperty, m_outputItems.at(m_output));
    m_handleEvents = handleEvents;
}
