/*
 * Gathers the rule results of one plug-in file in a list, with the block type and monkey edits
 * kept beside it. addResult() appends without looking, while setResult() searches by rule name, so
 * a result needs its rule set before it is passed there.
 */
#include "cpluginverdict.h"

CPluginVerdict::CPluginVerdict() = default;

CPluginVerdict::CPluginVerdict(const QString &fileName)
    : m_fileName(fileName)
{ }

QString CPluginVerdict::getFileName() const
{
    return m_fileName;
}

QVector<CRuleResult> CPluginVerdict::getResults() const
{
    return m_results;
}

void CPluginVerdict::addResult(const CRuleResult &result)
{
    m_results.append(result);
}

void CPluginVerdict::setResult(const CRuleResult &result)
{
    for (CRuleResult &present : m_results) {
        if (present.getRule() == result.getRule()) {
            // Overwritten where it stands, which keeps the order of the rules.
            present = result;
            return;
        }
    }
    m_results.append(result);
}

bool CPluginVerdict::isPassed() const
{
    // Skipped and not applicable results do not fail the plug-in, and an empty list passes.
    for (const CRuleResult &result : m_results) {
        if (result.isFailed())
            return false;
    }
    return true;
}

QVector<CEdit> CPluginVerdict::getMonkeySequence() const
{
    return m_monkeySequence;
}

void CPluginVerdict::setMonkeySequence(const QVector<CEdit> &edits)
{
    m_monkeySequence = edits;
}

QString CPluginVerdict::getBlockType() const
{
    return m_blockType;
}

void CPluginVerdict::setBlockType(const QString &type)
{
    m_blockType = type;
}
