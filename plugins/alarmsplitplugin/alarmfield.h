#ifndef ALARMFIELD_H
#define ALARMFIELD_H

#include "hostvalues.h"

// One field of the alarm record that a data output can carry. The texts are
// translation sources in the block's context; the row's index is its leading number.
struct AlarmField
{
    const char *indexText;
    const char *label;
    const char *showName;
    EPortDataType dataType;
};

constexpr int alarmFieldCount = 12;
extern const AlarmField alarmFields[alarmFieldCount];

#endif // ALARMFIELD_H
