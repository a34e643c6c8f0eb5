#ifndef CNOTIFICATIONLOG_H
#define CNOTIFICATIONLOG_H

#include "cdiagram.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

class CBlock;
class CNotification;
class CNotificationRecorder;

// What one block of the diagram was told and answered, in order: each edit of its values as it
// starts (its undo and redo too), then each notification the block sent, in the words of
// fbd-inspect's report, and each dynamic property the block wrote. The last maxLines lines are
// kept. It follows one block at a time, by id, and none when told so.
class CNotificationLog : public QObject
{
    Q_OBJECT

public:
    explicit CNotificationLog(CDiagram *diagram, QObject *parent = nullptr);

    // -1 follows none.
    void setBlock(int id);
    QStringList getLines() const { return m_lines; }
    void clear();

    static const int maxLines = 5000;

Q_SIGNALS:
    void signalLineAdded(const QString &line);
    void signalCleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void detach();
    void startEdit(int id, CDiagram::EEditKind kind, const QString &edit,
                   const QStringList &written);
    void addNotification(const CNotification &notification);
    void addLine(const QString &line);

    CDiagram *m_diagram;
    int m_id;
    QPointer<CBlock> m_block;
    CNotificationRecorder *m_recorder;
    // The properties the host writes in the edit under way, which are not the block's doing.
    QStringList m_written;
    int m_number;
    QStringList m_lines;
};

#endif // CNOTIFICATIONLOG_H
