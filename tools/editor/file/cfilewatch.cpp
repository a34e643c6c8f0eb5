#include "cfilewatch.h"

#include "cdocumentfile.h"

#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>

CFileWatch::CFileWatch(CDocumentFile *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_document, &CDocumentFile::signalChanged, this, &CFileWatch::watchFile);
    // Looked at once the watcher's signal has returned: whoever is told may ask the user, and
    // the watcher drops a file that was replaced, which then has to be watched again.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CFileWatch::checkFile,
            Qt::QueuedConnection);
    // A file removed and written again is no longer watched: its folder tells when it is back.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileWatch::checkFile,
            Qt::QueuedConnection);
}

void CFileWatch::watchFile()
{
    const QString fileName = m_document->getFileName();
    const QStringList watched = m_watcher->files();
    if (watched == QStringList{fileName})
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_seen = CInputFile::SStatus();
    if (!fileName.isEmpty())
        m_watcher->addPaths({fileName, QFileInfo(fileName).absolutePath()});
}

void CFileWatch::checkFile()
{
    const QString fileName = m_document->getFileName();
    // A program that saves by renaming a new file into place ends the watch on the old one.
    if (!fileName.isEmpty() && !m_watcher->files().contains(fileName)
        && QFileInfo::exists(fileName))
        m_watcher->addPath(fileName);
    const CInputFile::SStatus now = CInputFile::getStatus(fileName);
    if (fileName.isEmpty() || now == m_seen)
        return;
    m_seen = now;
    if (!m_document->getStamp().matches(fileName, CDiagramFile::maxFileSize))
        emit signalChangedOnDisk(fileName);
}
