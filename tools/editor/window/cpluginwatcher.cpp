/*
 * Gathers the names of changed files and reports them together once no change has come for
 * settleDelay. File changes go straight to the list, while folder changes serve to find files that
 * are back after a removal.
 */
#include "cpluginwatcher.h"

#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTimer>

CPluginWatcher::CPluginWatcher(const QStringList &files, QObject *parent)
    : QObject(parent)
    , m_files(files)
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleDelay);
    for (const QString &file : files) {
        m_watcher->addPath(file);
        m_watcher->addPath(QFileInfo(file).absolutePath());
    }
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CPluginWatcher::noteChange);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &CPluginWatcher::noteFolderChange);
    connect(m_settle, &QTimer::timeout, this, &CPluginWatcher::report);
}

void CPluginWatcher::noteChange(const QString &file)
{
    if (!m_changed.contains(file))
        m_changed.append(file);
    // Starting a running timer begins its wait anew: changes at 0 and 600 ms are reported together
    // at about 1600 ms.
    m_settle->start();
}

// A file that is back under its name after a removal is watched again, and counts as changed.
void CPluginWatcher::noteFolderChange()
{
    const QStringList watched = m_watcher->files();
    for (const QString &file : m_files) {
        // Where the watch cannot be set, the file stays unwatched and the next folder change tries
        // again.
        if (!watched.contains(file) && QFileInfo::exists(file) && m_watcher->addPath(file))
            noteChange(file);
    }
}

void CPluginWatcher::report()
{
    emit signalChanged(m_changed);
    m_changed.clear();
}
