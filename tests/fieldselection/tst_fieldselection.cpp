/*
 * Checks how a write to an output's choice property, named "OutputData" plus the output's number,
 * changes the data type and shown name of that port, and which signals the block sends in which
 * order. A new block with two outputs is built for each test function and each data row, so no
 * test depends on what another one left behind. The tests write properties or send raw events,
 * then compare the ports and the recorded notifications with what is expected.
 */
#include "blocktestsupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QScopedPointer>

// Lets the enum travel through QVariant, which the addColumn and QFETCH of the data-driven test
// need.
Q_DECLARE_METATYPE(EPortDataType)

class tst_FieldSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choiceRetypesItsOwnPort();
    void choice_data();
    void choice();
    void sameChoiceAgain();
    void keysForTheBase_data();
    void keysForTheBase();
    void otherEventsForTheBase();
    void ownWritesAreShielded();

private:
    // Gives name, data type and shown name as one text, so that one comparison covers all three. A
    // text port reads "O2 3 时间", an id port "O2 0 优先级ID".
    QString portState(int index) const;

    BlockFactory m_factory;
    // Declared after the factory, so it is destroyed before the factory that made the block.
    QScopedPointer<CBlock> m_block;
};

// Qt Test runs this before each test function and each data row. Two outputs give three ports: O1,
// O2 and the enable output OL at index 2.
void tst_FieldSelection::init()
{
    m_block.reset(m_factory.create());
    QVERIFY(m_block);
    m_block->setProperty("OutputNum", 2);
}

void tst_FieldSelection::cleanup()
{
    m_block.reset();
}

QString tst_FieldSelection::portState(int index) const
{
    return QStringLiteral("%1 %2 %3")
            .arg(m_block->getOutPortName(index))
            .arg(m_block->getOutPortDataType(index))
            .arg(m_block->getOutPortShowName(index));
}

void tst_FieldSelection::choiceRetypesItsOwnPort()
{
    const QString o1 = portState(0);
    const QString o2Uuid = m_block->getOutPortUuid(1);
    QStringList calls;
    // The handlers read the port while the signal is being sent, so each entry shows its state at
    // that moment: still the old field on removal, already the new one on change.
    connect(m_block.data(), &CBlock::signalPortRemoved, this, [&](const QString &uuid) {
        calls << QStringLiteral("removed %1, %2").arg(uuid == o2Uuid).arg(portState(1));
    });
    connect(m_block.data(), &CBlock::signalPortChanged, this,
            [&] { calls << QStringLiteral("changed, ") + portState(1); });
    connect(m_block.data(), &CBlock::signalDynamicPropertyChanged, this,
            [&](const QString &name) { calls << QStringLiteral("base ") + name; });

    m_block->setProperty("OutputData2", QStringLiteral("4-优先级ID"));

    QCOMPARE(calls,
             QStringList({QStringLiteral("removed 1, O2 3 时间"),
                          QStringLiteral("changed, O2 0 优先级ID"),
                          QStringLiteral("base OutputData2")}));
    // The port's removal was announced, yet it is the same port afterwards, with the same uuid.
    QCOMPARE(m_block->getOutPortUuid(1), o2Uuid);
    QCOMPARE(portState(0), o1);
    QCOMPARE(m_block->getOutPortSize(), 3);
}

// The leading number of the value picks the field. 10 and 11 count as two digits; a number beyond
// 11 falls back to its first digit, so "12-x" picks field 1.
void tst_FieldSelection::choice_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<EPortDataType>("dataType");
    QTest::addColumn<QString>("showName");

    // Output 1 starts from "4-优先级ID", so an unrecognised value shows as no change.
    const QString unchanged = QStringLiteral("优先级ID");
    QTest::newRow("measuring-point tag") << QVariant(QStringLiteral("10-测点标签")) << textData
                                         << QStringLiteral("测点标签");
    QTest::newRow("device tag") << QVariant(QStringLiteral("11-设备标签")) << textData
                                << QStringLiteral("设备标签");
    QTest::newRow("domain") << QVariant(QStringLiteral("1-域ID")) << idData
                            << QStringLiteral("域ID");
    QTest::newRow("time") << QVariant(QStringLiteral("0-时间")) << textData
                          << QStringLiteral("时间");
    QTest::newRow("device group") << QVariant(QStringLiteral("9-设备组标签")) << textData
                                  << QStringLiteral("设备组标签");
    QTest::newRow("index alone") << QVariant(QStringLiteral("7")) << idData
                                 << QStringLiteral("专业ID");
    QTest::newRow("index, any text")
            << QVariant(QStringLiteral("7abc")) << idData << QStringLiteral("专业ID");
    QTest::newRow("1, not 10 or 11")
            << QVariant(QStringLiteral("1x")) << idData << QStringLiteral("域ID");
    QTest::newRow("12 reads as 1")
            << QVariant(QStringLiteral("12-x")) << idData << QStringLiteral("域ID");
    QTest::newRow("int value") << QVariant(5) << textData << QStringLiteral("内容");
    QTest::newRow("empty") << QVariant(QString()) << idData << unchanged;
    QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << idData << unchanged;
    QTest::newRow("leading blank")
            << QVariant(QStringLiteral(" 5-内容")) << idData << unchanged;
    // Setting an invalid QVariant removes a dynamic property, and Qt sends the change event for
    // that too.
    QTest::newRow("removed property") << QVariant() << idData << unchanged;
}

void tst_FieldSelection::choice()
{
    QFETCH(QVariant, value);
    QFETCH(EPortDataType, dataType);
    QFETCH(QString, showName);

    m_block->setProperty("OutputData1", QStringLiteral("4-优先级ID"));
    const QString o2 = portState(1);
    // Created after the starting value is written, so that only the write under test is logged.
    NotificationLog log(m_block.data());
    m_block->setProperty("OutputData1", value);

    // These three entries are expected for each row, even where the value is not recognised and
    // the port stays as it was.
    QCOMPARE(log.entries(),
             QStringList({QStringLiteral("removed ") + m_block->getOutPortUuid(0),
                          QStringLiteral("changed"), QStringLiteral("base OutputData1")}));
    QCOMPARE(m_block->getOutPortName(0), QStringLiteral("O1"));
    QCOMPARE(m_block->getOutPortDataType(0), dataType);
    QCOMPARE(m_block->getOutPortShowName(0), showName);
    QCOMPARE(portState(1), o2);
}

// Puts the port out of step with its property by hand, then sends the event alone. The block must
// read the property again and restore "时间" and the text type.
void tst_FieldSelection::sameChoiceAgain()
{
    // Qt sends no event for a write of the value a property holds; a host may send one.
    m_block->setOutPortShowName(0, QStringLiteral("stale"));
    m_block->setOutPortDataType(0, idData);
    NotificationLog log(m_block.data());
    QDynamicPropertyChangeEvent change("OutputData1");
    QCoreApplication::sendEvent(m_block.data(), &change);

    QCOMPARE(log.entries(),
             QStringList({QStringLiteral("removed ") + m_block->getOutPortUuid(0),
                          QStringLiteral("changed"), QStringLiteral("base OutputData1")}));
    QCOMPARE(m_block->getOutPortDataType(0), textData);
    QCOMPARE(m_block->getOutPortShowName(0), QStringLiteral("时间"));
}

// A key counts as a choice only if it is exactly "OutputData" plus the number of an existing
// output. With two outputs, OutputData9 belongs to no port.
void tst_FieldSelection::keysForTheBase_data()
{
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("output without port") << QByteArray("OutputData9");
    QTest::newRow("no number") << QByteArray("OutputData");
    QTest::newRow("trailing text") << QByteArray("OutputData1x");
    QTest::newRow("edit hint") << QByteArray("_ValueEditType_OutputData1");
    QTest::newRow("choice items") << QByteArray("_ComboBoxItem_OutputData1");
    QTest::newRow("display name") << QByteArray("_ShowName");
    QTest::newRow("other case") << QByteArray("outputdata1");
    // Named like a port, a key is still not a port's choice.
    QTest::newRow("data output's name") << QByteArray("O1");
    QTest::newRow("enable output's name") << QByteArray("OL");
}

void tst_FieldSelection::keysForTheBase()
{
    QFETCH(QByteArray, key);

    const QStringList ports{portState(0), portState(1), portState(2)};
    NotificationLog log(m_block.data());
    m_block->setProperty(key.constData(), QStringLiteral("4-优先级ID"));

    // One entry from the base and no removal or change: the ports were left alone.
    QCOMPARE(log.entries(), QStringList{QStringLiteral("base ") + QString::fromLatin1(key)});
    QCOMPARE(QStringList({portState(0), portState(1), portState(2)}), ports);
}

void tst_FieldSelection::otherEventsForTheBase()
{
    NotificationLog log(m_block.data());
    // Only a real change event names a property; a bare event of that type is passed on.
    QEvent bare(QEvent::DynamicPropertyChange);
    QCoreApplication::sendEvent(m_block.data(), &bare);
    QCOMPARE(log.entries(), QStringList());

    // The base's handling is visible for deferred deletion: QObject deletes the block.
    QPointer<CBlock> block = m_block.take();
    // The scoped pointer gave up the block above, so cleanup does not delete it a second time.
    QEvent deferredDelete(QEvent::DeferredDelete);
    QVERIFY(QCoreApplication::sendEvent(block.data(), &deferredDelete));
    QVERIFY(!block);
}

// Raising OutputNum makes the block write properties for its new outputs. Those writes must reach
// neither the base nor the log.
void tst_FieldSelection::ownWritesAreShielded()
{
    m_block->setProperty("OutputData1", QStringLiteral("5-内容"));
    m_block->setProperty("OutputData2", QStringLiteral("1-域ID"));

    // An event arriving while the block writes its own properties is refused outright.
    class Interloper : public QObject
    {
    public:
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() == QEvent::DynamicPropertyChange && !m_sent) {
                // Set before sending, because the foreign event passes through this same filter
                // and would otherwise send another one without end.
                m_sent = true;
                QDynamicPropertyChangeEvent foreign("_ShowName");
                m_result = QCoreApplication::sendEvent(watched, &foreign);
            }
            // Lets the event go on to the block; returning true would swallow it.
            return false;
        }
        bool m_sent = false;
        // Starts as true, so that a false can only come from the refused event.
        bool m_result = true;
    } interloper;
    m_block->installEventFilter(&interloper);

    NotificationLog log(m_block.data());
    m_block->setProperty("OutputNum", 5);
    m_block->removeEventFilter(&interloper);
    m_block->setProperty("OutputNum", 1);
    m_block->setProperty("OutputNum", 3);

    QVERIFY(interloper.m_sent);
    QVERIFY(!interloper.m_result);
    // One entry for each change of the count, 2 to 5, 5 to 1 and 1 to 3, and none for the
    // properties written along the way.
    QCOMPARE(log.entries(),
             QStringList({QStringLiteral("size"), QStringLiteral("size"), QStringLiteral("size")}));
    QCOMPARE(portState(0), QStringLiteral("O1 3 内容"));
    QCOMPARE(m_block->property("OutputData1").toString(), QStringLiteral("5-内容"));
    // Shrinking to one output dropped the choice "1-域ID" of output 2, so growing again starts it
    // from the default. Output 1 was never dropped and keeps its choice.
    QCOMPARE(portState(1), QStringLiteral("O2 3 时间"));
    QCOMPARE(portState(2), QStringLiteral("O3 3 时间"));
}

QTEST_GUILESS_MAIN(tst_FieldSelection)
#include "tst_fieldselection.moc"
