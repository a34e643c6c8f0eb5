/*
 * Runs this same program again as a checking child, gives it a secret line on its standard input,
 * and keeps all it writes to standard output. run() has to come first: it fills the output and the
 * exit code that getReading(), getExitCode() and describeEnd() draw on. A later run() replaces the
 * output, but changes the exit code only when the child ended within its time.
 */
#include "ccheckchild.h"

#include "cchildprocess.h"

#include <QtCore/QCoreApplication>

#include <csignal>

namespace {

QString signalName(int number)
{
#ifdef Q_OS_UNIX
    static const struct
    {
        int number;
        const char *name;
    } names[] = {{SIGABRT, "SIGABRT"}, {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},
                 {SIGFPE, "SIGFPE"},   {SIGILL, "SIGILL"},   {SIGKILL, "SIGKILL"},
                 {SIGTERM, "SIGTERM"}, {SIGTRAP, "SIGTRAP"}, {SIGPIPE, "SIGPIPE"}};
    for (const auto &name : names) {
        if (name.number == number)
            return QLatin1String(name.name);
    }
    return QStringLiteral("signal %1").arg(number);
#else
    // Padded to eight hexadecimal digits, so -1073741819 reads as "code 0xc0000005".
    return QStringLiteral("code 0x%1").arg(uint(number), 8, 16, QLatin1Char('0'));
#endif
}

} // namespace

CCheckChild::CCheckChild(const QStringList &arguments)
    : m_arguments(arguments)
    , m_exitCode(-1)
    , m_secret(CCheckChannel::makeSecret())
{ }

QString CCheckChild::getFilePath(const QString &name) const
{
    return m_dir.filePath(name);
}

CCheckChild::EEnd CCheckChild::run(int timeoutMilliseconds, bool quiet,
                                   const QStringList &arguments)
{
    if (!m_dir.isValid())
        return EndNotStarted;
    CChildProcess process;
    if (quiet)
        process.setStandardErrorFile(QProcess::nullDevice());
    else
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!process.startTree(QCoreApplication::applicationFilePath(),
                           QStringList{QStringLiteral("--check"), QStringLiteral("--check-child")}
                                   + m_arguments + arguments))
        return EndNotStarted;
    // The secret goes through standard input, so it is not among the child's arguments. Closing
    // the channel gives the child an end of input after that one line.
    process.write(m_secret + '\n');
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(timeoutMilliseconds);
    // Needed after a normal end too, as processes the child started may still run. After a timeout
    // it also waits for the child's end, so the read below gets everything that was written.
    process.killTree();
    m_output = process.readAllStandardOutput();
    if (!finished)
        return EndHung;
    // Not reached by a hung child, whose status would only tell of the kill above.
    m_exitCode = process.exitCode();
    return process.exitStatus() == QProcess::NormalExit ? EndExited : EndCrashed;
}

int CCheckChild::getExitCode() const
{
    return m_exitCode;
}

CCheckChannel::SReading CCheckChild::getReading(const QString &fileName) const
{
    return CCheckChannel::read(m_output, m_secret, fileName);
}

QString CCheckChild::describeEnd(EEnd end, int timeoutMilliseconds) const
{
    switch (end) {
    case EndExited:
        return QStringLiteral("exited with status %1").arg(m_exitCode);
    case EndCrashed:
        return QStringLiteral("crashed with %1").arg(signalName(m_exitCode));
    case EndHung:
        // Rounds up to whole seconds: 60000 ms gives 60, and 1500 ms gives 2.
        return QStringLiteral("still running after %1 s").arg((timeoutMilliseconds + 999) / 1000);
    case EndNotStarted:
        break;
    }
    return QStringLiteral("could not be started");
}
