/*
 * Builds the one-line text of a notification; describeLine() puts a number in front of what
 * describe() returns.
 */
#include "cnotificationtext.h"

#include "cnotification.h"
#include "creporttext.h"

#include <QtCore/QStringList>

QString CNotificationText::describe(const CNotification &notification)
{
    QStringList arguments;
    // A removed port whose name was not found takes the other branch, which shows its identifier
    // quoted.
    if (!notification.getPortName().isEmpty()) {
        arguments.append(QStringLiteral("<identifier of %1>").arg(notification.getPortName()));
    } else {
        for (const QString &argument : notification.getArguments())
            arguments.append(CReportText::quoted(argument));
    }
    // One arg() call fills all three places, so a %1 inside an argument is not replaced in turn.
    return QStringLiteral("%1(%2)%3").arg(notification.getSignalName(),
                                          arguments.join(QLatin1String(", ")),
                                          notification.isRefusal() ? QStringLiteral("  [refusal]")
                                                                   : QString());
}

QString CNotificationText::describeLine(int number, const CNotification &notification)
{
    // Padded to two places, 9 and 10 line up; 100 is written whole and shifts its line.
    return QStringLiteral("  %1  %2").arg(QString::number(number).rightJustified(2),
                                          describe(notification));
}
