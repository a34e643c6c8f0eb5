#ifndef CWIRE_H
#define CWIRE_H

#include "crawjson.h"

#include <QtCore/QHash>
#include <QtCore/QString>

// A wire from an output port to an input port. Each end is tied to its port by the port's
// block, named by the block's id in its diagram, and by the port's name, never by index; the
// identifier is the one the port had when the wire last looked, which is how a block names a
// port it is about to retype. An input takes one wire at most, so its end names the wire.
class CWire
{
public:
    struct SEnd
    {
        int block;
        QString port;
        QString uuid;
    };

    // A port of a diagram, by block and name.
    struct SPortKey
    {
        int block;
        QString port;

        bool operator==(const SPortKey &other) const
        {
            return block == other.block && port == other.port;
        }
        bool operator<(const SPortKey &other) const
        {
            return block != other.block ? block < other.block : port < other.port;
        }
    };

    CWire();
    CWire(const SEnd &from, const SEnd &to);

    const SEnd &getFrom() const { return m_from; }
    const SEnd &getTo() const { return m_to; }
    // The same ports on the blocks of these ids, as when the blocks are put into a diagram.
    void setBlocks(int from, int to)
    {
        m_from.block = from;
        m_to.block = to;
    }
    SPortKey getInputKey() const { return {m_to.block, m_to.port}; }
    bool touches(int block) const { return m_from.block == block || m_to.block == block; }
    // What the diagram file's record of the wire held that the editor does not use.
    CRawJson getRecord() const { return m_record; }
    void setRecord(const CRawJson &record) { m_record = record; }

    // The same ports; the identifiers seen last do not count.
    bool operator==(const CWire &other) const;
    bool operator!=(const CWire &other) const { return !(*this == other); }

private:
    SEnd m_from;
    SEnd m_to;
    CRawJson m_record;
};

inline uint qHash(const CWire::SPortKey &key, uint seed = 0)
{
    return qHash(key.port, seed) ^ uint(key.block);
}

#endif // CWIRE_H
