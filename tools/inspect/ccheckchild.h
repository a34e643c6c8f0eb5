#ifndef CCHECKCHILD_H
#define CCHECKCHILD_H

#include "ccheckchannel.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// One child fbd-inspect --check that reports through a CCheckChannel in a temporary folder of
// its own. The child's stdout, which a plug-in may write to, is dropped; its stderr is passed
// on, or dropped when the child is quiet. A child still running after the time limit is ended.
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
    CCheckChannel::SReading getReading() const;
    // "exited with status 0", "crashed with SIGABRT", "still running after 60 s".
    QString describeEnd(EEnd end, int timeoutMilliseconds) const;

private:
    QStringList m_arguments;
    QTemporaryDir m_dir;
    int m_exitCode;
};

#endif // CCHECKCHILD_H
