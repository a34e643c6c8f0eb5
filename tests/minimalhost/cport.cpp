#include "cport.h"

#include <QtCore/QAtomicInteger>

namespace {

// Identifiers are a serial number and the port's name: unique for the life of the process,
// and nothing like hostapi's UUIDs, so that the module can rely on neither form.
QString nextIdentifier(const QString &name)
{
    static QAtomicInteger<quint64> serial;
    return QStringLiteral("%1/%2").arg(++serial).arg(name);
}

} // namespace

CPort::CPort(CBlock *, QString name, EPortDataType dataType)
    : m_type(dataType)
    , m_identifier(nextIdentifier(name))
    , m_name(std::move(name))
{ }
