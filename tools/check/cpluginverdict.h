#ifndef CPLUGINVERDICT_H
#define CPLUGINVERDICT_H

#include "cedit.h"
#include "cruleresult.h"

#include <QtCore/QVector>

// What the conformance check found for one plug-in file: a result per rule, in the order of
// the rules, and for a failed monkey run the shrunk edit sequence that reproduces it.
class CPluginVerdict
{
public:
    CPluginVerdict();
    explicit CPluginVerdict(const QString &fileName);

    QString getFileName() const;
    QVector<CRuleResult> getResults() const;
    void addResult(const CRuleResult &result);
    // Puts result in place of the result of its rule, or adds it when the rule has none.
    void setResult(const CRuleResult &result);
    bool isPassed() const;

    QVector<CEdit> getMonkeySequence() const;
    void setMonkeySequence(const QVector<CEdit> &edits);

    // The type name of the plug-in's block, once the check has read it.
    QString getBlockType() const;
    void setBlockType(const QString &type);

private:
    QString m_fileName;
    QString m_blockType;
    QVector<CRuleResult> m_results;
    QVector<CEdit> m_monkeySequence;
};

#endif // CPLUGINVERDICT_H
