#ifndef CNOTIFICATIONLOGVIEW_H
#define CNOTIFICATIONLOGVIEW_H

#include <QtWidgets/QWidget>

class CNotificationLog;
class QPlainTextEdit;

// The log's lines, read-only, as many as the log keeps, with a button that clears it.
class CNotificationLogView : public QWidget
{
    Q_OBJECT

public:
    explicit CNotificationLogView(CNotificationLog *log, QWidget *parent = nullptr);

private:
    QPlainTextEdit *m_text;
};

#endif // CNOTIFICATIONLOGVIEW_H
