#ifndef CPLUGINWATCHER_H
#define CPLUGINWATCHER_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

class QFileSystemWatcher;
class QTimer;

// Tells when plug-in files change on disk, as a rebuild writes or replaces them, once the
// writes have settled. A file replaced under its name is followed through its folder: the
// system stops watching a file that is removed.
class CPluginWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CPluginWatcher(const QStringList &files, QObject *parent = nullptr);

    static const int settleDelay = 1000;

Q_SIGNALS:
    // The files that changed since the last time it was said.
    void signalChanged(const QStringList &files);

private:
    void noteChange(const QString &file);
    void noteFolderChange();
    void report();

    QStringList m_files;
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    QStringList m_changed;
};

#endif // CPLUGINWATCHER_H
