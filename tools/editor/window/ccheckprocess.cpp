/*
 * Ends the group by signalling the child's negated process id, which names the group because
 * setpgid(0, 0) ran in the child, then ends the child itself.
 */
#include "ccheckprocess.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

CCheckProcess::CCheckProcess(QObject *parent)
    : QProcess(parent)
{ }

void CCheckProcess::killAll()
{
#ifdef Q_OS_UNIX
    const qint64 id = processId();
    // Without the test for a positive id, an id of 0 would make kill() signal the editor's own
    // group.
    if (state() != NotRunning && id > 0)
        ::kill(-pid_t(id), SIGKILL);
#endif
    kill();
}

#ifdef Q_OS_UNIX
// Runs in the child between fork and exec.
void CCheckProcess::setupChildProcess()
{
    ::setpgid(0, 0);
}
#endif
