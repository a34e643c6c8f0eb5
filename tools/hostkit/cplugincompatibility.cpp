/*
 * Compares the Qt version and build type of a plug-in with those of a host and words any mismatch
 * as advice. The default constructor asks the running Qt and the platform, then delegates to the
 * one that takes these facts as given. The version is judged first, and the build only if the
 * version raises no objection. Versions travel as one int with major, minor and patch in a byte
 * each.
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
    // Packed like QT_VERSION, so 5.9.2 becomes 0x050902 and its parts can be compared by shift and
    // mask.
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

QString CPluginCompatibility::getRefusal(int pluginQtVersion, bool pluginDebug) const
{
    const QString refusal = getVersionRefusal(pluginQtVersion);
    return refusal.isEmpty() ? getBuildRefusal(pluginDebug) : refusal;
}

QString CPluginCompatibility::getVersionRefusal(int pluginQtVersion) const
{
    const QString host = getVersionName(m_qtVersion);
    const bool sameMajor = (pluginQtVersion >> 16) == (m_qtVersion >> 16);
    // Tested before the comparison below, which would report a recorded 0 as a plug-in built
    // against Qt 0.0.0.
    if (pluginQtVersion <= 0) {
        return QStringLiteral("its metadata records no Qt version: build it against Qt %1 or "
                              "an older Qt %2")
                .arg(host, QString::number(m_qtVersion >> 16));
    }
    // The patch byte is left out. On a host with 0x050902, 0x050905 passes because both minors
    // give 0x0900, 0x050a00 is refused because 0x0a00 is greater, and 0x060000 fails on the major.
    if (!sameMajor || (pluginQtVersion & 0xff00) > (m_qtVersion & 0xff00)) {
        // Within the same major the advice ends in "or older". Otherwise it names the host's
        // major, as in "or an older Qt 5", because older alone would take in other majors.
        return QStringLiteral("built against Qt %1, but this host runs Qt %2: build it against "
                              "Qt %2 or %3")
                .arg(getVersionName(pluginQtVersion), host,
                     sameMajor ? QStringLiteral("older")
                               : QStringLiteral("an older Qt %1").arg(m_qtVersion >> 16));
    }
    return QString();
}

QString CPluginCompatibility::getBuildRefusal(bool pluginDebug) const
{
    // Where the loader accepts a mix, the build type is never an objection.
    if (m_mixRefused && pluginDebug != m_debug) {
        return QStringLiteral("a %1 build, but this host runs a %2 build of Qt %3, which loads "
                              "no %1 plug-in: build it in %2")
                .arg(getBuildName(pluginDebug), getBuildName(m_debug), getVersionName(m_qtVersion));
    }
    return QString();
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
