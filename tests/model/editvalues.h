#ifndef EDITVALUES_H
#define EDITVALUES_H

#include <QtCore/QByteArray>
#include <QtCore/QVariant>

class ChoiceSource;

// A value written to OutputNum and what the property system makes of it.
struct CountWrite
{
    QVariant value;
    bool reachesSetter; // false when Qt cannot convert the value to int and writes nothing
    int count;
};

// Counts from -5 to 40 or a step of up to two from the present count, and values of other
// types.
CountWrite drawCountWrite(ChoiceSource &source, int current);
// Catalogue labels, their prefixes, the empty text, other texts, values of other types, and
// texts made of the source's own bytes.
QVariant drawFieldValue(ChoiceSource &source);
// Keys beside the per-output ones: near misses of them, the block's own keys, and
// "OutputData" followed by bytes of the source.
QByteArray drawOtherKey(ChoiceSource &source);

// A value as it reads in a failure report.
QString describeValue(const QVariant &value);

#endif // EDITVALUES_H
