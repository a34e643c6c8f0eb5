/*
 * Holds a block's name, caption and ports as values read at construction, so the block is not
 * needed afterwards, and answers the node editor from them. copy and clone duplicate these values
 * but share the data type objects. With m_savesOutputs set, save adds the outputs' types and
 * captions in port order and restore puts them back by place. No data passes through these nodes.
 */
#include "cpeernodemodel.h"

#include "cpeerdatatypes.h"

#include <cblock.h>

#include <QtCore/QJsonArray>

namespace {

// Shared by save and restore, which must agree on them for a node to come back as it was saved.
const QString outputsKey = QStringLiteral("outputs");
const QString typeKey = QStringLiteral("type");
const QString captionKey = QStringLiteral("caption");

} // namespace

// types is kept as a plain pointer for restore to use, here and in each copy, so it must outlive
// them all.
CPeerNodeModel::CPeerNodeModel(CBlock *block, bool savesOutputs, CPeerDataTypes *types)
    : m_name(block->getBlockType())
    , m_caption(block->getBlockShowName())
    , m_inPorts(toPorts(CPortInfo::getInPorts(block), types))
    , m_outPorts(toPorts(CPortInfo::getOutPorts(block), types))
    , m_savesOutputs(savesOutputs)
    , m_types(types)
{ }

// Written out because the base is a QObject, which cannot be copied: the copy gets a fresh base,
// without the other's connections.
CPeerNodeModel::CPeerNodeModel(const CPeerNodeModel &other)
    : m_name(other.m_name)
    , m_caption(other.m_caption)
    , m_inPorts(other.m_inPorts)
    , m_outPorts(other.m_outPorts)
    , m_savesOutputs(other.m_savesOutputs)
    , m_types(other.m_types)
{ }

QVector<CPeerNodeModel::SPort> CPeerNodeModel::toPorts(const QVector<CPortInfo> &ports,
                                                       CPeerDataTypes *types)
{
    QVector<SPort> result;
    result.reserve(ports.size());
    for (const CPortInfo &port : ports) {
        const QString typeName = CPortInfo::getDataTypeName(port.getDataType());
        // A data type without a name takes its number as id, so a nameless type of value 7 becomes
        // "7" and stays distinct from other nameless ones.
        result.append(
                {port.getName(), port.getShowName(),
                 types->get(typeName.isEmpty() ? QString::number(port.getDataType()) : typeName)});
    }
    return result;
}

bool CPeerNodeModel::setOutPorts(const QVector<SPort> &ports)
{
    if (ports.size() != m_outPorts.size())
        return false;
    m_outPorts = ports;
    return true;
}

int CPeerNodeModel::findPort(QtNodes::PortType side, const QString &name) const
{
    const QVector<SPort> &ports = getPorts(side);
    // With duplicate names the first port wins.
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).name == name)
            return i;
    }
    return -1;
}

std::unique_ptr<CPeerNodeModel> CPeerNodeModel::copy() const
{
    return std::unique_ptr<CPeerNodeModel>(new CPeerNodeModel(*this));
}

QString CPeerNodeModel::caption() const
{
    return m_caption;
}

QString CPeerNodeModel::name() const
{
    return m_name;
}

QString CPeerNodeModel::portCaption(QtNodes::PortType side, QtNodes::PortIndex index) const
{
    return getPort(side, index).caption;
}

bool CPeerNodeModel::portCaptionVisible(QtNodes::PortType, QtNodes::PortIndex) const
{
    return true;
}

unsigned int CPeerNodeModel::nPorts(QtNodes::PortType side) const
{
    return unsigned(getPorts(side).size());
}

std::unique_ptr<QtNodes::NodeDataModel> CPeerNodeModel::clone() const
{
    return copy();
}

std::shared_ptr<QtNodes::NodeDataType> CPeerNodeModel::dataType(QtNodes::PortType side,
                                                                QtNodes::PortIndex index) const
{
    return getPort(side, index).dataType;
}

void CPeerNodeModel::setInData(std::shared_ptr<QtNodes::NodeData>, QtNodes::PortIndex) { }

std::shared_ptr<QtNodes::NodeData> CPeerNodeModel::outData(QtNodes::PortIndex)
{
    return nullptr;
}

QWidget *CPeerNodeModel::embeddedWidget()
{
    return nullptr;
}

QJsonObject CPeerNodeModel::save() const
{
    QJsonObject model = NodeDataModel::save();
    if (!m_savesOutputs)
        return model;
    QJsonArray outputs;
    for (const SPort &port : m_outPorts)
        outputs.append(QJsonObject{{typeKey, port.dataType->id()}, {captionKey, port.caption}});
    model.insert(outputsKey, outputs);
    return model;
}

// The node has measured itself with its type's ports by now; the signal has it measure again.
void CPeerNodeModel::restore(const QJsonObject &model)
{
    const QJsonArray outputs = model.value(outputsKey).toArray();
    // An object without outputs reads as an empty array. Where the counts differ, say 2 saved for
    // 3 ports, the type's own ports stay untouched and no signal is sent.
    if (!m_savesOutputs || outputs.size() != m_outPorts.size())
        return;
    for (int i = 0; i < outputs.size(); ++i) {
        const QJsonObject output = outputs.at(i).toObject();
        SPort &port = m_outPorts[i];
        // Only caption and type are replaced; the port keeps its name, which is not saved.
        port.caption = output.value(captionKey).toString();
        port.dataType = m_types->get(output.value(typeKey).toString());
    }
    emit embeddedWidgetSizeUpdated();
}

const QVector<CPeerNodeModel::SPort> &CPeerNodeModel::getPorts(QtNodes::PortType side) const
{
    // Any side other than In reads the outputs.
    return side == QtNodes::PortType::In ? m_inPorts : m_outPorts;
}

const CPeerNodeModel::SPort &CPeerNodeModel::getPort(QtNodes::PortType side,
                                                     QtNodes::PortIndex index) const
{
    // Returned by reference for an index out of range, hence static. With 2 ports, index 2 or -1
    // gives empty strings and a null data type.
    static const SPort none;
    const QVector<SPort> &ports = getPorts(side);
    return index >= 0 && index < ports.size() ? ports.at(index) : none;
}
