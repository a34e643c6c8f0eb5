/*
 * Wraps a Qt plug-in file whose root object is a block and makes further blocks of the same class
 * from it. The metadata can be read without loading the library; load must succeed before
 * createBlock can work. Failures are returned as a CHostReason that names the file.
 */
#include "cblockplugin.h"

#include "cpluginactivity.h"

#include <cblock.h>

#include <QtCore/QDir>

// The metadata is read through m_loader, so m_loader must be declared before m_metaData in the
// class.
CBlockPlugin::CBlockPlugin(const QString &fileName)
    : m_loader(fileName)
    , m_metaData(m_loader.metaData())
    , m_pluginObject(nullptr)
{ }

QString CBlockPlugin::getFileName() const
{
    return m_loader.fileName();
}

QJsonObject CBlockPlugin::getMetaData() const
{
    return m_metaData;
}

QString CBlockPlugin::getIid() const
{
    return m_metaData.value(QLatin1String("IID")).toString();
}

QString CBlockPlugin::getClassName() const
{
    return m_metaData.value(QLatin1String("className")).toString();
}

// Zero when the metadata has no such key.
int CBlockPlugin::getQtVersion() const
{
    return m_metaData.value(QLatin1String("version")).toInt();
}

bool CBlockPlugin::isDebug() const
{
    return m_metaData.value(QLatin1String("debug")).toBool();
}

QString CBlockPlugin::getErrorString() const
{
    return m_loader.errorString();
}

QObject *CBlockPlugin::getInstance()
{
    return m_loader.instance();
}

bool CBlockPlugin::load(CHostReason *error)
{
    if (m_pluginObject)
        return true;
    const CPluginActivity activity(getFileName(), QStringLiteral("loading it"));
    QObject *object = m_loader.instance();
    if (!object) {
        *error = refuse(CHostReason::ReasonLoadFailed, m_loader.errorString());
        return false;
    }
    m_pluginObject = qobject_cast<CBlock *>(object);
    // The library stays loaded after this refusal, but createBlock goes on refusing because the
    // pointer is null.
    if (!m_pluginObject) {
        *error = refuse(CHostReason::ReasonNotBlock,
                        QString::fromUtf8(object->metaObject()->className()));
        return false;
    }
    return true;
}

void CBlockPlugin::setUnloadable()
{
    // Clears the hint that keeps a plug-in's library in memory after an unload. It has no effect
    // once the library is loaded, so call it before load.
    m_loader.setLoadHints(QLibrary::LoadHints());
}

bool CBlockPlugin::unload(CHostReason *error)
{
    // Unloading destroys the root object, so the pointer is dropped first. Blocks made from the
    // plug-in must be gone by then too, as their code is in the library.
    m_pluginObject = nullptr;
    if (m_loader.isLoaded() && !m_loader.unload()) {
        *error = refuse(CHostReason::ReasonUnloadFailed, m_loader.errorString());
        return false;
    }
    return true;
}

CBlock *CBlockPlugin::getPluginObject() const
{
    return m_pluginObject;
}

CBlock *CBlockPlugin::createBlock(CHostReason *error) const
{
    if (!m_pluginObject) {
        *error = refuse(CHostReason::ReasonNotLoaded, QString());
        return nullptr;
    }
    const CPluginActivity activity(getFileName(), QStringLiteral("making a block"));
    const QMetaObject *metaObject = m_pluginObject->metaObject();
    // newInstance needs a constructor marked Q_INVOKABLE that takes no arguments, and gives null
    // otherwise. The new block has no parent, so it belongs to the caller.
    CBlock *block = qobject_cast<CBlock *>(metaObject->newInstance());
    if (!block) {
        *error = refuse(CHostReason::ReasonNoBlockConstructor,
                        QString::fromUtf8(metaObject->className()));
    }
    return block;
}

CHostReason CBlockPlugin::refuse(CHostReason::ECode code, const QString &detail) const
{
    // An empty detail gives an empty list, not a list with one blank value.
    return CHostReason(code, detail.isEmpty() ? QStringList() : QStringList{detail})
            .withOrigin(QDir::toNativeSeparators(getFileName()));
}
