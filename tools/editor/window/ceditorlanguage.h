#ifndef CEDITORLANGUAGE_H
#define CEDITORLANGUAGE_H

#include <QtCore/QString>
#include <QtCore/QStringList>

class QTranslator;

// The language the editor speaks: its own texts are written in Chinese, and a translation
// "fbdeditor_<language>.qm" beside the blocks' ones offers another.
class CEditorLanguage
{
public:
    // The first of the user's languages (as QLocale::uiLanguages() names them, "en-US", then
    // "en") that the editor has a translation into in directory; empty for its own Chinese.
    static QString choose(const QStringList &uiLanguages, const QString &directory);
    // Installs Qt's own translation into the language shown (Chinese for an empty one), so
    // that Qt's dialogs and menus speak it too: "qtbase_<language>.qm" from the first of
    // directories that holds it. Null when none does; Qt's texts then stay English.
    static QTranslator *installQtTranslation(const QString &language,
                                             const QStringList &directories);
    // The editor's translation folder, then Qt's own.
    static QStringList getQtTranslationDirectories(const QString &translationDirectory);
};

#endif // CEDITORLANGUAGE_H
