#include "cplugincatalog.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

CPluginCatalog::CPluginCatalog(EFilter filter)
    : m_filter(filter)
{ }

CPluginCatalog::~CPluginCatalog() = default;

QString CPluginCatalog::getInterfaceId()
{
    return QString::fromLatin1(qobject_interface_iid<CBlock *>());
}

bool CPluginCatalog::addFile(const QString &fileName, QString *error)
{
    // QPluginLoader searches Qt's library paths for a relative name that it cannot find:
    // a host takes exactly the file it was given.
    const QFileInfo file(fileName);
    const QString shown = QDir::toNativeSeparators(fileName);
    if (!file.isFile()) {
        *error = QStringLiteral("%1: no such file").arg(shown);
        return false;
    }
    for (const auto &plugin : m_plugins) {
        if (QFileInfo(plugin->getFileName()) == file)
            return true;
    }
    std::unique_ptr<CBlockPlugin> plugin(new CBlockPlugin(file.absoluteFilePath()));
    if (plugin->getMetaData().isEmpty()) {
        *error = QStringLiteral("%1: not a Qt plug-in (%2)").arg(shown, plugin->getErrorString());
        return false;
    }
    if (m_filter == FilterBlockInterface && plugin->getIid() != getInterfaceId()) {
        *error = QStringLiteral("%1: IID \"%2\" is not \"%3\"")
                         .arg(shown, plugin->getIid(), getInterfaceId());
        return false;
    }
    m_plugins.push_back(std::move(plugin));
    return true;
}

bool CPluginCatalog::addDirectory(const QString &directory, QStringList *refusals, QString *error)
{
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable()) {
        *error = QStringLiteral("%1: no such folder").arg(QDir::toNativeSeparators(directory));
        return false;
    }
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QString refusal;
        if (QLibrary::isLibrary(name) && !addFile(dir.filePath(name), &refusal))
            refusals->append(refusal);
    }
    return true;
}

QVector<CBlockPlugin *> CPluginCatalog::getPlugins() const
{
    QVector<CBlockPlugin *> plugins;
    for (const auto &plugin : m_plugins)
        plugins.append(plugin.get());
    return plugins;
}
