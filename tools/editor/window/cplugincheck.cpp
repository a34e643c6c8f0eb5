/*
 * Runs the checker as a child process and turns its standard output into a JSON report. A
 * successful start() returns without waiting, and the outcome arrives through finish(), which
 * stores a report or an error and then emits signalFinished.
 */
#include "cplugincheck.h"

#include "ccheckprocess.h"

#include <cterminaltext.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QStandardPaths>

namespace {

// In milliseconds.
const int killWait = 5000;

} // namespace

CPluginCheck::CPluginCheck(QObject *parent)
    : QObject(parent)
    , m_process(new CCheckProcess(this))
    , m_canceled(false)
{
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &CPluginCheck::finish);
    // A process that fails to start never emits finished, so that case is taken here. Other errors
    // are left out because a crash, for one, emits finished as well and would be reported twice.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish();
    });
}

CPluginCheck::~CPluginCheck()
{
    // Disconnected first, so that the child's end cannot call finish() on an object being
    // destroyed.
    m_process->disconnect(this);
    m_process->killAll();
    m_process->waitForFinished(killWait);
}

QString CPluginCheck::getProgram()
{
    const QString beside = QStandardPaths::findExecutable(
            QStringLiteral("fbd-inspect"), {QCoreApplication::applicationDirPath()});
    if (!beside.isEmpty())
        return beside;
    return QFileInfo(QStringLiteral(FBD_BUILD_INSPECT_PATH)).isExecutable()
            ? QStringLiteral(FBD_BUILD_INSPECT_PATH)
            : QString();
}

bool CPluginCheck::start(const QString &pluginFile, QString *error)
{
    const QString program = getProgram();
    if (program.isEmpty()) {
        *error = tr("找不到 fbd-inspect：它应在 %1 中")
                         .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        return false;
    }
    // A launch that fails after this point is told by signalFinished and getError(), not by the
    // return value.
    m_process->start(program, {QStringLiteral("--check"), QStringLiteral("--json"),
                               QStringLiteral("--monkey"), QString::number(monkeyEdits),
                               QStringLiteral("--plugin"), pluginFile});
    return true;
}

void CPluginCheck::cancel()
{
    // Set before the kill, so that finish() does not take the missing report for an error.
    m_canceled = true;
    m_process->killAll();
}

void CPluginCheck::finish()
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(m_process->readAllStandardOutput(), &parsed);
    // Output that is no JSON object leaves this empty, which is the one test for failure: a child
    // that exits with a nonzero status but wrote a report still counts as having given one.
    m_report = document.object();
    if (m_report.isEmpty() && !m_canceled) {
        const QString said = CTerminalText::escape(
                QString::fromUtf8(m_process->readAllStandardError()).trimmed());
        m_error = m_process->error() == QProcess::FailedToStart
                ? tr("无法启动 %1：%2").arg(QDir::toNativeSeparators(m_process->program()),
                                          m_process->errorString())
                : tr("fbd-inspect 没有给出报告（退出状态 %1）：%2")
                          .arg(QString::number(m_process->exitCode()), said);
    }
    emit signalFinished();
}
