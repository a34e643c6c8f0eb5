#ifndef HOSTVALUES_H
#define HOSTVALUES_H

#include <cport.h>

// The values of the host's interface that the block uses. The host promises these values,
// not its names for them.
constexpr EPortDataType idData = EPortDataType(0);
constexpr EPortDataType enableData = EPortDataType(2);
constexpr EPortDataType textData = EPortDataType(3);
constexpr EPortDataType alarmData = EPortDataType(4);

// Editor kinds that the host's property panel reads from "_ValueEditType_<property>".
constexpr int integerEditor = 1;
constexpr int choiceEditor = 3;

#endif // HOSTVALUES_H
