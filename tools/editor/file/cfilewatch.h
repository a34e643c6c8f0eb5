#ifndef CFILEWATCH_H
#define CFILEWATCH_H

#include <cinputfile.h>

#include <QtCore/QObject>

class CDocumentFile;
class QFileSystemWatcher;

// Watches a diagram's file while it is open and tells when another program has changed it,
// once for each change: what the diagram itself saved is no change.
class CFileWatch : public QObject
{
    Q_OBJECT

public:
    explicit CFileWatch(CDocumentFile *document, QObject *parent = nullptr);

signals:
    void signalChangedOnDisk(const QString &fileName);

private:
    void watchFile();
    void checkFile();

    CDocumentFile *m_document;
    QFileSystemWatcher *m_watcher;
    // The file as it was when last looked at, so that one change is told once and a file
    // touched in a busy folder is not hashed again at each of the folder's changes.
    CInputFile::SStatus m_seen;
};

#endif // CFILEWATCH_H
