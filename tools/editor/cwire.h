#ifndef CWIRE_H
#define CWIRE_H

#include "crawjson.h"

#include <QtCore/QString>

class CBlockItem;

// A wire from an output port to an input port. Each end is tied to its port by the port's
// block and name, never by index; the identifier is the one the port had when the wire last
// looked, which is how a block names a port it is about to retype.
class CWire
{
public:
    struct SEnd
    {
        CBlockItem *block;
        QString port;
        QString uuid;
    };

    // Qt 5.9's QVector default-constructs its elements when it grows.
    CWire();
    CWire(const SEnd &from, const SEnd &to);

    SEnd getFrom() const { return m_from; }
    SEnd getTo() const { return m_to; }
    void setUuids(const QString &from, const QString &to);
    bool touches(const CBlockItem *block) const;
    // What the diagram file's record of the wire held that the editor does not use.
    CRawJson getRecord() const { return m_record; }
    void setRecord(const CRawJson &record) { m_record = record; }
    // "告警拆分 #2 优先级ID → 告警通知 #1 标识"
    QString getDescription() const;
    // "告警拆分 #2 优先级ID"
    static QString describeEnd(const SEnd &end);

    // The same ports; the identifiers seen last do not count.
    bool operator==(const CWire &other) const;
    bool operator!=(const CWire &other) const { return !(*this == other); }

private:
    SEnd m_from;
    SEnd m_to;
    CRawJson m_record;
};

#endif // CWIRE_H
