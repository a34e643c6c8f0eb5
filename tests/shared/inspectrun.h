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

// Runs the built fbd-inspect; exit status -1 when it did not end by itself within two minutes
// or ended abnormally, with the reason, the code it ended with and whatever it printed on its
// error output in err.
inline CInspectResult runInspect(const QStringList &arguments)
{
    QProcess process;
    // Under Wine, with the suites starting programs side by side, the system now and then
    // refuses to start one ("Process failed to start: Internal error"). The program never ran,
    // so it is started again; anything it does once running counts as it is.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Text mode reads the platform's line ends as '\n'.
        process.start(QStringLiteral(FBD_INSPECT_PATH), arguments,
                      QIODevice::ReadWrite | QIODevice::Text);
        if (process.waitForStarted() || process.error() != QProcess::FailedToStart)
            break;
    }
    const bool finished = process.waitForFinished(120000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        return {-1, out,
                QStringLiteral("%1 (code 0x%2): %3")
                        .arg(process.errorString())
                        .arg(uint(process.exitCode()), 0, 16)
                        .arg(err)};
    }
    return {process.exitCode(), out, err};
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
