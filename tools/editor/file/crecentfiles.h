#ifndef CRECENTFILES_H
#define CRECENTFILES_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

class QMenu;

// The diagrams opened or saved last, newest first, kept in the application's settings and
// shown in a menu whose entries ask for their file to be opened.
class CRecentFiles : public QObject
{
    Q_OBJECT

public:
    explicit CRecentFiles(QMenu *menu, QObject *parent = nullptr);

    static int getMaximumCount() { return 8; }

    QStringList getFiles() const;
    void addFile(const QString &fileName);
    void removeFile(const QString &fileName);

Q_SIGNALS:
    void signalOpenRequested(const QString &fileName);

private:
    void setFiles(const QStringList &files);
    void fillMenu();

    QMenu *m_menu;
};

#endif // CRECENTFILES_H
