/*
 * Builds wires, with block -1 at both ends by default, and compares them by block and port name at
 * each end.
 */
#include "cwire.h"

CWire::CWire()
    : m_from{-1, QString(), QString()}
    , m_to{-1, QString(), QString()}
{ }

CWire::CWire(const SEnd &from, const SEnd &to)
    : m_from(from)
    , m_to(to)
{ }

bool CWire::operator==(const CWire &other) const
{
    return m_from.block == other.m_from.block && m_from.port == other.m_from.port
            && m_to.block == other.m_to.block && m_to.port == other.m_to.port;
}
