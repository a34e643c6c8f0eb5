#ifndef CBLOCKTRANSLATIONS_H
#define CBLOCKTRANSLATIONS_H

#include <QtCore/QString>

// The translations of block plug-ins: one file "<name>_<language>.qm" per module in a folder.
class CBlockTranslations
{
public:
    // Installs every translation of language found in directory into the application, where
    // it stays for the application's life. Blocks read their texts when they are built, so
    // call this before the plug-ins are loaded.
    static bool install(const QString &directory, const QString &language, QString *error);
    // Chinese ("zh", "zh_CN", any region), the language the blocks and the hosts write their
    // texts in, which needs no translation.
    static bool isSourceLanguage(const QString &language);
};

#endif // CBLOCKTRANSLATIONS_H
