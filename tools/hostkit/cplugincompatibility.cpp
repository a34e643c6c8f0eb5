#include "cplugincompatibility.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QVersionNumber>

bool CPluginCompatibility::checkVersion(int version, QString *reason)
{
    const int running = getRunningVersion();
    if ((version & 0xff0000) == (running & 0xff0000) && (version & 0xff00) <= (running & 0xff00))
        return true;
    const QString runningName = getVersionName(running);
    *reason = QStringLiteral("built against Qt %1, but this host runs Qt %2: build it against "
                             "Qt %2 or older of the same major release")
                      .arg(getVersionName(version), runningName);
    return false;
}

bool CPluginCompatibility::isDebugChecked()
{
    // Qt's loader skips the comparison where one build of Qt serves both kinds of program.
#if defined(Q_OS_WIN) && !defined(Q_CC_MINGW)
    return true;
#else
    return false;
#endif
}

bool CPluginCompatibility::checkDebug(bool debug, QString *reason)
{
    const bool hostDebug = QLibraryInfo::isDebugBuild();
    if (!isDebugChecked() || debug == hostDebug)
        return true;
    const auto name = [](bool isDebug) {
        return isDebug ? QStringLiteral("debug") : QStringLiteral("release");
    };
    *reason = QStringLiteral("a %1 build, but this host runs a %2 build of Qt: build it in %2")
                      .arg(name(debug), name(hostDebug));
    return false;
}

int CPluginCompatibility::getRunningVersion()
{
    // The Qt library in this process, which may be newer than the one the host was built with.
    const QVersionNumber running = QVersionNumber::fromString(QLatin1String(qVersion()));
    return (running.majorVersion() << 16) | (running.minorVersion() << 8) | running.microVersion();
}

QString CPluginCompatibility::getVersionName(int version)
{
    return QStringLiteral("%1.%2.%3")
            .arg((version >> 16) & 0xff)
            .arg((version >> 8) & 0xff)
            .arg(version & 0xff);
}
