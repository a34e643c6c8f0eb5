/*
 * A bare block with two inputs, one fixed output and up to 32 numbered ones, whose ports and
 * properties are set by direct calls. setOutputCount adds or removes the numbered outputs, and
 * chooseField gives one of them a type and show name that the caller supplies. Names and texts
 * come from two shared tables, each built on first use. While an output is added or removed,
 * m_quiet keeps the block's own property writes from reaching CBlock::event.
 */
#include "floorblock.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

namespace {

const int maxOutputs = 32;

// For output 3 these are O3, OutputData3, _ValueEditType_OutputData3 and
// _ComboBoxItem_OutputData3.
struct OutputNames
{
    QString port;
    QByteArray value;
    QByteArray editType;
    QByteArray comboItems;
};

// Literals only: made at no cost, so that the floor of a plug-in load pays nothing here.
struct FixedTexts
{
    QString alarmInput = QStringLiteral("I1");
    QString enableInput = QStringLiteral("IL");
    QString enableOutput = QStringLiteral("OL");
    QString alarm = QStringLiteral("告警");
    QString enable = QStringLiteral("使能");
    QString blockName = QStringLiteral("告警拆分");
    QString time = QStringLiteral("时间");
};

// Kept apart from FixedTexts because filling it allocates: a block that never gets a numbered
// output does not build it.
struct OutputTexts
{
    QStringList items{QStringLiteral("0-时间"),      QStringLiteral("1-域ID"),
                      QStringLiteral("2-位置ID"),    QStringLiteral("3-应用ID"),
                      QStringLiteral("4-优先级ID"),  QStringLiteral("5-内容"),
                      QStringLiteral("6-状态ID"),    QStringLiteral("7-专业ID"),
                      QStringLiteral("8-责任区ID"),  QStringLiteral("9-设备组标签"),
                      QStringLiteral("10-测点标签"), QStringLiteral("11-设备标签")};
    QVector<OutputNames> outputs;

    OutputTexts()
    {
        // Entry 0 fills the first place, so that an output's number, counted from one, is its
        // index here.
        for (int k = 0; k <= maxOutputs; ++k) {
            const QByteArray value = "OutputData" + QByteArray::number(k);
            outputs.append({QStringLiteral("O%1").arg(k), value, "_ValueEditType_" + value,
                            "_ComboBoxItem_" + value});
        }
    }
};

const FixedTexts &fixedTexts()
{
    static const FixedTexts made;
    return made;
}

const OutputTexts &outputTexts()
{
    static const OutputTexts made;
    return made;
}

} // namespace

FloorBlock::FloorBlock()
    : m_outputCount(0)
    , m_quiet(false)
{
    const FixedTexts &t = fixedTexts();
    // The show names below go by index, so they depend on the order in which the ports are added.
    addInPort(CPort(this, t.alarmInput, PortDataAlarm));
    addInPort(CPort(this, t.enableInput, PortDataEnable));
    addOutPort(CPort(this, t.enableOutput, PortDataEnable));
    setInPortShowName(0, t.alarm);
    setInPortShowName(1, t.enable);
    setOutPortShowName(0, t.enable);
    setProperty("_ShowName", t.blockName);
    setProperty("_ValueEditType_OutputNum", 1);
}

void FloorBlock::setOutputCount(int n)
{
    // At most one of the loops runs: from 32 to 0 the first removes outputs 1 to 32, from 0 to 32
    // the second adds them. With the count unchanged neither runs, yet the signal is still sent.
    for (int k = n + 1; k <= m_outputCount; ++k)
        removeOutput(k);
    for (int k = m_outputCount + 1; k <= n; ++k)
        addOutput(k);
    emit signalPortSizeChanged();
    m_outputCount = n;
}

void FloorBlock::chooseField(int k, const QString &label, EPortDataType dataType,
                             const QString &showName)
{
    const QByteArray &key = outputTexts().outputs.at(k).value;
    setProperty(key.constData(), label);
    // The change event names the property only: a handler reads the new value back.
    if (!property(key.constData()).isValid())
        return;
    // The port keeps its place at index k - 1; its identifier is announced as removed before the
    // type changes.
    emit signalPortRemoved(getOutPortUuid(k - 1));
    setOutPortDataType(k - 1, dataType);
    setOutPortShowName(k - 1, showName);
    emit signalPortChanged();
}

bool FloorBlock::event(QEvent *e)
{
    // Qt delivers a dynamic property's change event within setProperty, so raising the flag around
    // the writes is enough to drop it.
    return m_quiet ? false : CBlock::event(e);
}

void FloorBlock::addOutput(int k)
{
    const OutputTexts &t = outputTexts();
    const OutputNames &names = t.outputs.at(k);
    // Inserting at k - 1 keeps the enable output last: with two outputs the order is O1, O2, OL.
    insertOutPort(k - 1, CPort(this, names.port, PortDataText));
    setOutPortShowName(k - 1, fixedTexts().time);
    m_quiet = true;
    setProperty(names.editType.constData(), 3);
    setProperty(names.comboItems.constData(), t.items);
    // The first item, "0-时间", agrees with the show name given to the new port above.
    setProperty(names.value.constData(), t.items.first());
    m_quiet = false;
}

void FloorBlock::removeOutput(int k)
{
    const OutputNames &names = outputTexts().outputs.at(k);
    // Found by name, so the indexes that shift as lower outputs go do not matter.
    removeOutPort(names.port);
    m_quiet = true;
    // Writing an invalid QVariant removes a dynamic property instead of leaving it empty.
    setProperty(names.value.constData(), QVariant());
    setProperty(names.editType.constData(), QVariant());
    setProperty(names.comboItems.constData(), QVariant());
    m_quiet = false;
}
