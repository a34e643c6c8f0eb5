#ifndef CNOTIFICATIONRECORDER_H
#define CNOTIFICATIONRECORDER_H

#include "cnotification.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

class CBlock;

// Records every notification of one block, in the order the block sends them.
class CNotificationRecorder : public QObject
{
public:
    explicit CNotificationRecorder(CBlock *block, QObject *parent = nullptr);

    QVector<CNotification> getNotifications() const;
    void clear();

private:
    template<typename Signal>
    void record(Signal signal, const QStringList &arguments, const QString &portName = QString());

    CBlock *m_block;
    QVector<CNotification> m_notifications;
};

#endif // CNOTIFICATIONRECORDER_H
