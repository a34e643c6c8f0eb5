#include "cchildprocess.h"

#include <QtCore/QCoreApplication>

#include <csignal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

bool nested = false;

#ifdef Q_OS_UNIX
// The group of the one child the check's first process runs at a time, for the handler.
volatile sig_atomic_t liveGroup = 0;
const int interrupts[] = {SIGINT, SIGTERM, SIGHUP};

void killLiveGroup(int number)
{
    if (liveGroup > 0)
        kill(-pid_t(liveGroup), SIGKILL);
    signal(number, SIG_DFL);
    raise(number);
}

void watchInterrupts()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    for (int number : interrupts) {
        struct sigaction action = {};
        action.sa_handler = killLiveGroup;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, nullptr);
    }
}
#endif

#ifdef Q_OS_WIN
// Kill on close: the job's processes end with the last handle to it, this process's.
HANDLE createJob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job
        && !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits,
                                    sizeof limits)) {
        CloseHandle(job);
        job = nullptr;
    }
    return job;
}
#endif

} // namespace

CChildProcess::CChildProcess()
    : m_ownGroup(!nested)
    , m_parentId(QCoreApplication::applicationPid())
    , m_processId(0)
#ifdef Q_OS_WIN
    , m_job(nullptr)
#endif
{ }

CChildProcess::~CChildProcess()
{
    killTree();
#ifdef Q_OS_WIN
    if (m_job)
        CloseHandle(m_job);
#endif
}

void CChildProcess::setNested()
{
    nested = true;
}

bool CChildProcess::startTree(const QString &program, const QStringList &arguments)
{
#ifdef Q_OS_UNIX
    if (m_ownGroup)
        watchInterrupts();
#endif
#ifdef Q_OS_WIN
    // Suspended until it is in the job, so that nothing it starts escapes it.
    PROCESS_INFORMATION *started = nullptr;
    setCreateProcessArgumentsModifier([&started](CreateProcessArguments *arguments) {
        arguments->flags |= CREATE_SUSPENDED;
        started = arguments->processInformation;
    });
#endif
    // Under Wine, with programs starting side by side, the system now and then refuses to start
    // one ("Internal error"): it never ran, so it is started again.
    for (int attempt = 1;; ++attempt) {
        start(program, arguments);
        if (waitForStarted(-1))
            break;
        if (error() != QProcess::FailedToStart || attempt == 3)
            return false;
    }
    m_processId = processId();
#ifdef Q_OS_UNIX
    if (m_ownGroup)
        liveGroup = sig_atomic_t(m_processId);
#endif
#ifdef Q_OS_WIN
    m_job = createJob();
    if (m_job)
        AssignProcessToJobObject(m_job, started->hProcess);
    ResumeThread(started->hThread);
#endif
    return true;
}

void CChildProcess::killTree()
{
#ifdef Q_OS_UNIX
    if (m_ownGroup && m_processId > 0) {
        // The group outlives its leader while anything it started runs.
        ::kill(-pid_t(m_processId), SIGKILL);
        liveGroup = 0;
    }
#endif
#ifdef Q_OS_WIN
    if (m_job)
        TerminateJobObject(m_job, 1);
#endif
    if (state() != NotRunning) {
        kill();
        waitForFinished(-1);
    }
}

#ifdef Q_OS_UNIX
// Runs in the child between fork and exec.
void CChildProcess::setupChildProcess()
{
    if (m_ownGroup)
        setpgid(0, 0);
#ifdef Q_OS_LINUX
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != pid_t(m_parentId))
        _exit(127);
#endif
}
#endif
