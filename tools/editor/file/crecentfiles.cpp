#include "crecentfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QMenu>

namespace {

QString settingsKey()
{
    return QStringLiteral("recentFiles");
}

} // namespace

CRecentFiles::CRecentFiles(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
    // Read again whenever the menu it sits in opens: another editor may have added to the
    // list meanwhile, and an empty list disables the menu, which then never opens itself.
    if (auto *outer = qobject_cast<QMenu *>(m_menu->parentWidget()))
        connect(outer, &QMenu::aboutToShow, this, &CRecentFiles::fillMenu);
    fillMenu();
}

QStringList CRecentFiles::getFiles() const
{
    return QSettings().value(settingsKey()).toStringList();
}

void CRecentFiles::addFile(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = getFiles();
    files.removeAll(path);
    files.prepend(path);
    setFiles(files.mid(0, getMaximumCount()));
}

void CRecentFiles::removeFile(const QString &fileName)
{
    QStringList files = getFiles();
    files.removeAll(QFileInfo(fileName).absoluteFilePath());
    setFiles(files);
}

void CRecentFiles::setFiles(const QStringList &files)
{
    QSettings().setValue(settingsKey(), files);
    fillMenu();
}

void CRecentFiles::fillMenu()
{
    // An entry may be the one being triggered, so it goes only once control is back in the
    // event loop.
    for (QAction *action : m_menu->actions()) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    const QStringList files = getFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // Numbered as the usual mnemonics; an ampersand of the name itself stays a character.
        const QString name
                = QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(QDir::toNativeSeparators(file));
        action->setData(file);
        connect(action, &QAction::triggered, this,
                [this, file] { emit signalOpenRequested(file); });
    }
    m_menu->setEnabled(!files.isEmpty());
}
