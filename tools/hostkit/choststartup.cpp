/*
 * Prepares the process for running plug-ins, then finds, loads and chooses them and prints the
 * host's messages. The constructor comes before the application object, which takes its arguments
 * from getArgumentCount() and getArguments(); parse() follows, then start(), which arms the exit
 * guard and fills the catalog. The exit and terminate handlers are plain functions without
 * parameters, so what they need is kept in variables of the file. finish() ends the process at
 * once, so that no exit handler or static destructor runs after it.
 */
#include "choststartup.h"

#include "cblockplugin.h"
#include "cblocktranslations.h"
#include "chostpaths.h"
#include "cpluginactivity.h"
#include "cplugincatalog.h"
#include "cterminaltext.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTextCodec>
#include <QtCore/QTextStream>

#include <cblock.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The first argument that the locale's encoding cannot hold, as it was given.
QByteArray invalidArgument;

// The current folder when the host started. File names from the command line are resolved against
// it, even if the current folder has changed since.
QString startFolder;

// An empty name stays empty, as it stands for an option or argument not given; resolved, it would
// name the start folder.
QString makeAbsolute(const QString &fileName)
{
    return fileName.isEmpty() ? fileName : QDir(startFolder).absoluteFilePath(fileName);
}

// Set while an exit() does not come from the host; the handler runs inside exit().
QByteArray exitGuardMessage;
// Set by start(); cleared by allowPluginExit() and by the destructor.
bool exitGuardArmed = false;

// Ends the process at once. On Windows ExitProcess, which _Exit calls, would still run the
// static destructors of every DLL, the plug-ins' among them.
[[noreturn]] void endProcess(int status)
{
#ifdef Q_OS_WIN
    TerminateProcess(GetCurrentProcess(), UINT(status));
#endif
    // _Exit need not write out buffered output, so the callers flush their streams first.
    std::_Exit(status);
}

// While armed, an exit() is taken for a plug-in's: the status it was given is dropped for
// ExitSoftware. Otherwise the handler returns and the exit goes on as usual. The message is built
// beforehand, so that nothing is left to do here but write it.
void guardExit()
{
    if (!exitGuardArmed)
        return;
    std::fputs(exitGuardMessage.constData(), stderr);
    std::fflush(stderr);
    endProcess(CHostStartup::ExitSoftware);
}

// Set before endOnException() is installed, which begins its message with it.
QString hostName;

// An exception that escapes a plug-in's code ends the host with the host's own message.
[[noreturn]] void endOnException()
{
    QString exception = QStringLiteral("an exception");
    try {
        // terminate() is also called with no exception in flight, and then the pointer is null and
        // the general words stay. Throwing it again is the way to learn its type: a std::exception
        // adds its what(), anything else keeps the general words.
        if (const std::exception_ptr escaped = std::current_exception())
            std::rethrow_exception(escaped);
    } catch (const std::exception &escaped) {
        exception = QStringLiteral("an exception (%1)").arg(QString::fromLocal8Bit(escaped.what()));
    } catch (...) { }
    // All four values go into one arg() call, which replaces the places in one pass; a "%3" in the
    // exception's text is thus left alone.
    const QString message = QStringLiteral("%1: %2 escaped %3; exit status %4\n")
                                    .arg(hostName, CTerminalText::escape(exception),
                                         CTerminalText::escape(CPluginActivity::describe()),
                                         QString::number(int(CHostStartup::ExitSoftware)));
    std::fputs(message.toUtf8().constData(), stderr);
    std::fflush(stderr);
    endProcess(CHostStartup::ExitSoftware);
}

// A host may be started with a standard stream closed. The next file opened would then get that
// number, and messages meant for stderr, say, would go into it. Each closed number is therefore
// taken by /dev/null.
void reserveStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            // Opened for reading only, so that a write to a closed stdout still fails and can be
            // reported by finish(), rather than vanish.
            const int null = open("/dev/null", O_RDONLY);
            // open() gives the lowest free number, which is normally fd itself, and then it must
            // stay open. Only a descriptor with another number is copied to fd and closed.
            if (null >= 0 && null != fd) {
                dup2(null, fd);
                close(null);
            }
        }
    }
#endif
}

// Options of the hosts that Qt's GUI application object takes for itself, with a value,
// spelt with one dash or two; it drops them from the arguments.
const char *const qtValueOptions[] = {"plugin"};

// Returns the option's name without its dashes, or a null array. The whole argument must match, so
// "--plugin=X" and "--plugin-dir" are not taken.
QByteArray findQtValueOption(const QByteArray &argument)
{
    for (const char *name : qtValueOptions) {
        if (argument == QByteArray("-") + name || argument == QByteArray("--") + name)
            return name;
    }
    return QByteArray();
}

// The file of the plug-in whose class the block is of, told without running the plug-in's code.
QString findFileOf(const CPluginCatalog *catalog, const CBlock *block)
{
    for (const CBlockPlugin *plugin : catalog ? catalog->getPlugins() : QVector<CBlockPlugin *>()) {
        // A plug-in not yet loaded has no object and is passed over. Blocks of one class share one
        // meta-object, so comparing the addresses is enough.
        const CBlock *pluginObject = plugin->getPluginObject();
        if (pluginObject && pluginObject->metaObject() == block->metaObject())
            return plugin->getFileName();
    }
    return QString();
}

} // namespace

CHostStartup::CHostStartup(const QString &programName, int argc, char *argv[])
    : m_programName(programName)
    , m_strict(false)
    , m_catalog(nullptr)
    , m_words(nullptr)
{
    // Comes first, before anything else here can open a file and be given the number of a closed
    // stream.
    reserveStandardStreams();
    startFolder = QDir::currentPath();
#ifndef Q_OS_WIN
    // Decoded, such an argument would name another file, or none.
    for (int i = 1; i < argc && invalidArgument.isNull(); ++i) {
        // Bytes the encoding cannot decode are replaced in the QString and do not come back the
        // same, which is how they are noticed. Only the first such argument is kept; parse()
        // reports it.
        if (QString::fromLocal8Bit(argv[i]).toLocal8Bit() != argv[i])
            invalidArgument = argv[i];
    }
#endif
    exitGuardMessage = (programName
                        + QStringLiteral(": a plug-in ended the process; exit status %1\n")
                                  .arg(int(ExitSoftware)))
                               .toUtf8();
    // Objects of static storage built before this call are destroyed only after the handler has
    // run, so it can still read the message.
    std::atexit(guardExit);
    hostName = programName;
    std::set_terminate(endOnException);
#ifndef Q_OS_WIN
    // MinGW's C runtime has no quick_exit.
    std::at_quick_exit(guardExit);
#endif
    bool joined = false;
    // "host --plugin a.so x" becomes "host", "--plugin=a.so" and "x", three arguments instead of
    // four.
    for (int i = 0; i < argc; ++i) {
        const QByteArray name = findQtValueOption(argv[i]);
        // Joined with its value, "--plugin=X" passes the application object untouched; the
        // host's parser then refuses an empty value.
        if (!name.isEmpty()) {
            // Taking the value moves i past it, so that it is not added again. With nothing after
            // the option the result is "--plugin=".
            m_arguments.append("--" + name + '=' + (i + 1 < argc ? argv[++i] : ""));
            joined = true;
        } else {
            m_arguments.append(argv[i]);
        }
    }
    // On Windows the application reads the arguments again from the wide command line, and
    // so keeps any text the local code page cannot hold, but only while argv is unchanged.
    for (int i = 0; i < m_arguments.size(); ++i)
        m_pointers.append(joined ? m_arguments[i].data() : argv[i]);
    // Counted before the closing null is added, which stands past the count as in any argv. The
    // pointers lead into m_arguments once something was joined, so that list must not change from
    // here on.
    m_count = m_pointers.size();
    m_pointers.append(nullptr);
}

// The exit() that follows a normal return from main is the host's own and must not meet an armed
// guard.
CHostStartup::~CHostStartup()
{
    exitGuardArmed = false;
}

// From here on an exit() called by a plug-in ends the process with the plug-in's status, unless
// start() arms the guard again.
void CHostStartup::allowPluginExit()
{
    exitGuardArmed = false;
}

// A reference, because Qt's application object takes the count by reference and goes on using it.
// This object must therefore outlive the application object.
int &CHostStartup::getArgumentCount()
{
    return m_count;
}

char **CHostStartup::getArguments()
{
    return m_pointers.data();
}

// Reads the arguments directly, so it works before there is an application object or a parser.
// "--name" and "--name=value" match; "--names" and the one-dash "-name" do not.
bool CHostStartup::hasOption(const QString &name) const
{
    const QByteArray option = "--" + name.toUtf8();
    for (const QByteArray &argument : m_arguments) {
        if (argument == option || argument.startsWith(option + '='))
            return true;
    }
    return false;
}

void CHostStartup::addOptions(QCommandLineParser *parser)
{
    parser->addHelpOption();
    const QString pluginDirHelp
            = QStringLiteral("A folder of plug-ins, repeatable (default: %1).")
                      .arg(QDir::toNativeSeparators(CHostPaths::getPluginDirectory()));
    parser->addOptions(
            {{QStringLiteral("plugin"), QStringLiteral("A plug-in file, repeatable."),
              QStringLiteral("file")},
             {QStringLiteral("plugin-dir"), pluginDirHelp, QStringLiteral("dir")},
             {QStringLiteral("lang"),
              QStringLiteral("Install the blocks' translations into this language, such as en; "
                             "zh is the language they are written in."),
              QStringLiteral("language")},
             {QStringLiteral("strict"),
              QStringLiteral("Refuse an edit of a name that is not a property of the block "
                             "instead of writing it as a new text property.")}});
}

// Belongs before start(): showHelp() ends the process through exit(), which an armed guard would
// take for a plug-in's.
bool CHostStartup::parse(QCommandLineParser *parser, QString *error)
{
    if (!invalidArgument.isNull()) {
        *error = QStringLiteral("\"%1\" is not valid in the locale's encoding (%2)")
                         .arg(CTerminalText::escapeBytes(invalidArgument),
                              QString::fromLatin1(QTextCodec::codecForLocale()->name()));
        return false;
    }
    // The parser's process() would print an error and exit by itself; parse() leaves the message
    // to the host.
    if (!parser->parse(QCoreApplication::arguments())) {
        *error = parser->errorText();
        return false;
    }
    // An empty value, as in "--plugin-dir=" or a "--plugin" that ends the line, would stand
    // for a default or the current folder.
    for (const QString &name : parser->optionNames()) {
        // QString() equals any empty string, so the "--plugin=" made by the constructor is caught
        // here. An option such as --lang that was not given has no values and passes.
        if (parser->values(name).contains(QString())) {
            *error = QStringLiteral("--%1 needs a value").arg(name);
            return false;
        }
    }
    // Qt 5.9 has no --help-all of its own; later versions add it with addHelpOption.
    if (parser->isSet(QStringLiteral("help"))
        || parser->optionNames().contains(QLatin1String("help-all")))
        parser->showHelp(ExitOk);
    return true;
}

bool CHostStartup::start(const QCommandLineParser &parser, CPluginCatalog *catalog, QString *error)
{
    // Kept for applyScript(). The catalog is not owned and must last as long as edits are applied.
    m_strict = parser.isSet(QStringLiteral("strict"));
    m_catalog = catalog;
    // Translations and plug-ins are the first code of others that a host runs.
    exitGuardArmed = true;
    const QString language = parser.value(QStringLiteral("lang"));
    if (!language.isEmpty() && !CBlockTranslations::isSourceLanguage(language)
        && !CBlockTranslations::install(CHostPaths::getTranslationDirectory(), language, error))
        return false;
    // *error is set on success too, from a reason of none, so a function given to setWords() must
    // cope with ReasonNone.
    const CHostReason refusal = findPlugins(parser, catalog);
    *error = describe(refusal);
    return refusal.isNone();
}

CHostReason CHostStartup::findPlugins(const QCommandLineParser &parser,
                                      CPluginCatalog *catalog) const
{
    const QStringList files = parser.values(QStringLiteral("plugin"));
    QStringList directories = parser.values(QStringLiteral("plugin-dir"));
    // The default folder counts only when neither option is given: with "--plugin a.so" alone, no
    // folder is searched.
    if (files.isEmpty() && directories.isEmpty())
        directories.append(CHostPaths::getPluginDirectory());
    CHostReason refusal;
    for (const QString &file : files) {
        // A file named by the user must be usable, so its refusal ends the search. Files refused
        // within a folder are only reported as skipped, further down.
        if (!catalog->addFile(file, &refusal))
            return refusal;
    }
    for (const QString &directory : directories) {
        QVector<CHostReason> refusals;
        if (!catalog->addDirectory(directory, &refusals, &refusal))
            return refusal;
        for (const CHostReason &skipped : refusals)
            printMessage(CHostReason(CHostReason::ReasonSkipped).withCause(skipped));
    }
    // Reading a folder succeeds even when nothing in it is a block plug-in, so an empty catalog is
    // a case of its own.
    if (catalog->getPlugins().isEmpty())
        return CHostReason(CHostReason::ReasonNoPlugin, {directories.join(QLatin1String(", "))});
    return CHostReason();
}

QString CHostStartup::getFileOption(const QCommandLineParser &parser, const QString &option)
{
    return makeAbsolute(parser.value(option));
}

QStringList CHostStartup::getFileOptions(const QCommandLineParser &parser, const QString &option)
{
    QStringList fileNames;
    for (const QString &value : parser.values(option))
        fileNames.append(makeAbsolute(value));
    return fileNames;
}

QString CHostStartup::getFileArgument(const QCommandLineParser &parser, int index)
{
    // value() gives an empty string for an index past the end, so a missing argument comes back
    // empty.
    return makeAbsolute(parser.positionalArguments().value(index));
}

bool CHostStartup::loadPlugins(const CPluginCatalog &catalog, QString *error) const
{
    CHostReason reason;
    for (CBlockPlugin *plugin : catalog.getPlugins()) {
        // Stops at the first failure; the plug-ins loaded before it stay loaded.
        if (!plugin->load(&reason)) {
            *error = describe(reason);
            return false;
        }
    }
    return true;
}

void CHostStartup::printTypeClashes(const CPluginCatalog &catalog) const
{
    for (const CHostReason &clash : catalog.getTypeClashes())
        printMessage(CHostReason(CHostReason::ReasonNote).withCause(clash));
}

CEditScript::EResult CHostStartup::applyScript(const CEditScript &script, CBlock *block,
                                               int *appliedCount, CHostReason *message) const
{
    // A named object, so that it lasts while the block's code runs; endOnException() asks
    // CPluginActivity what was going on.
    const CPluginActivity activity(findFileOf(m_catalog, block),
                                   QStringLiteral("applying the edits"));
    QVector<CHostReason> notes;
    const CEditScript::EResult result
            = script.apply(block, appliedCount, message, &notes, m_strict);
    // Printed whatever the result, since edits made before a refusal stay in the block.
    for (const CHostReason &note : notes)
        printMessage(CHostReason(CHostReason::ReasonNote).withCause(note));
    return result;
}

CBlockPlugin *CHostStartup::choosePlugin(const CPluginCatalog &catalog, const QString &blockType,
                                         QString *error) const
{
    const QVector<CBlockPlugin *> plugins = catalog.getPlugins();
    // With one plug-in and no type asked for there is nothing to choose, and it is returned
    // without being loaded here. In the other cases all are loaded first, as a block type is known
    // only from the plug-in object.
    if (blockType.isEmpty() && plugins.size() == 1)
        return plugins.first();
    if (!loadPlugins(catalog, error))
        return nullptr;
    if (CBlockPlugin *plugin = catalog.findPlugin(blockType))
        return plugin;
    QStringList offered;
    for (CBlockPlugin *plugin : plugins) {
        // Reached only after loadPlugins() succeeded, so the plug-in objects are there to be
        // asked.
        offered.append(
                QStringLiteral("%1 (%2)").arg(plugin->getPluginObject()->getBlockType(),
                                              QDir::toNativeSeparators(plugin->getFileName())));
    }
    const QString list = offered.join(QLatin1String(", "));
    *error = describe(blockType.isEmpty()
                              ? CHostReason(CHostReason::ReasonChoosePlugin,
                                            {QString::number(plugins.size()), list})
                              : CHostReason(CHostReason::ReasonNoPluginOffers, {blockType, list}));
    return nullptr;
}

CHostStartup::EExitStatus CHostStartup::getExitStatus(CEditScript::EResult result)
{
    switch (result) {
    case CEditScript::ResultApplied:
        return ExitOk;
    case CEditScript::ResultRefused:
        return ExitRefused;
    case CEditScript::ResultInvalid:
        // Leaves for the return at the end, which also serves a value outside the enumeration.
        // Without a default label, compilers can warn when a new result is not handled.
        break;
    }
    return ExitFailed;
}

void CHostStartup::setWords(FWords words)
{
    m_words = words;
}

QString CHostStartup::describe(const CHostReason &reason) const
{
    // Without a function from setWords(), the host kit's English is used.
    return m_words ? m_words(reason) : reason.describe();
}

void CHostStartup::printMessage(const CHostReason &reason) const
{
    printMessage(describe(reason));
}

void CHostStartup::printMessage(const QString &text) const
{
    // The stream is local, so its text is written out when the method returns and keeps its place
    // among messages written to stderr by other means.
    QTextStream out(stderr);
    out.setCodec("UTF-8");
    out << m_programName << QLatin1String(": ") << CTerminalText::escape(text) << '\n';
}

int CHostStartup::fail(const QString &message) const
{
    printMessage(message);
    return ExitFailed;
}

int CHostStartup::fail(const CHostReason &reason) const
{
    return fail(describe(reason));
}

// Differs from fail() in its status: output that could not be written gives ExitSoftware, not
// ExitFailed.
int CHostStartup::failWrite(const QString &message) const
{
    printMessage(message);
    return ExitSoftware;
}

void CHostStartup::finish(int status) const
{
    // Cleared so that the words below come from this flush, not from an earlier failure.
    errno = 0;
    // Output is buffered, so a full disk may show only now. The failure replaces the status passed
    // in: even finish(ExitOk) then ends with ExitSoftware.
    if (std::fflush(stdout) != 0)
        status = failWrite(QStringLiteral("cannot write to standard output: %1")
                                   .arg(QString::fromLocal8Bit(std::strerror(errno))));
    std::fflush(stderr);
    endProcess(status);
}
