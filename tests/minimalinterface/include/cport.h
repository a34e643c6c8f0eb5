#ifndef CPORT_H
#define CPORT_H

// Only what the host's block interface promises a module, with enumerator names of its own:
// the module relies on the values 0, 2, 3 and 4, never on the names.

#include <QtCore/QString>

class CBlock;

enum EPortDataType {
    PortTypeIdentifier = 0,
    PortTypeEnabling = 2,
    PortTypeString = 3,
    PortTypeAlarmRecord = 4
};

class CPort
{
public:
    CPort(CBlock *owner, QString name, EPortDataType dataType);
};

#endif // CPORT_H
