#ifndef CCHILDPROCESS_H
#define CCHILDPROCESS_H

#include <QtCore/QProcess>

// A child of fbd-inspect --check that takes every process it starts with it. On Linux the
// child dies with this process (PR_SET_PDEATHSIG); started by the check's first process it
// leads a process group of its own (on Windows: a job object), which killTree() kills whole,
// and which an interrupt of this process (SIGINT, SIGTERM, SIGHUP) kills too. Started by a
// child, it stays in that child's group, so that killing the child's group takes it as well.
class CChildProcess : public QProcess
{
public:
    CChildProcess();
    ~CChildProcess() override;
    Q_DISABLE_COPY(CChildProcess)

    // For a child of the check, whose own children stay in its group.
    static void setNested();

    bool startTree(const QString &program, const QStringList &arguments);
    // Ends the child and everything it started that is still in its group.
    void killTree();

protected:
#ifdef Q_OS_UNIX
    void setupChildProcess() override;
#endif

private:
    bool m_ownGroup;
    qint64 m_parentId;
    // Kept past the child's end: its group may outlive it.
    qint64 m_processId;
#ifdef Q_OS_WIN
    void *m_job;
#endif
};

#endif // CCHILDPROCESS_H
