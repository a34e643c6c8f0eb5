#ifndef CCHECKCHILD_H
#define CCHECKCHILD_H

#include "ccheckchannel.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// One child fbd-inspect --check that reports through a CCheckChannel, with a temporary folder
// of its own for the files it shares with this process. Its stderr is passed on, or dropped
// when the child is quiet. When the child has ended, or is still running after the time
// limit, everything it started is ended with it.
class CCheckChild
{
public:
    enum EEnd { EndExited, EndCrashed, EndHung, EndNotStarted };

    // arguments: options every child of this process takes, such as --lang.
    explicit CCheckChild(const QStringList &arguments);
    Q_DISABLE_COPY(CCheckChild)

    // The folder for files the child shares with this process, such as a journal.
    QString getFilePath(const QString &name) const;
    EEnd run(int timeoutMilliseconds, bool quiet, const QStringList &arguments);
    int getExitCode() const;
    // What the child said about the plug-in file this process named to it.
    CCheckChannel::SReading getReading(const QString &fileName) const;
    // "exited with status 0", "crashed with SIGABRT", "still running after 60 s".
    QString describeEnd(EEnd end, int timeoutMilliseconds) const;

private:
    QStringList m_arguments;
    QTemporaryDir m_dir;
    int m_exitCode;
    QByteArray m_secret;
    QByteArray m_output;
};

#endif // CCHECKCHILD_H
