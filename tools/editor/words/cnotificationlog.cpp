/*
 * Writes a running log of one block from three sources: the diagram's signal that an edit starts,
 * a recorder attached to the block, and an event filter that sees its dynamic properties change.
 * All three end in addLine, which escapes, stores and announces the line. The list m_written links
 * the first and the last, keeping the edit's own writes out of the log.
 */
#include "cnotificationlog.h"

#include "cportnames.h"

#include <cblock.h>
#include <cnotificationrecorder.h>
#include <cnotificationtext.h>
#include <creporttext.h>
#include <cterminaltext.h>

#include <QtCore/QEvent>
#include <QtCore/QTimer>

CNotificationLog::CNotificationLog(CDiagram *diagram, QObject *parent)
    : QObject(parent)
    , m_diagram(diagram)
    , m_id(-1)
    , m_recorder(nullptr)
    , m_number(0)
{
    connect(diagram, &CDiagram::signalEditStarting, this, &CNotificationLog::startEdit);
}

void CNotificationLog::setBlock(int id)
{
    if (id == m_id)
        return;
    detach();
    m_id = id;
    m_block = m_diagram->getBlock(id);
    if (!m_block)
        return;
    // A new recorder for each block followed; detach disposes of it before the next one is made.
    m_recorder = new CNotificationRecorder(m_block, this);
    connect(m_recorder, &CNotificationRecorder::signalRecorded, this,
            &CNotificationLog::addNotification);
    m_block->installEventFilter(this);
}

void CNotificationLog::clear()
{
    m_lines.clear();
    emit signalCleared();
}

// A dynamic property is set before its change event is sent, so it can be read here.
bool CNotificationLog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_block && event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        const QString key = QString::fromUtf8(name);
        // Properties named by the edit under way are covered by the line startEdit wrote.
        if (!m_written.contains(key)) {
            const QVariant value = watched->property(name.constData());
            // Setting a dynamic property to an invalid value removes it, so an invalid value here
            // means a deletion.
            addLine(value.isValid()
                            ? tr("      写入 %1 = %2").arg(key, CReportText::describeValue(value))
                            : tr("      删除 %1").arg(key));
        }
    }
    return QObject::eventFilter(watched, event);
}

void CNotificationLog::detach()
{
    if (m_block)
        m_block->removeEventFilter(this);
    // The selection may change while the block is still notifying, inside the recorder's slot.
    if (m_recorder) {
        // Deletion waits for the event loop, so the recorder is cut off at once; otherwise it
        // could still add lines for a block no longer followed.
        m_recorder->disconnect(this);
        m_recorder->deleteLater();
    }
    m_recorder = nullptr;
    m_block = nullptr;
    m_id = -1;
}

void CNotificationLog::startEdit(int id, CDiagram::EEditKind kind, const QString &edit,
                                 const QStringList &written)
{
    if (id != m_id)
        return;
    // Indexed by the edit's kind, so the order must match CDiagram::EEditKind.
    static const char *const kinds[] = {QT_TR_NOOP("%1：%2"), QT_TR_NOOP("%1：撤销 %2"),
                                        QT_TR_NOOP("%1：重做 %2")};
    addLine(tr(kinds[kind]).arg(CPortNames::describeBlock(*m_diagram, id), edit));
    // Notifications are numbered from 1 again under each edit.
    m_number = 0;
    // The edit writes its values at once; whatever comes later is the block's own.
    m_written = written;
    QTimer::singleShot(0, this, [this] { m_written.clear(); });
}

void CNotificationLog::addNotification(const CNotification &notification)
{
    addLine(CNotificationText::describeLine(++m_number, notification));
}

void CNotificationLog::addLine(const QString &line)
{
    const QString shown = CTerminalText::escape(line);
    m_lines.append(shown);
    if (m_lines.size() > maxLines)
        m_lines.removeFirst();
    emit signalLineAdded(shown);
}
