#ifndef CPLUGINCATALOG_H
#define CPLUGINCATALOG_H

#include "cblockplugin.h"
#include "chostreason.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>
#include <vector>

// The block plug-ins a host has found. A file is taken only when its metadata, read before
// the file is loaded, names the block interface and a Qt and build that this host's Qt loads;
// nothing of a refused file is ever run. A file found twice is taken once.
class CPluginCatalog
{
public:
    // FilterNone takes every Qt plug-in, for a check that reports what a host would refuse.
    enum EFilter { FilterBlockInterface, FilterNone };

    explicit CPluginCatalog(EFilter filter = FilterBlockInterface);
    ~CPluginCatalog();
    Q_DISABLE_COPY(CPluginCatalog)

    static QString getInterfaceId();

    // Refusals name the file, as their origin.
    bool addFile(const QString &fileName, CHostReason *error);
    // Adds every block plug-in among the libraries of directory; each library refused is
    // in *refusals. False when the folder cannot be read.
    bool addDirectory(const QString &directory, QVector<CHostReason> *refusals, CHostReason *error);

    QVector<CBlockPlugin *> getPlugins() const;
    // Before any is loaded: each plug-in's file may be unloaded and read again by reload().
    void setUnloadable();
    // Unloads every plug-in and loads it again from its file; *errors gets each that no longer
    // loads. Every block made by them must be gone.
    void reload(QVector<CHostReason> *errors);
    // The first loaded plug-in whose plug-in object offers blockType, or null.
    CBlockPlugin *findPlugin(const QString &blockType) const;
    // For each block type that more than one loaded plug-in offers: which file findPlugin()
    // takes and which it leaves.
    QVector<CHostReason> getTypeClashes() const;

private:
    // Why a host refuses plugin unloaded, or none.
    static CHostReason getRefusal(const CBlockPlugin &plugin);

    EFilter m_filter;
    std::vector<std::unique_ptr<CBlockPlugin>> m_plugins;
};

#endif // CPLUGINCATALOG_H
