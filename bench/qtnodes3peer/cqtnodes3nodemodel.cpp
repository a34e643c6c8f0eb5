/*
 * Describes a node by its port lists and a count of shown outputs, and carries no data. The full
 * output list is always kept; hiding outputs only lowers m_shownOutputs, so showing them again
 * brings back the same names and types. QtNodes sees the shown ports alone, through nPorts and
 * getPort, while findPort searches the whole list.
 */
#include "cqtnodes3nodemodel.h"

CQtNodes3NodeModel::CQtNodes3NodeModel(const QString &name, const QString &caption,
                                       const QVector<SPort> &inputs, const QVector<SPort> &outputs,
                                       bool ownOutputs)
    : m_name(name)
    , m_caption(caption)
    , m_inPorts(inputs)
    , m_outPorts(outputs)
    , m_shownOutputs(outputs.size())
    , m_ownOutputs(ownOutputs)
{ }

std::unique_ptr<CQtNodes3NodeModel> CQtNodes3NodeModel::copy() const
{
    std::unique_ptr<CQtNodes3NodeModel> model(
            new CQtNodes3NodeModel(m_name, m_caption, m_inPorts, m_outPorts, m_ownOutputs));
    // The constructor shows all outputs, so a smaller count has to be carried over separately.
    model->m_shownOutputs = m_shownOutputs;
    return model;
}

bool CQtNodes3NodeModel::hasOwnOutputs() const
{
    return m_ownOutputs;
}

bool CQtNodes3NodeModel::setOutPorts(const QVector<SPort> &ports)
{
    // An equal count keeps m_shownOutputs within the list and port indices valid.
    if (ports.size() != m_outPorts.size())
        return false;
    m_outPorts = ports;
    emit requestNodeUpdate();
    return true;
}

int CQtNodes3NodeModel::getShownOutputs() const
{
    return m_shownOutputs;
}

bool CQtNodes3NodeModel::setShownOutputs(int count)
{
    if (!m_ownOutputs || count < 0 || count > m_outPorts.size())
        return false;
    if (count < m_shownOutputs) {
        // The range is first and last index, both included: going from 5 shown to 2 announces 2 to
        // 4. The count changes between the two signals, so whoever handles the first still sees
        // the old ports.
        emit portsAboutToBeDeleted(QtNodes::PortType::Out, unsigned(count),
                                   unsigned(m_shownOutputs - 1));
        m_shownOutputs = count;
        emit portsDeleted();
    } else if (count > m_shownOutputs) {
        // Going from 2 shown to 4 announces 2 to 3, the indices the new ports will have.
        emit portsAboutToBeInserted(QtNodes::PortType::Out, unsigned(m_shownOutputs),
                                    unsigned(count - 1));
        m_shownOutputs = count;
        emit portsInserted();
    }
    // The ports' signals move connections only; the node measures itself anew on this one.
    emit requestNodeUpdate();
    return true;
}

int CQtNodes3NodeModel::findPort(QtNodes::PortType side, const QString &name) const
{
    const QVector<SPort> &ports = side == QtNodes::PortType::In ? m_inPorts : m_outPorts;
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).name == name)
            return i;
    }
    return -1;
}

QString CQtNodes3NodeModel::caption() const
{
    return m_caption;
}

QString CQtNodes3NodeModel::name() const
{
    return m_name;
}

QString CQtNodes3NodeModel::portCaption(QtNodes::PortType side, QtNodes::PortIndex index) const
{
    return getPort(side, index).caption;
}

bool CQtNodes3NodeModel::portCaptionVisible(QtNodes::PortType, QtNodes::PortIndex) const
{
    return true;
}

unsigned int CQtNodes3NodeModel::nPorts(QtNodes::PortType side) const
{
    return unsigned(side == QtNodes::PortType::In ? m_inPorts.size() : m_shownOutputs);
}

QtNodes::NodeDataType CQtNodes3NodeModel::dataType(QtNodes::PortType side,
                                                   QtNodes::PortIndex index) const
{
    const SPort &port = getPort(side, index);
    // One string serves as both id and name, so ports match when their data type strings are
    // equal.
    return {port.dataType, port.dataType};
}

void CQtNodes3NodeModel::setInData(std::shared_ptr<QtNodes::NodeData>, QtNodes::PortIndex) { }

std::shared_ptr<QtNodes::NodeData> CQtNodes3NodeModel::outData(QtNodes::PortIndex)
{
    return nullptr;
}

QWidget *CQtNodes3NodeModel::embeddedWidget()
{
    return nullptr;
}

const CQtNodes3NodeModel::SPort &CQtNodes3NodeModel::getPort(QtNodes::PortType side,
                                                             QtNodes::PortIndex index) const
{
    // Returned by reference for a hidden or missing port, so it must outlive the call; its empty
    // strings become the caption and type id.
    static const SPort none;
    const QVector<SPort> &ports = side == QtNodes::PortType::In ? m_inPorts : m_outPorts;
    const int shown = side == QtNodes::PortType::In ? ports.size() : m_shownOutputs;
    return index < unsigned(shown) ? ports.at(int(index)) : none;
}
