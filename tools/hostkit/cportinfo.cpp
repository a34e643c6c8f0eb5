/*
 * Reads a block's ports into value objects that keep the block's answers from the moment of
 * reading. Inputs and outputs share one reading path: each direction has a constant table of
 * member pointers to CBlock's getters, and the helpers take that table as an argument. The lookups
 * by name and by identifier end in the same tables, so a new field of a port needs a pointer in
 * both tables and an argument in readPort.
 */
#include "cportinfo.h"

#include <cblock.h>

namespace {

// CBlock reads inputs and outputs through parallel getters.
struct PortGetters
{
    int (CBlock::*size)() const;
    QString (CBlock::*name)(int) const;
    QString (CBlock::*showName)(int) const;
    EPortDataType (CBlock::*dataType)(int) const;
    QString (CBlock::*uuid)(int) const;
};

// The initialisers follow the order of the struct's fields. The getters of name, show name and
// identifier have the same type, so the compiler would accept them swapped.
const PortGetters inPortGetters{&CBlock::getInPortSize, &CBlock::getInPortName,
                                &CBlock::getInPortShowName, &CBlock::getInPortDataType,
                                &CBlock::getInPortUuid};
const PortGetters outPortGetters{&CBlock::getOutPortSize, &CBlock::getOutPortName,
                                 &CBlock::getOutPortShowName, &CBlock::getOutPortDataType,
                                 &CBlock::getOutPortUuid};

CPortInfo readPort(const CBlock *block, const PortGetters &get, int index)
{
    return CPortInfo(index, (block->*get.name)(index), (block->*get.showName)(index),
                     (block->*get.dataType)(index), (block->*get.uuid)(index));
}

QVector<CPortInfo> readPorts(const CBlock *block, const PortGetters &get)
{
    QVector<CPortInfo> ports;
    for (int i = 0; i < (block->*get.size)(); ++i)
        ports.append(readPort(block, get, i));
    return ports;
}

struct DataTypeName
{
    EPortDataType dataType;
    const char *name;
};

// A value without a row here gets an empty name, so a new enumerator needs a row.
const DataTypeName dataTypeNames[] = {{PortDataId, "PortDataId"},
                                      {PortDataEnable, "PortDataEnable"},
                                      {PortDataText, "PortDataText"},
                                      {PortDataAlarm, "PortDataAlarm"}};

} // namespace

// Index -1 marks an object that describes no port; its data type says nothing then, as PortDataId
// is also the type of real ports.
CPortInfo::CPortInfo()
    : m_index(-1)
    , m_dataType(PortDataId)
{ }

CPortInfo::CPortInfo(int index, const QString &name, const QString &showName,
                     EPortDataType dataType, const QString &uuid)
    : m_index(index)
    , m_name(name)
    , m_showName(showName)
    , m_dataType(dataType)
    , m_uuid(uuid)
{ }

QVector<CPortInfo> CPortInfo::getInPorts(const CBlock *block)
{
    return readPorts(block, inPortGetters);
}

QVector<CPortInfo> CPortInfo::getOutPorts(const CBlock *block)
{
    return readPorts(block, outPortGetters);
}

// *port is written only on a match; on false it keeps what the caller had in it.
bool CPortInfo::findPort(const CBlock *block, bool output, const QString &name, CPortInfo *port)
{
    const PortGetters &get = output ? outPortGetters : inPortGetters;
    for (int i = 0; i < (block->*get.size)(); ++i) {
        if ((block->*get.name)(i) == name) {
            *port = readPort(block, get, i);
            return true;
        }
    }
    return false;
}

// Both lists are read in full before the search. Inputs come first, so an input wins over an
// output with the same identifier.
QString CPortInfo::findPortName(const CBlock *block, const QString &uuid)
{
    for (const CPortInfo &port : getInPorts(block) + getOutPorts(block)) {
        if (port.getUuid() == uuid)
            return port.getName();
    }
    return QString();
}

QString CPortInfo::getDataTypeName(EPortDataType dataType)
{
    for (const DataTypeName &entry : dataTypeNames) {
        if (entry.dataType == dataType)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

int CPortInfo::getIndex() const
{
    return m_index;
}

QString CPortInfo::getName() const
{
    return m_name;
}

QString CPortInfo::getShowName() const
{
    return m_showName;
}

EPortDataType CPortInfo::getDataType() const
{
    return m_dataType;
}

QString CPortInfo::getUuid() const
{
    return m_uuid;
}
