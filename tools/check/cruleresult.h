#ifndef CRULERESULT_H
#define CRULERESULT_H

#include <QtCore/QString>

// The verdict of one conformance rule on one plug-in: its status and a line saying what was
// found, or why the rule failed or did not apply.
class CRuleResult
{
public:
    enum EStatus { StatusPassed, StatusFailed, StatusNotApplicable, StatusSkipped };

    CRuleResult();
    static CRuleResult passed(const QString &detail);
    static CRuleResult failed(const QString &reason);
    static CRuleResult notApplicable(const QString &reason);
    static CRuleResult skipped(const QString &reason);

    QString getRule() const;
    void setRule(const QString &rule);
    EStatus getStatus() const;
    bool isFailed() const;
    // "passed", "failed", "not applicable" or "skipped".
    QString getStatusName() const;
    QString getDetail() const;

private:
    CRuleResult(EStatus status, const QString &detail);

    QString m_rule;
    EStatus m_status;
    QString m_detail;
};

#endif // CRULERESULT_H
