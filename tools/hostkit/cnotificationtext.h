#ifndef CNOTIFICATIONTEXT_H
#define CNOTIFICATIONTEXT_H

#include <QtCore/QString>

class CNotification;

// How the hosts write a notification: "signalPortRemoved(<identifier of O2>)", arguments
// quoted, a refusal marked; the same words in fbd-inspect's report and fbd-editor's log.
// A port's identifier changes from run to run, so the port it stood for is named instead.
class CNotificationText
{
public:
    static QString describe(const CNotification &notification);
    // "   2  signalPortRemoved(<identifier of O2>)", numbered from 1 within one edit's answer.
    static QString describeLine(int number, const CNotification &notification);
};

#endif // CNOTIFICATIONTEXT_H
