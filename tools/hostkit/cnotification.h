#ifndef CNOTIFICATION_H
#define CNOTIFICATION_H

#include <QtCore/QStringList>

// One notification a block sent its host: the signal's name and its arguments.
class CNotification
{
public:
    CNotification();
    CNotification(const QString &signalName, const QStringList &arguments,
                  const QString &portName = QString());

    QString getSignalName() const;
    QStringList getArguments() const;
    // For signalPortRemoved: the name of the port that the identifier named when it was
    // sent, or empty if no port of the block had it.
    QString getPortName() const;
    // A message through signalErrorDisplay, by which a block refuses an edit.
    bool isRefusal() const;

private:
    QString m_signalName;
    QStringList m_arguments;
    QString m_portName;
};

#endif // CNOTIFICATION_H
