/*
 * Keeps a block's input and output ports in two ordered vectors behind a private pointer, and
 * gives the virtual queries neutral defaults for a derived block to override. Ports are addressed
 * by zero-based position, except that removal goes by name, so inserting or removing an output
 * renumbers those after it. Indexed reads and label or type changes share one bounds check. The
 * port methods emit no signal; the one signal sent here comes from the event handler, when a
 * dynamic property changes.
 */
#include "cblock.h"

#include <QtCore/QEvent>

#include <algorithm>
#include <vector>

class CBlockPrivate
{
public:
    // An index out of range is the caller's mistake: reported and ignored, never fatal.
    static CPort *at(std::vector<CPort> &ports, int index, const char *call)
    {
        // With 3 ports, indexes 0 to 2 pass and 3 is reported as "no port 3 of 3". The pointer
        // goes into the vector's own storage, so it must not be kept across an insertion or
        // removal.
        if (index >= 0 && std::size_t(index) < ports.size())
            return &ports[std::size_t(index)];
        qWarning("CBlock::%s: no port %d of %d", call, index, int(ports.size()));
        return nullptr;
    }

    // Calls the given getter on the port at the index. A bad index yields T(): an empty QString,
    // or the enumerator with value 0 for a data type, which a caller can't tell from a real port
    // of that type.
    template<typename T>
    static T read(std::vector<CPort> &ports, int index, const char *call, T (CPort::*get)() const)
    {
        const CPort *port = at(ports, index, call);
        return port ? (port->*get)() : T();
    }

    std::vector<CPort> outPorts;
    std::vector<CPort> inPorts;
};

CBlock::CBlock()
    : d(new CBlockPrivate)
{ }

CBlock::~CBlock()
{
    delete d;
}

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
    return QString();
}

void CBlock::customWindow(QString) { }

QIcon CBlock::getBlockIcon()
{
    return QIcon();
}

void CBlock::addInPort(CPort port)
{
    d->inPorts.push_back(std::move(port));
}

void CBlock::addOutPort(CPort port)
{
    d->outPorts.push_back(std::move(port));
}

void CBlock::insertOutPort(int index, CPort port)
{
    // An index equal to the size is allowed and appends: with 2 ports, 2 is accepted and 3
    // refused.
    if (index < 0 || std::size_t(index) > d->outPorts.size()) {
        qWarning("CBlock::insertOutPort: no place %d among %d ports", index,
                 int(d->outPorts.size()));
        return;
    }
    d->outPorts.insert(d->outPorts.begin() + index, std::move(port));
}

void CBlock::removeOutPort(QString name)
{
    // Matches the port's name, not its label or identifier. If several outputs share the name,
    // only the first goes.
    const auto found = std::find_if(d->outPorts.begin(), d->outPorts.end(),
                                    [&](const CPort &port) { return port.getName() == name; });
    if (found == d->outPorts.end()) {
        qWarning("CBlock::removeOutPort: no port \"%s\"", qUtf8Printable(name));
        return;
    }
    d->outPorts.erase(found);
}

void CBlock::setInPortShowName(int index, QString showName)
{
    if (CPort *port = CBlockPrivate::at(d->inPorts, index, "setInPortShowName"))
        port->setLabel(showName);
}

void CBlock::setOutPortShowName(int index, QString showName)
{
    if (CPort *port = CBlockPrivate::at(d->outPorts, index, "setOutPortShowName"))
        port->setLabel(showName);
}

void CBlock::setOutPortDataType(int index, EPortDataType dataType)
{
    if (CPort *port = CBlockPrivate::at(d->outPorts, index, "setOutPortDataType"))
        port->setType(dataType);
}

int CBlock::getOutPortSize()
{
    return int(d->outPorts.size());
}

QString CBlock::getOutPortName(int index)
{
    return CBlockPrivate::read(d->outPorts, index, "getOutPortName", &CPort::getName);
}

QString CBlock::getOutPortUuid(int index)
{
    return CBlockPrivate::read(d->outPorts, index, "getOutPortUuid", &CPort::getIdentifier);
}

QString CBlock::getOutPortShowName(int index)
{
    return CBlockPrivate::read(d->outPorts, index, "getOutPortShowName", &CPort::getLabel);
}

EPortDataType CBlock::getOutPortDataType(int index)
{
    return CBlockPrivate::read(d->outPorts, index, "getOutPortDataType", &CPort::getType);
}

int CBlock::getInPortSize()
{
    return int(d->inPorts.size());
}

QString CBlock::getInPortName(int index)
{
    return CBlockPrivate::read(d->inPorts, index, "getInPortName", &CPort::getName);
}

QString CBlock::getInPortShowName(int index)
{
    return CBlockPrivate::read(d->inPorts, index, "getInPortShowName", &CPort::getLabel);
}

EPortDataType CBlock::getInPortDataType(int index)
{
    return CBlockPrivate::read(d->inPorts, index, "getInPortDataType", &CPort::getType);
}

QString CBlock::getInPortUuid(int index)
{
    return CBlockPrivate::read(d->inPorts, index, "getInPortUuid", &CPort::getIdentifier);
}

bool CBlock::event(QEvent *e)
{
    // Qt sends this event from within setProperty() for names not declared with Q_PROPERTY. The
    // signal carries only the name, so a receiver reads the value back with property().
    if (e->type() == QEvent::DynamicPropertyChange) {
        if (const auto *change = dynamic_cast<QDynamicPropertyChangeEvent *>(e))
            emit signalDynamicPropertyChanged(QString::fromUtf8(change->propertyName()));
    }
    // The base class must still see each event, since it handles timers, queued slot calls and
    // deleteLater().
    return QObject::event(e);
}
