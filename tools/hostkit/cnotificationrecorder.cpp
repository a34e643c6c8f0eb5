/*
 * Turns five signals of a block into a list of notifications: one lambda per signal hands the
 * arguments to record(), which looks up the signal's name, stores the entry and then announces it.
 */
#include "cnotificationrecorder.h"

#include "cportinfo.h"

#include <cblock.h>

#include <QtCore/QMetaMethod>

CNotificationRecorder::CNotificationRecorder(CBlock *block, QObject *parent)
    : QObject(parent)
    , m_block(block)
{
    // With this as the context object, Qt drops the connection when the block or the recorder is
    // destroyed, so no lambda runs on a dead recorder.
    connect(block, &CBlock::signalPortChanged, this,
            [this] { record(&CBlock::signalPortChanged, {}); });
    // The identifier is resolved at once: the port may be gone or changed afterwards.
    connect(block, &CBlock::signalPortRemoved, this, [this](const QString &uuid) {
        record(&CBlock::signalPortRemoved, {uuid}, CPortInfo::findPortName(m_block, uuid));
    });
    connect(block, &CBlock::signalPortSizeChanged, this,
            [this] { record(&CBlock::signalPortSizeChanged, {}); });
    connect(block, &CBlock::signalErrorDisplay, this,
            [this](const QString &message) { record(&CBlock::signalErrorDisplay, {message}); });
    connect(block, &CBlock::signalDynamicPropertyChanged, this,
            [this](const QString &name) { record(&CBlock::signalDynamicPropertyChanged, {name}); });
}

QVector<CNotification> CNotificationRecorder::getNotifications() const
{
    return m_notifications;
}

void CNotificationRecorder::clear()
{
    m_notifications.clear();
}

template<typename Signal>
void CNotificationRecorder::record(Signal signal, const QStringList &arguments,
                                   const QString &portName)
{
    // The name comes without its parameter list: signalPortRemoved, not
    // signalPortRemoved(QString).
    const QString name = QString::fromLatin1(QMetaMethod::fromSignal(signal).name());
    m_notifications.append(CNotification(name, arguments, portName));
    // Sent after the append, so a directly connected slot that calls getNotifications() already
    // finds this entry.
    emit signalRecorded(m_notifications.last());
}
