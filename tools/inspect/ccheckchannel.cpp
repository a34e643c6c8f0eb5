/*
 * Writes and reads the file through which a checking child reports to its parent. Each line
 * carries the whole verdict so far, so the last complete line is enough to know what was finished
 * and which step was under way. describe and readVerdict are a pair: a key renamed in one must be
 * renamed in the other. A writer calls open first and writes the done line last.
 */
#include "ccheckchannel.h"

#include "ccheckreport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace {

CRuleResult readResult(const QJsonObject &object)
{
    const QString status = object.value(QLatin1String("status")).toString();
    const QString detail = object.value(QLatin1String("detail")).toString();
    // Skipped is the fallback: a missing status, or one other than the three tested below, is read
    // as skipped.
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

CPluginVerdict readVerdict(const QJsonObject &object)
{
    CPluginVerdict verdict(object.value(QLatin1String("file")).toString());
    for (const QJsonValue &result : object.value(QLatin1String("rules")).toArray())
        verdict.addResult(readResult(result.toObject()));
    QVector<CEdit> sequence;
    for (const QJsonValue &text : object.value(QLatin1String("monkeySequence")).toArray()) {
        CEdit edit;
        QString error;
        // An entry that does not parse is left out, and the rest of the sequence is kept.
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
    object.insert(QStringLiteral("file"), verdict.getFileName());
    object.insert(QStringLiteral("blockType"), verdict.getBlockType());
    return object;
}

} // namespace

CCheckChannel::CCheckChannel(const QString &fileName)
    : m_file(fileName)
{ }

bool CCheckChannel::open(QString *error)
{
    // An earlier report under this name is discarded, so its lines cannot be taken for this
    // child's.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    *error = QStringLiteral("cannot open the report file %1: %2")
                     .arg(m_file.fileName(), m_file.errorString());
    return false;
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

bool CCheckChannel::writeLine(const QJsonObject &line, QString *error)
{
    // Compact JSON has no line breaks of its own and escapes those inside strings, so the line
    // feed added here is the only one.
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // flush hands the bytes to the system, so the line outlives a crash of this process.
    if (m_file.write(bytes) == bytes.size() && m_file.flush())
        return true;
    *error = QStringLiteral("cannot write the report file %1: %2")
                     .arg(m_file.fileName(), m_file.errorString());
    return false;
}

CCheckChannel::SReading CCheckChannel::read(const QString &fileName)
{
    SReading reading;
    QFile file(fileName);
    // Without a file the reading keeps its defaults: no rule, no activity and done false.
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    // A last line cut short by the child's end is no line.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // The lines before a broken one still count: three whole lines and half a fourth give the
        // content of the third.
        if (!line.endsWith('\n') || object.isEmpty())
            break;
        reading.verdict = readVerdict(object.value(QLatin1String("verdict")).toObject());
        // A done line has neither rule nor activity, so both become empty with it.
        reading.rule = object.value(QLatin1String("rule")).toString();
        reading.activity = object.value(QLatin1String("activity")).toString();
        reading.done = object.value(QLatin1String("done")).toBool();
    }
    return reading;
}
