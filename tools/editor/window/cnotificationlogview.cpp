/*
 * Shows the log's lines in a text box and follows the log through its signals. The clear button
 * acts on the log, whose cleared signal then empties the text, so the view does not clear itself
 * apart from the log.
 */
#include "cnotificationlogview.h"

#include "cnotificationlog.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CNotificationLogView::CNotificationLogView(CNotificationLog *log, QWidget *parent)
    : QWidget(parent)
    , m_text(new QPlainTextEdit)
{
    m_text->setObjectName(QStringLiteral("notificationLogText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Beyond this limit the text box drops lines from its start as new ones are appended.
    m_text->setMaximumBlockCount(CNotificationLog::maxLines);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lines logged before the view existed are copied here, since the signal brings later ones
    // only.
    m_text->setPlainText(log->getLines().join(QLatin1Char('\n')));
    auto *clear = new QPushButton(tr("清除(&C)"));
    clear->setObjectName(QStringLiteral("clearLog"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    connect(log, &CNotificationLog::signalLineAdded, m_text, &QPlainTextEdit::appendPlainText);
    connect(log, &CNotificationLog::signalCleared, m_text, &QPlainTextEdit::clear);
    connect(clear, &QPushButton::clicked, log, &CNotificationLog::clear);
}
