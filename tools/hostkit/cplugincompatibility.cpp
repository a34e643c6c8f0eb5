/*
 * Predicts whether Qt's loader would take a plug-in, from two facts: the Qt version and the build
 * it records. The default constructor describes the running Qt, the other any host the caller
 * names. getRefusal() asks about the version first and about the build only when the version
 * passes, so one reason at most is given.
 */
#include "cplugincompatibility.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QVersionNumber>

namespace {

// Qt's loader compares a plug-in with the Qt library it is itself part of, which may be a
// later patch release than the one the host was built against.
int getRunningQtVersion()
{
    const QVersionNumber version = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    // Packs one byte per part, as QT_VERSION does: 5.15.2 becomes 0x050f02.
    return (version.majorVersion() << 16) | (version.minorVersion() << 8) | version.microVersion();
}

// Unix hosts load debug and release plug-ins alike; Qt on Windows refuses to mix them.
bool platformRefusesMix()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

} // namespace

CPluginCompatibility::CPluginCompatibility()
    : CPluginCompatibility(getRunningQtVersion(), QLibraryInfo::isDebugBuild(),
                           platformRefusesMix())
{ }

CPluginCompatibility::CPluginCompatibility(int qtVersion, bool debug, bool mixRefused)
    : m_qtVersion(qtVersion)
    , m_debug(debug)
    , m_mixRefused(mixRefused)
{ }

CHostReason CPluginCompatibility::getRefusal(int pluginQtVersion, bool pluginDebug) const
{
    const CHostReason refusal = getVersionRefusal(pluginQtVersion);
    return refusal.isNone() ? getBuildRefusal(pluginDebug) : refusal;
}

CHostReason CPluginCompatibility::getVersionRefusal(int pluginQtVersion) const
{
    const QString host = getVersionName(m_qtVersion);
    const QString hostMajor = QString::number(m_qtVersion >> 16);
    // This has to come before the major versions are compared, or a missing version, 0, would be
    // reported as Qt major 0.
    if (pluginQtVersion <= 0)
        return CHostReason(CHostReason::ReasonNoQtVersion, {host, hostMajor});
    const QString plugin = getVersionName(pluginQtVersion);
    if ((pluginQtVersion >> 16) != (m_qtVersion >> 16))
        return CHostReason(CHostReason::ReasonOtherMajorQt, {plugin, host, hostMajor});
    // Only the minor byte is compared, which is meaningful because the majors are equal here. A
    // host on 0x050902 takes 0x050905, since both give 0x0900, but refuses 0x050a00, since 0x0a00
    // is greater.
    if ((pluginQtVersion & 0xff00) > (m_qtVersion & 0xff00))
        return CHostReason(CHostReason::ReasonNewerQt, {plugin, host});
    return CHostReason();
}

CHostReason CPluginCompatibility::getBuildRefusal(bool pluginDebug) const
{
    if (!m_mixRefused || pluginDebug == m_debug)
        return CHostReason();
    // The builds differ here, so naming the plug-in's build also tells the host's.
    return CHostReason(pluginDebug ? CHostReason::ReasonDebugPlugin
                                   : CHostReason::ReasonReleasePlugin,
                       {getVersionName(m_qtVersion)});
}

int CPluginCompatibility::getQtVersion() const
{
    return m_qtVersion;
}

bool CPluginCompatibility::isMixRefused() const
{
    return m_mixRefused;
}

QString CPluginCompatibility::getBuildName(bool debug)
{
    return debug ? QStringLiteral("debug") : QStringLiteral("release");
}

QString CPluginCompatibility::getVersionName(int version)
{
    return QStringLiteral("%1.%2.%3")
            .arg(QString::number((version >> 16) & 0xff), QString::number((version >> 8) & 0xff),
                 QString::number(version & 0xff));
}
