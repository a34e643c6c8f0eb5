/*
 * Turns the verdicts of a check into one JSON object. describeVerdict() makes the entry of a
 * single plug-in, and toJson() gathers the entries in the order given and adds the overall result.
 * CTextReport::renderCheck() looks the plug-ins' values up by key name, so a key renamed here must
 * be renamed there too.
 */
#include "ccheckreport.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>

QJsonObject CCheckReport::describeVerdict(const CPluginVerdict &verdict)
{
    QJsonArray rules;
    for (const CRuleResult &result : verdict.getResults()) {
        rules.append(QJsonObject{{QStringLiteral("rule"), result.getRule()},
                                 {QStringLiteral("status"), result.getStatusName()},
                                 {QStringLiteral("detail"), result.getDetail()}});
    }
    QJsonObject description{
            {QStringLiteral("file"), QDir::toNativeSeparators(verdict.getFileName())},
            {QStringLiteral("passed"), verdict.isPassed()},
            {QStringLiteral("rules"), rules}};
    QJsonArray sequence;
    for (const CEdit &edit : verdict.getMonkeySequence())
        sequence.append(edit.describe());
    // Without edits the key is left out rather than given an empty array.
    if (!sequence.isEmpty())
        description.insert(QStringLiteral("monkeySequence"), sequence);
    return description;
}

QJsonObject CCheckReport::toJson(const QVector<CPluginVerdict> &verdicts, int editCount,
                                 quint32 seed)
{
    QJsonArray plugins;
    // No verdicts at all count as passed.
    bool passed = true;
    for (const CPluginVerdict &verdict : verdicts) {
        plugins.append(describeVerdict(verdict));
        passed = passed && verdict.isPassed();
    }
    // qint64 holds every quint32: a seed of 4000000000 would turn negative as an int.
    return QJsonObject{{QStringLiteral("monkeyEdits"), editCount},
                       {QStringLiteral("seed"), qint64(seed)},
                       {QStringLiteral("passed"), passed},
                       {QStringLiteral("plugins"), plugins}};
}
