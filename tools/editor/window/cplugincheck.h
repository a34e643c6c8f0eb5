#ifndef CPLUGINCHECK_H
#define CPLUGINCHECK_H

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>

class CCheckProcess;

// The conformance check of one plug-in file, run as fbd-inspect --check runs it, by that very
// program in a child process: fbd-inspect beside this program, or else the one this build made.
// Its JSON report on stdout is the result; a child that gives none is an error.
class CPluginCheck : public QObject
{
    Q_OBJECT

public:
    explicit CPluginCheck(QObject *parent = nullptr);
    // A check still running ends with all it started.
    ~CPluginCheck() override;

    // Empty when there is none.
    static QString getProgram();
    // False with *error when the program cannot be found.
    bool start(const QString &pluginFile, QString *error);
    // Ends the child and every process it started.
    void cancel();
    bool isCanceled() const { return m_canceled; }
    // Once finished: the report, or, when it is empty, why there is none.
    QJsonObject getReport() const { return m_report; }
    QString getError() const { return m_error; }

    // Edits of the monkey, which takes a fraction of a second for a block of a few ports.
    static const int monkeyEdits = 1000;

Q_SIGNALS:
    void signalFinished();

private:
    void finish();

    CCheckProcess *m_process;
    bool m_canceled;
    QJsonObject m_report;
    QString m_error;
};

#endif // CPLUGINCHECK_H
