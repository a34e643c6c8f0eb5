/*
 * Collects plug-in files for a host and looks up block types among them. addDirectory() hands each
 * library to addFile(), which checks the file, reads its metadata and applies the filter before
 * the plug-in joins m_plugins. That vector owns the plug-ins, and its order, the order of adding,
 * decides which of two plug-ins with one block type is found.
 */
#include "cplugincatalog.h"

#include "cinputfile.h"
#include "cplugincompatibility.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLibrary>

CPluginCatalog::CPluginCatalog(EFilter filter)
    : m_filter(filter)
{ }

CPluginCatalog::~CPluginCatalog() = default;

QString CPluginCatalog::getInterfaceId()
{
    return QString::fromLatin1(qobject_interface_iid<CBlock *>());
}

CHostReason CPluginCatalog::getRefusal(const CBlockPlugin &plugin)
{
    // The interface is compared first, so a plug-in made for something else is refused as that,
    // whatever its Qt version.
    if (plugin.getIid() != getInterfaceId())
        return CHostReason(CHostReason::ReasonOtherInterface, {plugin.getIid(), getInterfaceId()});
    // Qt's loader would refuse it too, but only once asked to load it, and in its own words.
    return CPluginCompatibility().getRefusal(plugin.getQtVersion(), plugin.isDebug());
}

bool CPluginCatalog::addFile(const QString &fileName, CHostReason *error)
{
    // QPluginLoader searches Qt's library paths for a relative name that it cannot find:
    // a host takes exactly the file it was given.
    const QString shown = QDir::toNativeSeparators(fileName);
    const CHostReason reason = CInputFile::check(fileName);
    if (!reason.isNone()) {
        *error = reason.withOrigin(shown);
        return false;
    }
    const QFileInfo file(fileName);
    for (const auto &plugin : m_plugins) {
        // QFileInfo compares locations, not spellings: a relative and an absolute path to one file
        // match, and the second call succeeds without adding anything.
        if (QFileInfo(plugin->getFileName()) == file)
            return true;
    }
    std::unique_ptr<CBlockPlugin> plugin(new CBlockPlugin(file.absoluteFilePath()));
    if (plugin->getMetaData().isEmpty()) {
        *error = CHostReason(CHostReason::ReasonNotQtPlugin, {plugin->getErrorString()})
                         .withOrigin(shown);
        return false;
    }
    // FilterNone skips only this step; the file must still have passed the input check and have
    // metadata.
    const CHostReason refusal = m_filter == FilterNone ? CHostReason() : getRefusal(*plugin);
    if (!refusal.isNone()) {
        *error = refusal.withOrigin(shown);
        return false;
    }
    m_plugins.push_back(std::move(plugin));
    return true;
}

bool CPluginCatalog::addDirectory(const QString &directory, QVector<CHostReason> *refusals,
                                  CHostReason *error)
{
    const CHostReason reason = CInputFile::checkFolder(directory);
    if (!reason.isNone()) {
        *error = reason.withOrigin(QDir::toNativeSeparators(directory));
        return false;
    }
    const QDir dir(directory);
    // Sorting by name keeps the order of adding, and so the choice findPlugin() makes, independent
    // of how the file system lists the folder.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        CHostReason refusal;
        // isLibrary() goes by the file name's suffix, so other files are passed over without a
        // refusal.
        if (QLibrary::isLibrary(name) && !addFile(dir.filePath(name), &refusal))
            refusals->append(refusal);
    }
    // True even when no library was taken: the caller learns of those only from *refusals.
    return true;
}

QVector<CBlockPlugin *> CPluginCatalog::getPlugins() const
{
    // The catalog keeps ownership; the pointers stay valid while it lives, also when more files
    // are added.
    QVector<CBlockPlugin *> plugins;
    for (const auto &plugin : m_plugins)
        plugins.append(plugin.get());
    return plugins;
}

void CPluginCatalog::setUnloadable()
{
    for (const std::unique_ptr<CBlockPlugin> &plugin : m_plugins)
        plugin->setUnloadable();
}

// All go before any comes back: two files may share a library they link.
void CPluginCatalog::reload(QVector<CHostReason> *errors)
{
    CHostReason error;
    for (const std::unique_ptr<CBlockPlugin> &plugin : m_plugins) {
        if (!plugin->unload(&error))
            errors->append(error);
    }
    // A plug-in that failed to unload is still asked to load, so one file can add two errors.
    for (const std::unique_ptr<CBlockPlugin> &plugin : m_plugins) {
        if (!plugin->load(&error))
            errors->append(error);
    }
}

QVector<CHostReason> CPluginCatalog::getTypeClashes() const
{
    // QHash has no stable order, so this list keeps the types in the order they were first met.
    QStringList types;
    QHash<QString, QStringList> files;
    for (const auto &plugin : m_plugins) {
        CBlock *pluginObject = plugin->getPluginObject();
        if (!pluginObject)
            continue;
        const QString type = pluginObject->getBlockType();
        if (!files.contains(type))
            types.append(type);
        files[type].append(QDir::toNativeSeparators(plugin->getFileName()));
    }
    QVector<CHostReason> clashes;
    for (const QString &type : types) {
        const QStringList offering = files.value(type);
        if (offering.size() < 2)
            continue;
        // Three files a, b and c offering type T give "3", T, a and "b, c"; a is the one
        // findPlugin() returns, as both walk m_plugins from the front.
        clashes.append(CHostReason(CHostReason::ReasonTypeClash,
                                   {QString::number(offering.size()), type, offering.first(),
                                    offering.mid(1).join(QLatin1String(", "))}));
    }
    return clashes;
}

CBlockPlugin *CPluginCatalog::findPlugin(const QString &blockType) const
{
    for (const auto &plugin : m_plugins) {
        CBlock *pluginObject = plugin->getPluginObject();
        // Plug-ins without a plug-in object are skipped, so a type is found only once its plug-in
        // has been loaded.
        if (pluginObject && pluginObject->getBlockType() == blockType)
            return plugin.get();
    }
    return nullptr;
}
