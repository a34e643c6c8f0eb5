#ifndef CCHECKRESULTDIALOG_H
#define CCHECKRESULTDIALOG_H

#include <QtCore/QJsonObject>
#include <QtWidgets/QDialog>

// The rules of fbd-inspect --check and how one plug-in fared in each, from its JSON report:
// rule, status and detail as the report words them, a failure marked, the monkey's shortest
// failing edits below.
class CCheckResultDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CCheckResultDialog(const QJsonObject &report, QWidget *parent = nullptr);
};

#endif // CCHECKRESULTDIALOG_H
