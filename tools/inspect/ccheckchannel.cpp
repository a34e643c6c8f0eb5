/*
 * Carries a check's progress from a child process to its parent. The child calls open() once, then
 * writeStep() before each step and writeDone() at the end; both go through writeLine(), which adds
 * the secret. The parent makes that secret with makeSecret() and gives the collected bytes to
 * read(). Since each line holds the whole verdict so far, the latest genuine line replaces the
 * earlier ones, and a child that dies midway still leaves its last state.
 */
#include "ccheckchannel.h"

#include "ccheckreport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <cstdio>
#include <random>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Counted before hex encoding: the secret travels as 32 digits.
const int secretBytes = 16;

CRuleResult readResult(const QJsonObject &object)
{
    const QString status = object.value(QLatin1String("status")).toString();
    const QString detail = object.value(QLatin1String("detail")).toString();
    // The default covers "skipped" and also a missing or unknown status, so neither can count as
    // passed.
    CRuleResult result = CRuleResult::skipped(detail);
    if (status == QLatin1String("passed"))
        result = CRuleResult::passed(detail);
    else if (status == QLatin1String("failed"))
        result = CRuleResult::failed(detail);
    else if (status == QLatin1String("not applicable"))
        result = CRuleResult::notApplicable(detail);
    result.setRule(object.value(QLatin1String("rule")).toString());
    return result;
}

// The file is the parent's, whatever the line says.
CPluginVerdict readVerdict(const QJsonObject &object, const QString &fileName)
{
    CPluginVerdict verdict(fileName);
    for (const QJsonValue &result : object.value(QLatin1String("rules")).toArray())
        verdict.addResult(readResult(result.toObject()));
    QVector<CEdit> sequence;
    for (const QJsonValue &text : object.value(QLatin1String("monkeySequence")).toArray()) {
        CEdit edit;
        CHostReason error;
        // An edit that does not parse is left out, and the others keep their order.
        if (CEdit::parse(text.toString(), QString(), &edit, &error))
            sequence.append(edit);
    }
    verdict.setMonkeySequence(sequence);
    verdict.setBlockType(object.value(QLatin1String("blockType")).toString());
    return verdict;
}

QJsonObject describe(const CPluginVerdict &verdict)
{
    QJsonObject object = CCheckReport::describeVerdict(verdict);
    // isAbout() compares these two fields on the parent's side, so every line must have them.
    object.insert(QStringLiteral("file"), verdict.getFileName());
    object.insert(QStringLiteral("blockType"), verdict.getBlockType());
    return object;
}

// Whether a genuine line speaks of the file the parent named and of the type it named before.
bool isAbout(const QJsonObject &verdict, const QString &fileName, const QString &blockType)
{
    const QString type = verdict.value(QLatin1String("blockType")).toString();
    // An empty blockType means that no type has been named yet, so any is accepted; after that a
    // line must repeat the same type.
    return verdict.value(QLatin1String("file")).toString() == fileName
            && (blockType.isEmpty() || type == blockType);
}

// The channel moves off stdout, whose descriptor then writes to the null device.
int takeStandardOutput()
{
    // Text still buffered must go out before the switch, or it would end in the null device.
    std::fflush(stdout);
#ifdef Q_OS_WIN
    const int channel = _dup(1);
    const int null = _open("NUL", _O_WRONLY);
    // _dup2() returns 0 on success, while the POSIX dup2() below returns the new descriptor.
    if (channel < 0 || null < 0 || _dup2(null, 1) != 0)
        return -1;
    _close(null);
    // Binary mode keeps each '\n' from being written as "\r\n".
    _setmode(channel, _O_BINARY);
#else
    // The lower bound of 3 keeps the channel clear of the standard descriptors, and close-on-exec
    // keeps it out of programs that the process starts.
    const int channel = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (channel < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0)
        return -1;
    ::close(null);
#endif
    return channel;
}

QByteArray readSecret()
{
    // 35 bytes: 32 digits, up to two for the line ending and the terminating null.
    char line[2 * secretBytes + 3] = {};
    if (!std::fgets(line, sizeof line, stdin))
        return QByteArray();
    const QByteArray secret = QByteArray(line).trimmed();
    // A wrong length gives an empty array, which open() takes as failure.
    return secret.size() == 2 * secretBytes ? secret : QByteArray();
}

} // namespace

CCheckChannel::CCheckChannel() = default;

bool CCheckChannel::open(QString *error)
{
    const int channel = takeStandardOutput();
    // AutoCloseHandle makes m_file the owner of the descriptor.
    if (channel < 0 || !m_file.open(channel, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        *error = QStringLiteral("cannot take the channel to the parent process");
        return false;
    }
    m_secret = readSecret();
    if (m_secret.isEmpty()) {
        *error = QStringLiteral("cannot read the secret of the parent process");
        return false;
    }
    return true;
}

bool CCheckChannel::writeStep(const CPluginVerdict &verdict, const QString &rule,
                              const QString &activity, QString *error)
{
    return writeLine(QJsonObject{{QStringLiteral("verdict"), describe(verdict)},
                                 {QStringLiteral("rule"), rule},
                                 {QStringLiteral("activity"), activity}},
                     error);
}

bool CCheckChannel::writeDone(const CPluginVerdict &verdict, QString *error)
{
    return writeLine(QJsonObject{{QStringLiteral("verdict"), describe(verdict)},
                                 {QStringLiteral("done"), true}},
                     error);
}

bool CCheckChannel::writeLine(QJsonObject line, QString *error)
{
    line.insert(QStringLiteral("secret"), QString::fromLatin1(m_secret));
    // JSON escapes line breaks within strings and the compact form adds none, so the one appended
    // here is the only one, as read() needs to split the lines.
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // Without the flush a line could stay in the buffer and be lost if the next step crashes.
    if (m_file.write(bytes) == bytes.size() && m_file.flush())
        return true;
    *error = QStringLiteral("cannot write to the parent process: %1").arg(m_file.errorString());
    return false;
}

QByteArray CCheckChannel::makeSecret()
{
    std::random_device random;
    QByteArray bytes;
    for (int i = 0; i < secretBytes; ++i)
        bytes.append(char(random() & 0xff));
    // Hex leaves no line break or null byte that would cut the line short for readSecret().
    return bytes.toHex();
}

CCheckChannel::SReading CCheckChannel::read(const QByteArray &lines, const QByteArray &secret,
                                            const QString &fileName)
{
    SReading reading;
    // Stands when no whole line arrived; it names no block type yet, so the first genuine line may
    // name any.
    reading.verdict = CPluginVerdict(fileName);
    const QList<QByteArray> split = lines.split('\n');
    // The last piece follows the last line break: a line cut short by the child's end, if any.
    for (int i = 0; i + 1 < split.size(); ++i) {
        // A line that is not a JSON object gives an empty one, which lacks the secret and so ends
        // the reading below.
        const QJsonObject object = QJsonDocument::fromJson(split.at(i)).object();
        const QJsonObject verdict = object.value(QLatin1String("verdict")).toObject();
        if (object.value(QLatin1String("secret")).toString().toLatin1() != secret) {
            reading.forgery = QStringLiteral("wrote to the check's channel without its secret");
            // What earlier lines said is kept, but nothing after this line is read.
            break;
        }
        if (!isAbout(verdict, fileName, reading.verdict.getBlockType())) {
            reading.forgery = QStringLiteral("reported on another plug-in");
            break;
        }
        reading.verdict = readVerdict(verdict, fileName);
        reading.done = object.value(QLatin1String("done")).toBool();
        // The last line names no step, so rule and activity keep those of the step before it.
        if (reading.done)
            continue;
        reading.rule = object.value(QLatin1String("rule")).toString();
        reading.activity = object.value(QLatin1String("activity")).toString();
    }
    return reading;
}
