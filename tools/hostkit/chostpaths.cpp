#include "chostpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// Only the hosts where the build put them use the build's folders; a copy anywhere else, or
// an installed host, looks beside itself alone.
bool isBuildHost()
{
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QStringList buildHosts = QString::fromUtf8(FBD_BUILD_HOST_DIRS).split(QLatin1Char('|'));
    for (const QString &folder : buildHosts) {
        if (!program.isEmpty() && QFileInfo(folder).canonicalFilePath() == program)
            return true;
    }
    return false;
}

QString installedOrBuilt(const char *installedFromBin, const char *built)
{
    if (isBuildHost())
        return QString::fromUtf8(built);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QString::fromUtf8(installedFromBin));
}

} // namespace

QString CHostPaths::getPluginDirectory()
{
    return installedOrBuilt(FBD_INSTALLED_PLUGIN_DIR, FBD_BUILD_PLUGIN_DIR);
}

QString CHostPaths::getTranslationDirectory()
{
    return installedOrBuilt(FBD_INSTALLED_TRANSLATION_DIR, FBD_BUILD_TRANSLATION_DIR);
}
