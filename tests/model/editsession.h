#ifndef EDITSESSION_H
#define EDITSESSION_H

#include "blockcheck.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>
#include <vector>

class BlockFactory;
class ChoiceSource;
class QObject;

// Edits several blocks of the loaded module the way a host can, each operation drawn from
// a ChoiceSource, and checks every block it touched against its model after each one:
// count writes through the property system, field choices and other dynamic property
// writes and removals, count writes repeated from inside the count's own notification
// (which the block must ignore with a warning), blocks made through the meta-object and deleted,
// and deletion of the plug-in object. Every failure is returned as text, empty when all is well.
class EditSession
{
public:
    explicit EditSession(BlockFactory &factory);
    ~EditSession(); // deletes every block, the plug-in object included

    // Takes the plug-in object as the first block; it must be a new one.
    QString start();
    QString step(ChoiceSource &source);
    QString checkAll();
    QString lastOperation() const;

private:
    struct TrackedBlock;
    using Operation = QString (EditSession::*)(ChoiceSource &);
    struct WeightedOperation
    {
        int weight;
        Operation run;
    };
    static const WeightedOperation operations[];

    QString writeOutputNum(ChoiceSource &source);
    QString writeOutputNumNested(ChoiceSource &source);
    QString writeOutputData(ChoiceSource &source);
    QString removeOutputProperty(ChoiceSource &source);
    QString writeOtherProperty(ChoiceSource &source);
    QString createBlock(ChoiceSource &source);
    QString deleteBlock(ChoiceSource &source);
    QString deletePluginObject(ChoiceSource &source);

    TrackedBlock &pickBlock(ChoiceSource &source);
    int pickOutput(ChoiceSource &source, const TrackedBlock &tracked);
    QString adopt(QObject *object, bool pluginObject);
    QString writeProperty(TrackedBlock &tracked, const QByteArray &key, const QVariant &value);
    QString checkNotifications(TrackedBlock &tracked, const QStringList &expected);
    QString checkOthersSilent(const TrackedBlock *except) const;
    QString check(TrackedBlock &tracked, ECheckDepth depth);
    void setLastOperation(const TrackedBlock &tracked, const char *action,
                          const QByteArray &key = QByteArray(), const QVariant &value = QVariant());

    BlockFactory &m_factory;
    std::vector<std::unique_ptr<TrackedBlock>> m_blocks;
    int m_nextId;
    int m_steps;
    int m_lastBlockId;
    bool m_lastOnPluginObject;
    const char *m_lastAction;
    QByteArray m_lastKey;
    QVariant m_lastValue;
};

#endif // EDITSESSION_H
