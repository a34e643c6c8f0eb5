/*
 * Builds results through one factory per status; the rule stays empty until setRule() names it. A
 * default-constructed result counts as skipped, so a rule that never ran cannot pass for one that
 * did.
 */
#include "cruleresult.h"

CRuleResult::CRuleResult()
    : m_status(StatusSkipped)
{ }

CRuleResult::CRuleResult(EStatus status, const QString &detail)
    : m_status(status)
    , m_detail(detail)
{ }

CRuleResult CRuleResult::passed(const QString &detail)
{
    return CRuleResult(StatusPassed, detail);
}

CRuleResult CRuleResult::failed(const QString &reason)
{
    return CRuleResult(StatusFailed, reason);
}

CRuleResult CRuleResult::notApplicable(const QString &reason)
{
    return CRuleResult(StatusNotApplicable, reason);
}

CRuleResult CRuleResult::skipped(const QString &reason)
{
    return CRuleResult(StatusSkipped, reason);
}

QString CRuleResult::getRule() const
{
    return m_rule;
}

void CRuleResult::setRule(const QString &rule)
{
    m_rule = rule;
}

CRuleResult::EStatus CRuleResult::getStatus() const
{
    return m_status;
}

bool CRuleResult::isFailed() const
{
    return m_status == StatusFailed;
}

QString CRuleResult::getStatusName() const
{
    static const char *const names[] = {"passed", "failed", "not applicable", "skipped"};
    // The status is the index, so the names must keep the order of EStatus: StatusNotApplicable is
    // 2 and gives "not applicable".
    return QLatin1String(names[m_status]);
}

QString CRuleResult::getDetail() const
{
    return m_detail;
}
