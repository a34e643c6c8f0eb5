/*
 * Checks a language name, finds the matching .qm files of one folder and installs a translator for
 * each into the application object, which must exist by then. It stops at the first file that
 * cannot be read, and translators installed before that one stay in place.
 */
#include "cblocktranslations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>

bool CBlockTranslations::install(const QString &directory, const QString &language, QString *error)
{
    // The language becomes part of a file pattern: letters and one region only.
    static const QRegularExpression languageName(
            QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2,4})?$"));
    if (!languageName.match(language).hasMatch()) {
        *error = QStringLiteral("\"%1\" is not a language name such as en or en_GB").arg(language);
        return false;
    }
    const QDir dir(directory);
    // Sorted by name so that the order is the same on each run; Qt searches the translator
    // installed last first.
    const QStringList files = dir.entryList({QStringLiteral("*_%1.qm").arg(language)},
                                            QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty()) {
        *error = QStringLiteral("no %1 translation in %2")
                         .arg(language, QDir::toNativeSeparators(dir.absolutePath()));
        return false;
    }
    for (const QString &file : files) {
        // The application object is the parent and deletes the translator at its own end.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(dir.filePath(file))) {
            *error = QStringLiteral("cannot read translation %1")
                             .arg(QDir::toNativeSeparators(dir.filePath(file)));
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
    }
    return true;
}

bool CBlockTranslations::isSourceLanguage(const QString &language)
{
    // The underscore matters: "zh_TW" passes, while "zho" does not.
    return language == QLatin1String("zh") || language.startsWith(QLatin1String("zh_"));
}
