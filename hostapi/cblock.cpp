/*
 * Keeps a block's input and output ports in two lists addressed by position, and gives neutral
 * answers for what a block does not override. Access to an existing port by index passes through
 * checkIndex, so a bad index leaves a warning and changes nothing, or reads as a default value.
 * Dynamic property changes arrive through event and leave as a signal.
 */
#include "cblock.h"

#include <QtCore/QEvent>

namespace {

// Out-of-range access is the caller's mistake: it is reported and ignored, never fatal.
bool checkIndex(const QVector<CPort> &ports, int index, const char *call)
{
    // With 3 ports, 0 to 2 pass, while 3 and -1 are reported.
    if (index >= 0 && index < ports.size())
        return true;
    qWarning("CBlock::%s: index %d out of range (%d ports)", call, index, int(ports.size()));
    return false;
}

// Reads one value through a pointer to a CPort getter. A bad index gives T(): a null string, or
// the zero value for a data type.
template<typename T, typename Getter>
T portValue(const QVector<CPort> &ports, int index, const char *call, Getter get)
{
    return checkIndex(ports, index, call) ? (ports.at(index).*get)() : T();
}

} // namespace

CBlock::CBlock() = default;

CBlock::~CBlock() = default;

QString CBlock::getBlockType()
{
    return QString();
}

QString CBlock::getBlockShowName()
{
    return QString();
}

QString CBlock::getPropertyShowName(QString name)
{
    return name;
}

QString CBlock::getErrorInfo()
{
    // A null string, which isNull tells from "" though the two compare equal.
    return QString();
}

void CBlock::customWindow(QString) { }

QIcon CBlock::getBlockIcon()
{
    return QIcon();
}

void CBlock::addInPort(CPort port)
{
    m_inPorts.append(std::move(port));
}

void CBlock::addOutPort(CPort port)
{
    m_outPorts.append(std::move(port));
}

void CBlock::insertOutPort(int index, CPort port)
{
    // One more index is allowed than in checkIndex, since inserting at the end appends: with 3
    // ports, 0 to 3 are valid.
    if (index < 0 || index > m_outPorts.size()) {
        qWarning("CBlock::insertOutPort: index %d out of range (%d ports)", index,
                 int(m_outPorts.size()));
        return;
    }
    m_outPorts.insert(index, std::move(port));
}

void CBlock::removeOutPort(QString name)
{
    for (int i = 0; i < m_outPorts.size(); ++i) {
        if (m_outPorts.at(i).getName() == name) {
            // Only the first port of that name goes, and those after it move down: with 4 ports,
            // removing index 1 turns 2 and 3 into 1 and 2.
            m_outPorts.remove(i);
            return;
        }
    }
    qWarning("CBlock::removeOutPort: no output port named \"%s\"", qUtf8Printable(name));
}

void CBlock::setInPortShowName(int index, QString showName)
{
    if (checkIndex(m_inPorts, index, "setInPortShowName"))
        m_inPorts[index].setShowName(showName);
}

void CBlock::setOutPortShowName(int index, QString showName)
{
    if (checkIndex(m_outPorts, index, "setOutPortShowName"))
        m_outPorts[index].setShowName(showName);
}

void CBlock::setOutPortDataType(int index, EPortDataType dataType)
{
    if (checkIndex(m_outPorts, index, "setOutPortDataType"))
        m_outPorts[index].setDataType(dataType);
}

int CBlock::getInPortSize() const
{
    return m_inPorts.size();
}

QString CBlock::getInPortName(int index) const
{
    return portValue<QString>(m_inPorts, index, "getInPortName", &CPort::getName);
}

QString CBlock::getInPortShowName(int index) const
{
    return portValue<QString>(m_inPorts, index, "getInPortShowName", &CPort::getShowName);
}

EPortDataType CBlock::getInPortDataType(int index) const
{
    return portValue<EPortDataType>(m_inPorts, index, "getInPortDataType", &CPort::getDataType);
}

QString CBlock::getInPortUuid(int index) const
{
    return portValue<QString>(m_inPorts, index, "getInPortUuid", &CPort::getUuid);
}

int CBlock::getOutPortSize() const
{
    return m_outPorts.size();
}

QString CBlock::getOutPortName(int index) const
{
    return portValue<QString>(m_outPorts, index, "getOutPortName", &CPort::getName);
}

QString CBlock::getOutPortShowName(int index) const
{
    return portValue<QString>(m_outPorts, index, "getOutPortShowName", &CPort::getShowName);
}

EPortDataType CBlock::getOutPortDataType(int index) const
{
    return portValue<EPortDataType>(m_outPorts, index, "getOutPortDataType", &CPort::getDataType);
}

QString CBlock::getOutPortUuid(int index) const
{
    return portValue<QString>(m_outPorts, index, "getOutPortUuid", &CPort::getUuid);
}

// Qt sends the change event from inside setProperty, so directly connected slots run before
// setProperty returns, and a slot that changes another dynamic property re-enters here. A subclass
// whose own event returns without calling this one keeps the signal from being sent.
bool CBlock::event(QEvent *e)
{
    // A sender may post a bare QEvent of this type; only a real change event has a name.
    if (e->type() == QEvent::DynamicPropertyChange) {
        if (const auto *change = dynamic_cast<QDynamicPropertyChangeEvent *>(e))
            emit signalDynamicPropertyChanged(QString::fromUtf8(change->propertyName()));
    }
    // The base still gets each event, the announced changes included.
    return QObject::event(e);
}
