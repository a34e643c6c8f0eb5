#ifndef INSPECTRUN_H
#define INSPECTRUN_H

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

// What a run of the built fbd-inspect printed, and its exit status.
struct CInspectResult
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the built fbd-inspect; exit status -1, with the reason in err, when it did not end by
// itself within two minutes.
inline CInspectResult runInspect(const QStringList &arguments)
{
    QProcess process;
    // Text mode reads the platform's line ends as '\n'.
    process.start(QStringLiteral(FBD_INSPECT_PATH), arguments,
                  QIODevice::ReadWrite | QIODevice::Text);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString(), process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The JSON report of a run with --json; a warning with the run's exit status and messages
// when it printed none.
inline QJsonObject readJsonReport(const CInspectResult &result)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("exit %d, %s: %s", result.exitCode, qPrintable(error.errorString()),
                 qPrintable(result.err));
    return document.object();
}

#endif // INSPECTRUN_H
