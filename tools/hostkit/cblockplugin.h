#ifndef CBLOCKPLUGIN_H
#define CBLOCKPLUGIN_H

#include "chostreason.h"

#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>

class CBlock;

// One block plug-in file. Its metadata is read, as Qt's loader does, before anything of the
// file is loaded; load() then brings in its plug-in object, through whose meta-object the
// host makes its blocks.
class CBlockPlugin
{
public:
    explicit CBlockPlugin(const QString &fileName);
    Q_DISABLE_COPY(CBlockPlugin)

    QString getFileName() const;
    QJsonObject getMetaData() const;
    QString getIid() const;
    QString getClassName() const;
    int getQtVersion() const;
    bool isDebug() const;
    // Qt's account of the last failure, such as metadata that could not be read.
    QString getErrorString() const;

    // What the plug-in's instance entry point returns, asked afresh; null when it cannot be
    // loaded. A host asks load() instead.
    QObject *getInstance();
    bool load(CHostReason *error);
    // From now on the file is really unmapped by unload(), so that a load() after it reads the
    // file again, a rebuilt one for instance; Qt keeps plug-ins mapped unless told so before
    // they are loaded.
    void setUnloadable();
    // Deletes the plug-in object and lets go of the file; every block made by it must be gone.
    bool unload(CHostReason *error);
    // The plug-in object: a block of its own, owned by the plug-in.
    CBlock *getPluginObject() const;
    // A new block made by the class's invokable constructor, as a host makes a placed block.
    // Needs load() first. The caller owns the block and deletes it before the plug-in is unloaded.
    CBlock *createBlock(CHostReason *error) const;

private:
    // A reason about this file.
    CHostReason refuse(CHostReason::ECode code, const QString &detail) const;

    QPluginLoader m_loader;
    QJsonObject m_metaData;
    CBlock *m_pluginObject;
};

#endif // CBLOCKPLUGIN_H
