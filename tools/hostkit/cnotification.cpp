/*
 * Keeps one signal as text and tells a refusal from other signals by comparing names.
 */
#include "cnotification.h"

#include <cblock.h>

#include <QtCore/QMetaMethod>

CNotification::CNotification() = default;

CNotification::CNotification(const QString &signalName, const QStringList &arguments,
                             const QString &portName)
    : m_signalName(signalName)
    , m_arguments(arguments)
    , m_portName(portName)
{ }

QString CNotification::getSignalName() const
{
    return m_signalName;
}

QStringList CNotification::getArguments() const
{
    return m_arguments;
}

QString CNotification::getPortName() const
{
    return m_portName;
}

bool CNotification::isRefusal() const
{
    // Taken from the signal itself, so that renaming it in CBlock breaks the build instead of the
    // comparison; looked up once, on the first call.
    static const QString refusal
            = QString::fromLatin1(QMetaMethod::fromSignal(&CBlock::signalErrorDisplay).name());
    return m_signalName == refusal;
}
