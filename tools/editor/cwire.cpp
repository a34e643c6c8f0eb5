/*
 * Ties two port ends into a wire and compares or describes them. Identity rests on block and port
 * name; the uuids may be refreshed without making it another wire.
 */
#include "cwire.h"

#include "cportnames.h"

CWire::CWire()
    : m_from{nullptr, QString(), QString()}
    , m_to{nullptr, QString(), QString()}
{ }

CWire::CWire(const SEnd &from, const SEnd &to)
    : m_from(from)
    , m_to(to)
{ }

void CWire::setUuids(const QString &from, const QString &to)
{
    m_from.uuid = from;
    m_to.uuid = to;
}

// Compares addresses only, so the block is never dereferenced.
bool CWire::touches(const CBlockItem *block) const
{
    return m_from.block == block || m_to.block == block;
}

QString CWire::getDescription() const
{
    return QStringLiteral("%1 \u2192 %2").arg(describeEnd(m_from), describeEnd(m_to));
}

QString CWire::describeEnd(const SEnd &end)
{
    return CPortNames::describePort(end.block, end.port);
}

// Direction counts: a wire from A to B differs from one from B to A.
bool CWire::operator==(const CWire &other) const
{
    return m_from.block == other.m_from.block && m_from.port == other.m_from.port
            && m_to.block == other.m_to.block && m_to.port == other.m_to.port;
}
