/*
 * Matches the user's languages against the translation files on disk and loads the matching Qt
 * texts. An empty language stands for the source texts throughout: choose() returns it, and
 * installQtTranslation() turns it into zh_CN.
 */
#include "ceditorlanguage.h"

#include <cblocktranslations.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>

namespace {

// Qt's own translations name a language as the editor's texts are written.
QString qtLanguage(const QString &language)
{
    return language.isEmpty() || CBlockTranslations::isSourceLanguage(language)
            ? QStringLiteral("zh_CN")
            : language;
}

} // namespace

QString CEditorLanguage::choose(const QStringList &uiLanguages, const QString &directory)
{
    const QDir dir(directory);
    for (QString language : uiLanguages) {
        // Language names come with "-", file names have "_".
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Tested in list order, so for "zh-CN", "en-US" the search ends at the first and an
        // English file is not considered.
        if (CBlockTranslations::isSourceLanguage(language))
            return QString();
        // "en_US", then "en".
        for (const QString &name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
            if (dir.exists(QStringLiteral("fbdeditor_%1.qm").arg(name)))
                return name;
        }
    }
    return QString();
}

QTranslator *CEditorLanguage::installQtTranslation(const QString &language,
                                                   const QStringList &directories)
{
    const QString name = QStringLiteral("qtbase_%1.qm").arg(qtLanguage(language));
    for (const QString &directory : directories) {
        const QString fileName = QDir(directory).filePath(name);
        if (!QFile::exists(fileName))
            continue;
        // The application owns the translator, which must outlive this call to stay in effect.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(fileName)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
        // A file that exists but does not load is passed over, and the next directory is tried.
        delete translator;
    }
    return nullptr;
}

QStringList CEditorLanguage::getQtTranslationDirectories(const QString &translationDirectory)
{
    return {translationDirectory, QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}
