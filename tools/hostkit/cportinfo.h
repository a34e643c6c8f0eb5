#ifndef CPORTINFO_H
#define CPORTINFO_H

#include <cport.h>

#include <QtCore/QVector>

class CBlock;

// What a host reads of one port of a block, at the moment it reads it.
class CPortInfo
{
public:
    CPortInfo();
    CPortInfo(int index, const QString &name, const QString &showName, EPortDataType dataType,
              const QString &uuid);

    static QVector<CPortInfo> getInPorts(const CBlock *block);
    static QVector<CPortInfo> getOutPorts(const CBlock *block);
    // The first input, or output, of that name, as the block has it now; false when it has none.
    // Only the names are read up to the match.
    static bool findPort(const CBlock *block, bool output, const QString &name, CPortInfo *port);
    // The name of the input or output port with this identifier, or an empty string for none.
    static QString findPortName(const CBlock *block, const QString &uuid);
    // The enumerator's name, or an empty string for a value the host does not know.
    static QString getDataTypeName(EPortDataType dataType);

    int getIndex() const;
    QString getName() const;
    QString getShowName() const;
    EPortDataType getDataType() const;
    QString getUuid() const;

private:
    int m_index;
    QString m_name;
    QString m_showName;
    EPortDataType m_dataType;
    QString m_uuid;
};

#endif // CPORTINFO_H
