#ifndef CNOTIFICATIONRECORDER_H
#define CNOTIFICATIONRECORDER_H

#include "cnotification.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

class CBlock;

// Records every notification of one block, in the order the block sends them, and tells of
// each as it comes.
class CNotificationRecorder : public QObject
{
    Q_OBJECT

public:
    explicit CNotificationRecorder(CBlock *block, QObject *parent = nullptr);

    QVector<CNotification> getNotifications() const;
    void clear();

Q_SIGNALS:
    void signalRecorded(const CNotification &notification);

private:
    template<typename Signal>
    void record(Signal signal, const QStringList &arguments, const QString &portName = QString());

    CBlock *m_block;
    QVector<CNotification> m_notifications;
};

#endif // CNOTIFICATIONRECORDER_H
