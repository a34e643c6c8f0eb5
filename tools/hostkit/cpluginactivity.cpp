/*
 * Keeps nested scopes as a stack linked through the objects themselves, from which describe()
 * words the innermost activity.
 */
#include "cpluginactivity.h"

#include <QtCore/QDir>

namespace {

CPluginActivity *innermost = nullptr;

} // namespace

CPluginActivity::CPluginActivity(const QString &fileName, const QString &activity)
    : m_outer(innermost)
    , m_fileName(fileName)
    , m_activity(activity)
{
    innermost = this;
}

CPluginActivity::~CPluginActivity()
{
    // Scopes must end in the reverse order of their creation, as locals do, or innermost would
    // point at a destroyed object.
    innermost = m_outer;
}

QString CPluginActivity::describe()
{
    if (!innermost)
        return QStringLiteral("a plug-in");
    const QString plugin = innermost->m_fileName.isEmpty()
            ? QStringLiteral("a plug-in")
            : QStringLiteral("the plug-in %1").arg(QDir::toNativeSeparators(innermost->m_fileName));
    return QStringLiteral("%1 while %2").arg(plugin, innermost->m_activity);
}
