/*
 * Runs random edits on a set of blocks and holds each block against a model of it. start() takes
 * the plug-in object; each step() then clears the notification logs, draws a weighted operation
 * and runs it. A write goes to the block's BlockModel first, which returns the notifications to
 * expect, then to the real block, and the two are compared. The session owns its blocks. The same
 * choices from the source lead to the same operations, so the order of the draws is part of how a
 * session replays.
 */
#include "editsession.h"

#include "blockmodel.h"
#include "blocktestsupport.h"
#include "choicesource.h"
#include "editvalues.h"

#include <cblock.h>

namespace {

const std::size_t maxBlocks = 5;
const int highestOutputNumber = 34;
// Each operation checks the values it may have changed; every so often all values are.
const int fullCheckInterval = 1000;

// Counts the warnings sent while it lives; other messages go on to the handler before it.
class WarningCounter
{
public:
    // The state is static because Qt takes a plain function as message handler, which has no
    // object to reach. So only one counter may live at a time.
    WarningCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }

    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg)
            ++s_count;
        else if (s_previous)
            s_previous(type, context, text);
    }

    static int s_count;
    static QtMessageHandler s_previous;
};

int WarningCounter::s_count = 0;
QtMessageHandler WarningCounter::s_previous = nullptr;

// Kind 0 is the plain key and 1 and 2 are the prefixed ones: outputKey(2, 7) gives
// "_ComboBoxItem_OutputData7". The table is indexed unchecked, so kind must be 0 to 2.
QByteArray outputKey(int kind, int k)
{
    static const char *const prefixes[] = {"", "_ValueEditType_", "_ComboBoxItem_"};
    return prefixes[kind] + QByteArray("OutputData") + QByteArray::number(k);
}

} // namespace

// One block with the model it must match. The struct does not delete its block: code that drops an
// entry deletes the block first, and ~EditSession() deletes those that are left.
struct EditSession::TrackedBlock
{
    CBlock *block;
    BlockModel model;
    std::unique_ptr<NotificationLog> log;
    bool pluginObject;
    int id;
};

// The weights add up to 106, so writeOutputData() gets 40 draws in 106. A changed weight or order
// makes the same choices lead to other operations.
const EditSession::WeightedOperation EditSession::operations[] = {
        {20, &EditSession::writeOutputNum},     {6, &EditSession::writeOutputNumNested},
        {40, &EditSession::writeOutputData},    {12, &EditSession::removeOutputProperty},
        {18, &EditSession::writeOtherProperty}, {5, &EditSession::createBlock},
        {3, &EditSession::deleteBlock},         {2, &EditSession::deletePluginObject},
};

EditSession::EditSession(BlockFactory &factory)
    : m_factory(factory)
    , m_nextId(0)
    , m_steps(0)
    , m_lastBlockId(-1)
    , m_lastOnPluginObject(false)
    , m_lastAction("")
{ }

EditSession::~EditSession()
{
    for (const std::unique_ptr<TrackedBlock> &tracked : m_blocks)
        delete tracked->block;
}

QString EditSession::start()
{
    m_lastBlockId = -1;
    m_lastAction = "take the plug-in object";
    return adopt(m_factory.pluginObject(), true);
}

QString EditSession::step(ChoiceSource &source)
{
    // Each log must hold only what this operation causes; entries left from an earlier one would
    // fail the comparison.
    for (const std::unique_ptr<TrackedBlock> &tracked : m_blocks)
        tracked->log->clear();
    int total = 0;
    for (const WeightedOperation &operation : operations)
        total += operation.weight;
    // The loop takes off each weight it passes: a choice of 30 becomes 10, then 4, which is below
    // 40 and runs writeOutputData(). A choice below the total ends in one of the rows, so the code
    // after the loop is not reached.
    int choice = source.pick(total);
    for (const WeightedOperation &operation : operations) {
        if (choice < operation.weight) {
            const QString failure = (this->*operation.run)(source);
            // Only steps without a failure are counted, and each thousandth of them is followed by
            // a full check.
            if (!failure.isEmpty() || ++m_steps % fullCheckInterval != 0)
                return failure;
            return checkAll();
        }
        choice -= operation.weight;
    }
    Q_UNREACHABLE();
    return QString();
}

QString EditSession::checkAll()
{
    for (const std::unique_ptr<TrackedBlock> &tracked : m_blocks) {
        const QString failure = check(*tracked, CheckAllValues);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

QString EditSession::writeOutputNum(ChoiceSource &source)
{
    TrackedBlock &tracked = pickBlock(source);
    const CountWrite write = drawCountWrite(source, tracked.model.outputNum());
    setLastOperation(tracked, "OutputNum := {value}", QByteArray(), write.value);
    const QStringList expected = tracked.model.writeOutputNum(write);
    tracked.block->setProperty("OutputNum", write.value);
    return checkNotifications(tracked, expected);
}

// The nested write must change nothing and send nothing but one warning, and the handler
// must read the count from before the outer write.
QString EditSession::writeOutputNumNested(ChoiceSource &source)
{
    TrackedBlock &tracked = pickBlock(source);
    const int old = tracked.model.outputNum();
    const CountWrite write = drawCountWrite(source, old);
    const CountWrite nested = drawCountWrite(source, old);
    setLastOperation(tracked, "OutputNum := {value}, and := {key} from its notification",
                     describeValue(nested.value).toUtf8(), write.value);
    const QStringList expected = tracked.model.writeOutputNum(write);
    CBlock *block = tracked.block;
    QList<int> seen;
    const QMetaObject::Connection connection
            = QObject::connect(block, &CBlock::signalPortSizeChanged, [&] {
                  seen.append(block->property("OutputNum").toInt());
                  block->setProperty("OutputNum", nested.value);
              });
    int warnings = 0;
    {
        const WarningCounter counter;
        block->setProperty("OutputNum", write.value);
        warnings = counter.count();
    }
    // The lambda holds references to locals of this method and would write again on later count
    // changes, so it must not stay connected.
    QObject::disconnect(connection);
    const bool notified = expected.contains(QStringLiteral("size"));
    // Say the count is 3, the outer write is 5 and sends "size", and the nested write is 7: the
    // handler must run once and read 3, one warning must come, and the block must end at 5. The
    // model is never told of the 7, so the closing check fails if the block took it.
    if (seen != (notified ? QList<int>{old} : QList<int>()))
        return QStringLiteral("block %1: its notification read the count %2 on a write from %3")
                .arg(tracked.id)
                .arg(describeValue(QVariant::fromValue(seen)))
                .arg(old);
    // A nested value that Qt cannot turn into an int does not get as far as the setter, so no
    // warning is due for it.
    const int expectedWarnings = notified && nested.reachesSetter ? 1 : 0;
    if (warnings != expectedWarnings)
        return QStringLiteral("block %1: %2 warnings, expected %3")
                .arg(tracked.id)
                .arg(warnings)
                .arg(expectedWarnings);
    return checkNotifications(tracked, expected);
}

QString EditSession::writeOutputData(ChoiceSource &source)
{
    TrackedBlock &tracked = pickBlock(source);
    const QByteArray key = outputKey(0, pickOutput(source, tracked));
    return writeProperty(tracked, key, drawFieldValue(source));
}

QString EditSession::removeOutputProperty(ChoiceSource &source)
{
    TrackedBlock &tracked = pickBlock(source);
    // Drawn in a statement of its own: C++ does not fix the order in which arguments are
    // evaluated, so two draws in one call could swap between compilers.
    const int k = pickOutput(source, tracked);
    // Writing an invalid QVariant removes a dynamic property.
    return writeProperty(tracked, outputKey(source.pick(3), k), QVariant());
}

QString EditSession::writeOtherProperty(ChoiceSource &source)
{
    TrackedBlock &tracked = pickBlock(source);
    const QByteArray key = drawOtherKey(source);
    const QVariant value = source.pick(4) == 0 ? QVariant() : drawFieldValue(source);
    return writeProperty(tracked, key, value);
}

QString EditSession::createBlock(ChoiceSource &source)
{
    // createBlock() and deleteBlock() hand over to each other at the limits but cannot go round in
    // circles: a full set of 5 holds more than the plug-in object, and a set with nothing to
    // delete has room.
    if (m_blocks.size() >= maxBlocks)
        return deleteBlock(source);
    const TrackedBlock &maker = pickBlock(source);
    setLastOperation(maker, "newInstance() through its meta-object");
    return adopt(maker.block->metaObject()->newInstance(), false);
}

QString EditSession::deleteBlock(ChoiceSource &source)
{
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        if (!m_blocks[i]->pluginObject)
            candidates.push_back(i);
    }
    if (candidates.empty())
        return createBlock(source);
    const std::size_t index = candidates[std::size_t(source.pick(int(candidates.size())))];
    setLastOperation(*m_blocks[index], "delete");
    delete m_blocks[index]->block;
    m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(index));
    // The plug-in object must survive the deletion of any other block, so the factory still has to
    // return the same one.
    for (const std::unique_ptr<TrackedBlock> &tracked : m_blocks) {
        if (tracked->pluginObject && m_factory.pluginObject() != tracked->block)
            return QStringLiteral("the plug-in object changed when another block was deleted");
    }
    return checkOthersSilent(nullptr);
}

QString EditSession::deletePluginObject(ChoiceSource &)
{
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        if (!m_blocks[i]->pluginObject)
            continue;
        setLastOperation(*m_blocks[i], "delete the plug-in object");
        delete m_blocks[i]->block;
        // The entry must go before the new object is adopted: that object may get the old address,
        // and adopt() would take it for a block it already has.
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(i));
        break;
    }
    // With the old object deleted, the first call has to make a fresh one and the second has to
    // return that same one.
    QObject *object = m_factory.pluginObject();
    if (object != m_factory.pluginObject())
        return QStringLiteral("the plug-in loader gave two different objects");
    return adopt(object, true);
}

// Needs at least one block, as pick() takes no bound below 1. That holds once start() has
// succeeded and while no step has failed.
EditSession::TrackedBlock &EditSession::pickBlock(ChoiceSource &source)
{
    return *m_blocks[std::size_t(source.pick(int(m_blocks.size())))];
}

// Half the time an output the block has, otherwise any number, missing ones included.
int EditSession::pickOutput(ChoiceSource &source, const TrackedBlock &tracked)
{
    const int n = tracked.model.outputNum();
    if (n > 0 && source.pick(2) == 0)
        return 1 + source.pick(n);
    return source.pick(highestOutputNumber + 1);
}

// Takes a block into the session if it is a CBlock, is not tracked yet, and was made without any
// other block sending a notification. It must then match a fresh model in all values.
QString EditSession::adopt(QObject *object, bool pluginObject)
{
    CBlock *block = qobject_cast<CBlock *>(object);
    if (!block) {
        delete object;
        return QStringLiteral("no block was made");
    }
    for (const std::unique_ptr<TrackedBlock> &tracked : m_blocks) {
        if (tracked->block == block)
            return QStringLiteral("a new block is block %1").arg(tracked->id);
    }
    const QString failure = checkOthersSilent(nullptr);
    if (!failure.isEmpty())
        return failure;
    // Ids count up and are not reused, so a report names one block even after deletions.
    m_blocks.push_back(std::unique_ptr<TrackedBlock>(new TrackedBlock{
            block, BlockModel(), std::unique_ptr<NotificationLog>(new NotificationLog(block)),
            pluginObject, m_nextId++}));
    return check(*m_blocks.back(), CheckAllValues);
}

QString EditSession::writeProperty(TrackedBlock &tracked, const QByteArray &key,
                                   const QVariant &value)
{
    setLastOperation(tracked, "setProperty(\"{key}\", {value})", key, value);
    const QStringList expected = tracked.model.writeProperty(key, value);
    tracked.block->setProperty(key.constData(), value);
    return checkNotifications(tracked, expected);
}

QString EditSession::checkNotifications(TrackedBlock &tracked, const QStringList &expected)
{
    const QStringList sent = tracked.log->entries();
    // The order and number of entries count too. Both lists go in through one arg() call, so a
    // "%3" inside the first is not taken for a place to fill.
    if (sent != expected)
        return QStringLiteral("block %1 sent [%2], expected [%3]")
                .arg(tracked.id)
                .arg(sent.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
    const QString failure = checkOthersSilent(&tracked);
    return failure.isEmpty() ? check(tracked, CheckChangedValues) : failure;
}

QString EditSession::checkOthersSilent(const TrackedBlock *except) const
{
    for (const std::unique_ptr<TrackedBlock> &other : m_blocks) {
        if (other.get() != except && !other->log->entries().isEmpty())
            return QStringLiteral("block %1 sent [%2] on an operation on another block")
                    .arg(other->id)
                    .arg(other->log->entries().join(QLatin1String(", ")));
    }
    return QString();
}

QString EditSession::check(TrackedBlock &tracked, ECheckDepth depth)
{
    const QString failure = checkBlock(tracked.block, tracked.model, depth);
    return failure.isEmpty() ? failure
                             : QStringLiteral("block %1: %2").arg(tracked.id).arg(failure);
}

// Only recorded here: the text is made when a failure is reported.
void EditSession::setLastOperation(const TrackedBlock &tracked, const char *action,
                                   const QByteArray &key, const QVariant &value)
{
    m_lastBlockId = tracked.id;
    m_lastOnPluginObject = tracked.pluginObject;
    // Keeps the pointer, not the characters, so action must be a string literal or live as long as
    // the session.
    m_lastAction = action;
    m_lastKey = key;
    m_lastValue = value;
}

QString EditSession::lastOperation() const
{
    QString text = QString::fromUtf8(m_lastAction);
    text.replace(QLatin1String("{key}"), QString::fromUtf8(m_lastKey));
    text.replace(QLatin1String("{value}"), describeValue(m_lastValue));
    if (m_lastBlockId < 0)
        return text;
    return QStringLiteral("block %1%2: %3")
            .arg(m_lastBlockId)
            .arg(m_lastOnPluginObject ? QStringLiteral(" (plug-in object)") : QString())
            .arg(text);
}
