#ifndef CHOSTSTARTUP_H
#define CHOSTSTARTUP_H

#include "ceditscript.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

class CBlockPlugin;
class CPluginCatalog;
class QCommandLineParser;

// What every host does before it edits a block: keep its options from Qt's application
// object, parse them together with the options all hosts share, install the translations,
// find the plug-ins, and report on stderr in UTF-8 with the exit statuses all hosts use.
class CHostStartup
{
public:
    enum EExitStatus { ExitOk = 0, ExitRefused = 1, ExitFailed = 2, ExitNotSaved = 3 };

    CHostStartup(const QString &programName, int argc, char *argv[]);
    Q_DISABLE_COPY(CHostStartup)

    // The arguments to build the application object from; they live as long as this object.
    int &getArgumentCount();
    char **getArguments();

    // Whether the arguments hold the option, before any parser has run: for choices that
    // come before the application object exists.
    bool hasOption(const QString &name) const;

    // --help, --plugin, --plugin-dir and --lang, beside the host's own options.
    static void addOptions(QCommandLineParser *parser);
    // Parses the application's arguments; --help prints the help and exits.
    static bool parse(QCommandLineParser *parser, QString *error);
    // Installs the --lang translations, which blocks read while they are built, then finds
    // the --plugin files and the --plugin-dir folders, or the default folder when neither is
    // given. A named file or folder that cannot be used is an error, and so is finding no
    // block plug-in at all; a library in a folder that is no block plug-in is reported as
    // skipped.
    bool start(const QCommandLineParser &parser, CPluginCatalog *catalog, QString *error) const;
    // Loads every plug-in found; false with the first one that does not load.
    static bool loadPlugins(const CPluginCatalog &catalog, QString *error);
    // The one plug-in found when blockType is empty, or the one offering blockType; null with
    // the block types found otherwise.
    static CBlockPlugin *choosePlugin(const CPluginCatalog &catalog, const QString &blockType,
                                      QString *error);

    static EExitStatus getExitStatus(CEditScript::EResult result);
    // "<program>: <text>" and a line break on stderr.
    void printMessage(const QString &text) const;
    // Prints the message and returns ExitFailed.
    int fail(const QString &message) const;

private:
    QString m_programName;
    QVector<QByteArray> m_arguments;
    QVector<char *> m_pointers;
    int m_count;
};

#endif // CHOSTSTARTUP_H
