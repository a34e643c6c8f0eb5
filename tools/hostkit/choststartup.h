#ifndef CHOSTSTARTUP_H
#define CHOSTSTARTUP_H

#include "ceditscript.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

class CBlock;
class CBlockPlugin;
class CPluginCatalog;
class QCommandLineParser;

// What every host does before it edits a block: keep its options from Qt's application
// object, parse them together with the options all hosts share, install the translations,
// find the plug-ins, and report on stderr in UTF-8 with the exit statuses all hosts use.
class CHostStartup
{
public:
    // ExitSoftware: an output could not be written, or a plug-in ended the process.
    enum EExitStatus {
        ExitOk = 0,
        ExitRefused = 1,
        ExitFailed = 2,
        ExitNotSaved = 3,
        ExitSoftware = 70
    };

    // A standard stream that is closed is held open on the null device for reading, so that
    // no file the host opens becomes it and writes to it fail.
    CHostStartup(const QString &programName, int argc, char *argv[]);
    // A plug-in that ends the process (exit() or quick_exit()) while the host runs no longer
    // decides its exit status: from start() until this object is destroyed or finish() is
    // called, such an exit says so on stderr and ends the process with ExitSoftware.
    ~CHostStartup();
    Q_DISABLE_COPY(CHostStartup)

    // For a child that reports to its parent, which wants to see the status a plug-in exits with.
    static void allowPluginExit();

    // The arguments to build the application object from; they live as long as this object.
    int &getArgumentCount();
    char **getArguments();

    // Whether the arguments hold the option, before any parser has run: for choices that
    // come before the application object exists.
    bool hasOption(const QString &name) const;

    // --help, --plugin, --plugin-dir, --lang and --strict, beside the host's own options.
    static void addOptions(QCommandLineParser *parser);
    // Parses the application's arguments; --help prints the help and exits.
    static bool parse(QCommandLineParser *parser, QString *error);
    // Installs the --lang translations, which blocks read while they are built, then finds
    // the --plugin files and the --plugin-dir folders, or the default folder when neither is
    // given. A named file or folder that cannot be used is an error, and so is finding no
    // block plug-in at all; a library in a folder that is no block plug-in is reported as
    // skipped.
    bool start(const QCommandLineParser &parser, CPluginCatalog *catalog, QString *error);
    // A file name the command line gives, as the value of the option or as the positional
    // argument at index (empty when it gives none), made absolute against the folder the host
    // started in, which the constructor notes before any plug-in runs: a plug-in that changes
    // the current folder changes no file the user named.
    static QString getFileOption(const QCommandLineParser &parser, const QString &option);
    static QStringList getFileOptions(const QCommandLineParser &parser, const QString &option);
    static QString getFileArgument(const QCommandLineParser &parser, int index);
    // Loads every plug-in found; false with the first one that does not load.
    bool loadPlugins(const CPluginCatalog &catalog, QString *error) const;
    // Says on stderr, for each block type that more than one loaded plug-in offers, which file
    // is taken and which are left.
    void printTypeClashes(const CPluginCatalog &catalog) const;
    // The one plug-in found when blockType is empty, or the one offering blockType; null with
    // the block types found otherwise.
    CBlockPlugin *choosePlugin(const CPluginCatalog &catalog, const QString &blockType,
                               QString *error) const;

    // Applies the script as CEditScript::apply does, saying on stderr which edits made a new
    // property, or, with --strict, refusing the first of them. An exception that escapes the
    // block ends the host naming the plug-in of the block's class among those found by start().
    CEditScript::EResult applyScript(const CEditScript &script, CBlock *block, int *appliedCount,
                                     CHostReason *message) const;
    static EExitStatus getExitStatus(CEditScript::EResult result);
    // How the host says the host kit's reasons; in the host kit's English until it is set.
    using FWords = QString (*)(const CHostReason &reason);
    void setWords(FWords words);
    QString describe(const CHostReason &reason) const;
    // "<program>: <text>" and a line break on stderr.
    void printMessage(const QString &text) const;
    void printMessage(const CHostReason &reason) const;
    // Prints the message and returns ExitFailed.
    int fail(const QString &message) const;
    int fail(const CHostReason &reason) const;
    // Prints the message and returns ExitSoftware, for an output that could not be written.
    int failWrite(const QString &message) const;
    // Ends the process with the status the host decided, after flushing stdout (ExitSoftware
    // when that fails), without unloading the plug-ins: no plug-in code runs after this.
    [[noreturn]] void finish(int status) const;

private:
    // The --plugin files and the --plugin-dir folders, or the default folder; none when a
    // block plug-in was found and every file and folder named could be used.
    CHostReason findPlugins(const QCommandLineParser &parser, CPluginCatalog *catalog) const;

    QString m_programName;
    QVector<QByteArray> m_arguments;
    QVector<char *> m_pointers;
    int m_count;
    bool m_strict;
    const CPluginCatalog *m_catalog;
    FWords m_words;
};

#endif // CHOSTSTARTUP_H
