#include "chostpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

namespace {

QString installedOrBuilt(const char *installedFromBin, const char *built)
{
    const QDir installed(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                         + QString::fromUtf8(installedFromBin));
    return installed.exists() ? installed.absolutePath() : QString::fromUtf8(built);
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
