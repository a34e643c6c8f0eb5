#ifndef CCHECKPROCESS_H
#define CCHECKPROCESS_H

#include <QtCore/QProcess>

// A child process that can be ended with every process it started: fbd-inspect --check runs
// each plug-in in a child of its own, which a plug-in that hangs keeps running. On Unix the
// child leads a process group of its own, which kill() ends whole.
class CCheckProcess : public QProcess
{
public:
    explicit CCheckProcess(QObject *parent = nullptr);

    void killAll();

protected:
#ifdef Q_OS_UNIX
    void setupChildProcess() override;
#endif
};

#endif // CCHECKPROCESS_H
