/*
 * Tests the alarm split block from outside, through its properties, ports and signals, as a host
 * would use it. Every test starts with a fresh block from the factory, writes OutputNum or a field
 * choice with setProperty, and compares ports, dynamic property keys and logged notifications with
 * exact expected lists. Helper objects stand in the event path, as filters on the block or on the
 * whole application, because the block swallows the events of its own property writes and a signal
 * alone would not show them. Logs and filters are attached after a test's setup writes, so that
 * they hold what the write under test caused.
 */
#include "blocktestsupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopedPointer>
#include <QtCore/QTranslator>

#include <climits>

namespace {

// Marks every text of one context, and records how it was asked for.
class MarkingTranslator : public QTranslator
{
public:
    // The context is the class name that tr() passes along: "AlarmSplitPlugin" for the block's own
    // tr(), "QObject" where it calls QObject::tr().
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    { }

    // Qt asks this on each tr() call made while the translator is installed. It is const, which is
    // why the list of irregular calls is mutable.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // A plain tr(text) passes a null disambiguation and n = -1; anything else is a lookup by
        // comment or by plural form. The check stands before the context test, so calls from other
        // contexts are recorded too.
        if (disambiguation || n != -1)
            m_irregularCalls.append(QString::fromUtf8(sourceText));
        // A null string tells Qt that this translator has no answer, so the source text comes back
        // unmarked. That is how a test sees that a text was looked up in another context.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QLatin1String("<") + QString::fromUtf8(sourceText) + QLatin1String(">");
    }
    // No .qm file is loaded, so the base class would report an empty translator, and Qt 5's
    // installTranslator() returns false for one.
    bool isEmpty() const override { return false; }

    mutable QStringList m_irregularCalls;

private:
    QByteArray m_context;
};

// Sees the block's events before the block does, and the port count at that moment.
class PropertyEventRecorder : public QObject
{
public:
    explicit PropertyEventRecorder(CBlock *block)
        : m_block(block)
    {
        // A filter gets the event ahead of the block's own event(), so it also sees the writes for
        // which the block returns false early.
        block->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange) {
            // The event type has just been checked, so the static cast is enough.
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName();
            m_entries.append(QStringLiteral("%1 @%2")
                                     .arg(QString::fromUtf8(name))
                                     .arg(m_block->getOutPortSize()));
        }
        // False lets the event go on to the block, whose behaviour must not change by being
        // watched.
        return false;
    }

    QStringList m_entries;

private:
    CBlock *m_block;
};

// Connects to a block's base-class notification while the block is still being built:
// an application-wide filter sees the block's first event before the block does.
class ConstructionWatcher : public QObject
{
public:
    // The block does not exist yet, so no filter can be put on it. One on the application object
    // sees events for the objects of its thread, and it goes away when the watcher is destroyed.
    ConstructionWatcher() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only the first property event makes the connection; a second one would record each name
        // twice.
        if (e->type() == QEvent::DynamicPropertyChange && !m_watched) {
            m_watched = watched;
            // The event comes from the derived constructor's body, when the CBlock part is already
            // complete, so the cast and the connection are valid. The filter runs before delivery,
            // so the signal for this very first event is caught as well.
            connect(static_cast<CBlock *>(watched), &CBlock::signalDynamicPropertyChanged, this,
                    [this](const QString &name) { m_reachedBase.append(name); });
        }
        return false;
    }

    // The first object seen to get a dynamic property; the test checks that it is the block and
    // not some other object.
    QObject *m_watched = nullptr;
    QStringList m_reachedBase;
};

// Writes OutputNum once from inside the first property event a block receives.
class NestedCountWriter : public QObject
{
public:
    // Create it after the setup writes, or their events would use up its single write.
    NestedCountWriter(CBlock *block, int count)
        : m_count(count)
    {
        block->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // A negative count means the write is spent.
        if (e->type() == QEvent::DynamicPropertyChange && m_count >= 0) {
            const int count = m_count;
            // Cleared before the write, since property events sent during that write would come
            // back into this filter and write again.
            m_count = -1;
            watched->setProperty("OutputNum", count);
        }
        return false;
    }

private:
    int m_count;
};

// The untranslated choice list in row order: the number in front of each label is its index. The
// first item is what a new output starts with, and "5-内容" is the other choice the tests use.
const QStringList fieldLabels = {
        QStringLiteral("0-时间"),      QStringLiteral("1-域ID"),
        QStringLiteral("2-位置ID"),    QStringLiteral("3-应用ID"),
        QStringLiteral("4-优先级ID"),  QStringLiteral("5-内容"),
        QStringLiteral("6-状态ID"),    QStringLiteral("7-专业ID"),
        QStringLiteral("8-责任区ID"),  QStringLiteral("9-设备组标签"),
        QStringLiteral("10-测点标签"), QStringLiteral("11-设备标签"),
};

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each row of a _data slot.
class tst_AlarmSplitBlock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixedPorts();
    void constructionProperties();
    void constructionEvents();
    void identity();
    void propertyShowName_data();
    void propertyShowName();
    void errorInfo();
    void translationContexts();
    void refusals_data();
    void refusals();
    void zeroToThirtyTwo();
    void thirtyTwoToZero();
    void countDuringSizeNotification();
    void nestedCountWrite_data();
    void nestedCountWrite();
    void shrinkAndGrowKeepsChoices();

private:
    // Declared before m_block and so destroyed after it.
    BlockFactory m_factory;
    QScopedPointer<CBlock> m_block;
};

void tst_AlarmSplitBlock::init()
{
    // No test depends on what an earlier one did to its block.
    m_block.reset(m_factory.create());
    // A failure in init() keeps the test function from running, so the tests can use the pointer
    // unchecked.
    QVERIFY(m_block);
}

void tst_AlarmSplitBlock::cleanup()
{
    m_block.reset();
}

void tst_AlarmSplitBlock::fixedPorts()
{
    QCOMPARE(m_block->getInPortSize(), 2);
    QCOMPARE(m_block->getInPortName(0), QStringLiteral("I1"));
    QCOMPARE(m_block->getInPortDataType(0), alarmData);
    QCOMPARE(m_block->getInPortShowName(0), QStringLiteral("告警"));
    QCOMPARE(m_block->getInPortName(1), QStringLiteral("IL"));
    QCOMPARE(m_block->getInPortDataType(1), enableData);
    QCOMPARE(m_block->getInPortShowName(1), QStringLiteral("使能"));

    // With a count of 0 the enable output is alone, at index 0; data outputs are later inserted in
    // front of it.
    QCOMPARE(outPortNames(m_block.data()), QStringList{QStringLiteral("OL")});
    QCOMPARE(m_block->getOutPortDataType(0), enableData);
    QCOMPARE(m_block->getOutPortShowName(0), QStringLiteral("使能"));

    QStringList uuids{m_block->getInPortUuid(0), m_block->getInPortUuid(1),
                      m_block->getOutPortUuid(0)};
    // removeDuplicates() returns how many entries it took out, so 0 means that all three differ.
    QCOMPARE(uuids.removeDuplicates(), 0);
    // QString() compares equal to any empty string, so this rules out empty identifiers as well as
    // null ones.
    QVERIFY(!uuids.contains(QString()));
}

void tst_AlarmSplitBlock::constructionProperties()
{
    // OutputNum is missing from the list because it is a declared property with a getter and
    // setter, not a dynamic one.
    QCOMPARE(
            propertyKeys(m_block.data()),
            QStringList({QStringLiteral("_ShowName"), QStringLiteral("_ValueEditType_OutputNum")}));
    const QVariant showName = m_block->property("_ShowName");
    QCOMPARE(showName.type(), QVariant::String);
    QCOMPARE(showName.toString(), QStringLiteral("告警拆分"));
    const QVariant editType = m_block->property("_ValueEditType_OutputNum");
    // The type is checked as well as the value, because toInt() would also accept the text "1".
    QCOMPARE(editType.type(), QVariant::Int);
    QCOMPARE(editType.toInt(), 1);
    QCOMPARE(m_block->property("OutputNum").toInt(), 0);
}

void tst_AlarmSplitBlock::constructionEvents()
{
    // Declared outside the inner scope so that the block outlives the watcher, whose destruction
    // drops both the filter and the connection.
    QScopedPointer<CBlock> block;
    {
        ConstructionWatcher watcher;
        block.reset(m_factory.create());
        QCOMPARE(watcher.m_watched, block.data());
        // Both names arrive only if the constructor turns event handling on before it sets these
        // two properties; with it still off, event() would return before reaching CBlock::event().
        QCOMPARE(watcher.m_reachedBase,
                 QStringList({QStringLiteral("_ShowName"),
                              QStringLiteral("_ValueEditType_OutputNum")}));
    }
}

void tst_AlarmSplitBlock::identity()
{
    QCOMPARE(m_block->getBlockType(), QStringLiteral("alarmsplit"));
    QCOMPARE(m_block->getBlockShowName(), QStringLiteral("告警拆分"));
}

void tst_AlarmSplitBlock::propertyShowName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");

    QTest::newRow("count") << QStringLiteral("OutputNum") << QStringLiteral("输出个数");
    QTest::newRow("output 3") << QStringLiteral("OutputData3") << QStringLiteral("输出端口3数据");
    QTest::newRow("output 32") << QStringLiteral("OutputData32")
                               << QStringLiteral("输出端口32数据");
    QTest::newRow("no number") << QStringLiteral("OutputData") << QStringLiteral("输出端口数据");
    // The key is removed wherever it occurs, not just at the front: "OutputDataOutputData2" leaves
    // "2".
    QTest::newRow("repeated key") << QStringLiteral("OutputDataOutputData2")
                                  << QStringLiteral("输出端口2数据");
    // Names are matched with case, so these fall through and come back unchanged.
    QTest::newRow("count, other case")
            << QStringLiteral("outputnum") << QStringLiteral("outputnum");
    QTest::newRow("output, other case")
            << QStringLiteral("outputdata1") << QStringLiteral("outputdata1");
    QTest::newRow("show name") << QStringLiteral("_ShowName") << QStringLiteral("_ShowName");
    QTest::newRow("empty") << QString() << QString();
}

void tst_AlarmSplitBlock::propertyShowName()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QCOMPARE(m_block->getPropertyShowName(name), label);
}

void tst_AlarmSplitBlock::errorInfo()
{
    const QString message = QStringLiteral("拆分个数必须大于0");
    QCOMPARE(m_block->getErrorInfo(), message);
    m_block->setProperty("OutputNum", 1);
    // Two checks are needed because QCOMPARE treats a null and an empty QString as equal, while a
    // host tells them apart.
    QVERIFY(m_block->getErrorInfo().isEmpty());
    QVERIFY(!m_block->getErrorInfo().isNull());
    m_block->setProperty("OutputNum", 0);
    QCOMPARE(m_block->getErrorInfo(), message);
}

void tst_AlarmSplitBlock::translationContexts()
{
    const QString showName = QStringLiteral("告警拆分");
    {
        MarkingTranslator own("AlarmSplitPlugin");
        QVERIFY(QCoreApplication::installTranslator(&own));
        // A new block is needed, since port names are translated in the constructor and stored;
        // the one from init() was built before the translator was installed.
        QScopedPointer<CBlock> block(m_factory.create());
        // Unmarked, because the block's show name is looked up in the QObject context.
        QCOMPARE(block->getBlockShowName(), showName);
        QCOMPARE(block->property("_ShowName").toString(), showName);
        QCOMPARE(block->getInPortShowName(0), QStringLiteral("<告警>"));
        QCOMPARE(block->getOutPortShowName(0), QStringLiteral("<使能>"));
        // The number is joined between two separately translated pieces, hence two pairs of marks
        // around a bare 4.
        QCOMPARE(block->getPropertyShowName(QStringLiteral("OutputData4")),
                 QStringLiteral("<输出端口>4<数据>"));
        QCOMPARE(block->getErrorInfo(), QStringLiteral("<拆分个数必须大于0>"));

        NotificationLog log(block.data());
        // 40 is above the limit of 32, which brings out the refusal text and leaves the count at 0
        // for the next write.
        block->setProperty("OutputNum", 40);
        QCOMPARE(log.entries(), QStringList{QStringLiteral("error <输出个数不能超过32个！！！>")});
        block->setProperty("OutputNum", 1);
        QCOMPARE(block->getOutPortShowName(0), QStringLiteral("<时间>"));
        const QStringList items = block->property("_ComboBoxItem_OutputData1").toStringList();
        QCOMPARE(items.first(), QStringLiteral("<0-时间>"));
        // The starting value is taken from the translated item list, so it equals the list's first
        // item in any language.
        QCOMPARE(block->property("OutputData1").toString(), QStringLiteral("<0-时间>"));
        QCOMPARE(own.m_irregularCalls, QStringList());
        QCoreApplication::removeTranslator(&own);
    }
    {
        MarkingTranslator global("QObject");
        QVERIFY(QCoreApplication::installTranslator(&global));
        // Translated on each call, so even a block built earlier returns the marked text.
        QCOMPARE(m_block->getBlockShowName(), QStringLiteral("<告警拆分>"));
        // The stored display name keeps the text of the block's construction.
        QCOMPARE(m_block->property("_ShowName").toString(), showName);
        QCOMPARE(m_block->getPropertyShowName(QStringLiteral("OutputNum")),
                 QStringLiteral("输出个数"));
        QScopedPointer<CBlock> block(m_factory.create());
        QCOMPARE(block->property("_ShowName").toString(), QStringLiteral("<告警拆分>"));
        QCOMPARE(block->getInPortShowName(0), QStringLiteral("告警"));
        QCOMPARE(global.m_irregularCalls, QStringList());
        QCoreApplication::removeTranslator(&global);
    }
}

void tst_AlarmSplitBlock::refusals_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    const QString tooMany = QStringLiteral("输出个数不能超过32个！！！");
    const QString negative = QStringLiteral("输入值不能小于0");
    const QString same = QStringLiteral("输入值与现值相同");
    QTest::newRow("33 on a new block") << 0 << 33 << tooMany;
    // The range is checked before any loop or addition uses the number, so the extreme values are
    // refused like 33 and -1.
    QTest::newRow("largest int") << 2 << INT_MAX << tooMany;
    QTest::newRow("-1 on a new block") << 0 << -1 << negative;
    QTest::newRow("smallest int") << 5 << INT_MIN << negative;
    QTest::newRow("0 on a new block") << 0 << 0 << same;
    QTest::newRow("32 on 32") << 32 << 32 << same;
    QTest::newRow("3 on 3") << 3 << 3 << same;
}

void tst_AlarmSplitBlock::refusals()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, message);

    if (start) {
        m_block->setProperty("OutputNum", start);
        // A choice other than the starting "0-时间" makes it visible if a refused write rebuilt the
        // output and reset it.
        m_block->setProperty("OutputData1", QStringLiteral("5-内容"));
    }
    const QStringList ports = outPortNames(m_block.data());
    const QStringList properties = propertyKeys(m_block.data());
    // For rows that start at 0 this is an invalid QVariant, and the later comparison then checks
    // that the property was not created.
    const QVariant choice = m_block->property("OutputData1");

    NotificationLog log(m_block.data());
    m_block->setProperty("OutputNum", count);

    // One entry in all: the error, with no size notification beside it.
    QCOMPARE(log.entries(), QStringList{QStringLiteral("error ") + message});
    QCOMPARE(m_block->property("OutputNum").toInt(), start);
    QCOMPARE(outPortNames(m_block.data()), ports);
    QCOMPARE(propertyKeys(m_block.data()), properties);
    QCOMPARE(m_block->property("OutputData1"), choice);
}

void tst_AlarmSplitBlock::zeroToThirtyTwo()
{
    NotificationLog log(m_block.data());
    m_block->setProperty("OutputNum", 32);

    // Thirty-two outputs bring one notification. The block's writes of the starting choices are
    // not taken for edits, so no port change is reported.
    QCOMPARE(log.entries(), QStringList{QStringLiteral("size")});
    QCOMPARE(m_block->property("OutputNum").toInt(), 32);
    QCOMPARE(m_block->getOutPortSize(), 33);
    QCOMPARE(m_block->getOutPortName(32), QStringLiteral("OL"));
    QCOMPARE(m_block->getOutPortDataType(32), enableData);
    // Two properties from construction, plus a value, an editor kind and an item list for each of
    // 32 outputs.
    QCOMPARE(propertyKeys(m_block.data()).size(), 2 + 96);

    for (int k = 1; k <= 32; ++k) {
        const QByteArray key = "OutputData" + QByteArray::number(k);
        QCOMPARE(m_block->getOutPortName(k - 1), QStringLiteral("O%1").arg(k));
        QCOMPARE(m_block->getOutPortDataType(k - 1), textData);
        QCOMPARE(m_block->getOutPortShowName(k - 1), QStringLiteral("时间"));
        const QVariant value = m_block->property(key);
        QCOMPARE(value.type(), QVariant::String);
        QCOMPARE(value.toString(), QStringLiteral("0-时间"));
        const QVariant editType = m_block->property("_ValueEditType_" + key);
        QCOMPARE(editType.type(), QVariant::Int);
        QCOMPARE(editType.toInt(), 3);
        const QVariant combo = m_block->property("_ComboBoxItem_" + key);
        QCOMPARE(combo.type(), QVariant::StringList);
        QCOMPARE(combo.toStringList(), fieldLabels);
    }
    QVERIFY(!m_block->property("OutputData33").isValid());
}

void tst_AlarmSplitBlock::thirtyTwoToZero()
{
    m_block->setProperty("OutputNum", 32);
    // Index 32 is the enable output, behind O1 to O32; it must be the same port when it is back at
    // index 0.
    const QString olUuid = m_block->getOutPortUuid(32);
    PropertyEventRecorder recorder(m_block.data());
    NotificationLog log(m_block.data());
    m_block->setProperty("OutputNum", 0);

    QCOMPARE(log.entries(), QStringList{QStringLiteral("size")});
    QCOMPARE(outPortNames(m_block.data()), QStringList{QStringLiteral("OL")});
    QCOMPARE(m_block->getOutPortUuid(0), olUuid);
    QCOMPARE(
            propertyKeys(m_block.data()),
            QStringList({QStringLiteral("_ShowName"), QStringLiteral("_ValueEditType_OutputNum")}));
    QCOMPARE(m_block->getErrorInfo(), QStringLiteral("拆分个数必须大于0"));

    // Each output goes in ascending order, its port first, then its value and its hints.
    QStringList expected;
    for (int k = 1; k <= 32; ++k) {
        // Of 33 ports, 33 - k are left once output k's port is gone: "OutputData1 @32" at the
        // start, "OutputData32 @1" at the end, when just OL remains.
        const QString suffix = QStringLiteral("OutputData%1 @%2").arg(k).arg(33 - k);
        expected << suffix << QLatin1String("_ValueEditType_") + suffix
                 << QLatin1String("_ComboBoxItem_") + suffix;
    }
    QCOMPARE(recorder.m_entries, expected);
}

void tst_AlarmSplitBlock::countDuringSizeNotification()
{
    QList<int> seen;
    connect(m_block.data(), &CBlock::signalPortSizeChanged, this,
            [&] { seen.append(m_block->property("OutputNum").toInt()); });
    m_block->setProperty("OutputNum", 4);
    m_block->setProperty("OutputNum", 1);
    // The block stores the count after the notification, so the handler reads the count before
    // each write: 0 while going to 4, then 4 while going to 1.
    QCOMPARE(seen, QList<int>({0, 4}));
    QCOMPARE(m_block->property("OutputNum").toInt(), 1);
}

void tst_AlarmSplitBlock::nestedCountWrite_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("nested");
    QTest::addColumn<bool>("fromPropertyEvent");

    QTest::newRow("0 to 3, nested 1") << 0 << 3 << 1 << false;
    QTest::newRow("0 to 3, nested 5") << 0 << 3 << 5 << false;
    QTest::newRow("5 to 2, nested 0") << 5 << 2 << 0 << false;
    // An out-of-range nested count gets the warning, not the error for more than 32, because the
    // block checks for a change in progress first. The same holds for the next row, which would
    // otherwise be refused as equal or accepted.
    QTest::newRow("2 to 4, nested 40") << 2 << 4 << 40 << false;
    QTest::newRow("1 to 3, nested 3") << 1 << 3 << 3 << false;
    // The first event here is for O2's editor kind, after its port was inserted but before its
    // choice is set: a write acted on now would meet a half-made output.
    QTest::newRow("1 to 3, nested 0 from a property event") << 1 << 3 << 0 << true;
    // When shrinking, the first event comes as O2's value is cleared, with its port already
    // removed.
    QTest::newRow("4 to 1, nested 6 from a property event") << 4 << 1 << 6 << true;
}

// A host may write the count from its handler of the count's own notification; the block
// ignores that write and stays consistent, and the handler still sees the old count.
void tst_AlarmSplitBlock::nestedCountWrite()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, nested);
    QFETCH(bool, fromPropertyEvent);

    if (start)
        m_block->setProperty("OutputNum", start);
    QList<int> seen;
    const QMetaObject::Connection connection
            = connect(m_block.data(), &CBlock::signalPortSizeChanged, this, [&] {
                  // Read ahead of the nested write, so the list holds what the handler finds on
                  // entry.
                  seen.append(m_block->property("OutputNum").toInt());
                  if (!fromPropertyEvent)
                      m_block->setProperty("OutputNum", nested);
              });
    // Installed after the write of the starting count, whose events would otherwise trigger it. It
    // stays null in the rows that write from the signal handler.
    QScopedPointer<NestedCountWriter> writer(
            fromPropertyEvent ? new NestedCountWriter(m_block.data(), nested) : nullptr);
    NotificationLog log(m_block.data());
    // Must be announced before the write. Qt Test also fails the test if the message does not
    // come, so this checks that the nested write was noticed.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("AlarmSplitPlugin: OutputNum = %1 ignored: "
                                                   "written while the block is still changing "
                                                   "its count, from a handler of "
                                                   "signalPortSizeChanged or of its property "
                                                   "events")
                                            .arg(nested)));
    m_block->setProperty("OutputNum", count);
    // The closing write of 0 notifies too, and the handler would then attempt the nested write
    // again.
    disconnect(connection);

    QCOMPARE(seen, QList<int>{start});
    QCOMPARE(log.entries(), QStringList{QStringLiteral("size")});
    QCOMPARE(m_block->property("OutputNum").toInt(), count);
    QStringList ports;
    QStringList keys{QStringLiteral("_ShowName"), QStringLiteral("_ValueEditType_OutputNum")};
    for (int k = 1; k <= count; ++k) {
        ports.append(QStringLiteral("O%1").arg(k));
        const QString value = QStringLiteral("OutputData%1").arg(k);
        keys << QLatin1String("_ValueEditType_") + value << QLatin1String("_ComboBoxItem_") + value
             << value;
    }
    QCOMPARE(outPortNames(m_block.data()), ports << QStringLiteral("OL"));
    QStringList actualKeys = propertyKeys(m_block.data());
    // Sorted on both sides, as the set of keys matters here and not the order in which they were
    // added.
    actualKeys.sort();
    keys.sort();
    QCOMPARE(actualKeys, keys);

    // This write succeeds only if the block has left its changing state, and it shows that no port
    // or property of the nested count stayed behind.
    m_block->setProperty("OutputNum", 0);
    QCOMPARE(outPortNames(m_block.data()), QStringList{QStringLiteral("OL")});
    QCOMPARE(propertyKeys(m_block.data()).size(), 2);
}

void tst_AlarmSplitBlock::shrinkAndGrowKeepsChoices()
{
    const QString content = QStringLiteral("5-内容");
    m_block->setProperty("OutputNum", 3);
    m_block->setProperty("OutputData1", content);
    m_block->setProperty("OutputData2", content);
    const QString o1Uuid = m_block->getOutPortUuid(0);
    const QString o2Uuid = m_block->getOutPortUuid(1);

    NotificationLog log(m_block.data());
    m_block->setProperty("OutputNum", 1);
    // Shrinking takes outputs from the end, so O1 stays in place with its choice.
    QCOMPARE(outPortNames(m_block.data()),
             QStringList({QStringLiteral("O1"), QStringLiteral("OL")}));
    QCOMPARE(m_block->property("OutputData1").toString(), content);
    QVERIFY(!m_block->property("OutputData2").isValid());
    QVERIFY(!m_block->property("_ComboBoxItem_OutputData3").isValid());

    m_block->setProperty("OutputNum", 2);
    QCOMPARE(log.entries(), QStringList({QStringLiteral("size"), QStringLiteral("size")}));
    QCOMPARE(outPortNames(m_block.data()),
             QStringList({QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("OL")}));
    // O1 is the same port throughout, so a host can go on identifying it by its uuid.
    QCOMPARE(m_block->getOutPortUuid(0), o1Uuid);
    QCOMPARE(m_block->property("OutputData1").toString(), content);
    QCOMPARE(m_block->getOutPortDataType(0), textData);
    QCOMPARE(m_block->getOutPortShowName(0), QStringLiteral("内容"));
    // O2 is a new port under an old name: another uuid, and the starting field instead of the
    // content chosen earlier.
    QVERIFY(m_block->getOutPortUuid(1) != o2Uuid);
    QCOMPARE(m_block->property("OutputData2").toString(), QStringLiteral("0-时间"));
    QCOMPARE(m_block->getOutPortDataType(1), textData);
    QCOMPARE(m_block->getOutPortShowName(1), QStringLiteral("时间"));
}

// Runs with a QCoreApplication, so tests here cannot ask for the block's icon: pixmaps need a
// QGuiApplication.
QTEST_GUILESS_MAIN(tst_AlarmSplitBlock)
#include "tst_alarmsplitblock.moc"
