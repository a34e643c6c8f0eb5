/*
 * Exercises CBlock's port calls and its signal for dynamic properties. QtTest runs init() before
 * each test function and data row, so a test starts from a new block with one input and two
 * outputs. portSummary() turns the ports into lines of text, which lets a test compare the whole
 * list at once. The table of wrong calls pairs a call with the exact warning it must cause.
 */
#include <cblock.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using BlockCall = std::function<void(CBlock &)>;
// QTest keeps table cells in QVariants, so Qt's meta-type system must know this type before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(BlockCall)

class tst_CBlock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void portOrder();
    void uniqueIdentifiers();
    void callerMistakes_data();
    void callerMistakes();
    void dynamicPropertyNotification();

private:
    QStringList portSummary() const;

    QScopedPointer<CBlock> m_block;
};

void tst_CBlock::init()
{
    // The reset comes first: it deletes the previous block, and the ports below are made with the
    // new block's pointer.
    m_block.reset(new CBlock);
    m_block->addInPort(CPort(m_block.data(), QStringLiteral("I1"), PortDataAlarm));
    m_block->addOutPort(CPort(m_block.data(), QStringLiteral("A"), PortDataId));
    m_block->addOutPort(CPort(m_block.data(), QStringLiteral("B"), PortDataText));
}

QStringList tst_CBlock::portSummary() const
{
    // Inputs come before outputs, in index order, with the data type as its number. Identifiers
    // are left out, so a change to those alone goes unseen here.
    QStringList summary;
    for (int i = 0; i < m_block->getInPortSize(); ++i)
        summary << QStringLiteral("in %1 %2 %3")
                           .arg(m_block->getInPortName(i))
                           .arg(m_block->getInPortDataType(i))
                           .arg(m_block->getInPortShowName(i));
    for (int i = 0; i < m_block->getOutPortSize(); ++i)
        summary << QStringLiteral("out %1 %2 %3")
                           .arg(m_block->getOutPortName(i))
                           .arg(m_block->getOutPortDataType(i))
                           .arg(m_block->getOutPortShowName(i));
    return summary;
}

void tst_CBlock::portOrder()
{
    m_block->insertOutPort(1, CPort(m_block.data(), QStringLiteral("M"), PortDataEnable));
    // With A, M and B present, index 3 equals the size, which is allowed and appends: A, M, B, Z.
    // Removing B below leaves A, M, Z.
    m_block->insertOutPort(3, CPort(m_block.data(), QStringLiteral("Z"), PortDataEnable));
    m_block->setOutPortShowName(1, QStringLiteral("middle"));
    m_block->setOutPortDataType(0, PortDataAlarm);
    m_block->setInPortShowName(0, QStringLiteral("alarm"));
    m_block->removeOutPort(QStringLiteral("B"));

    // The number 4 is PortDataAlarm and 2 is PortDataEnable; a line ending in a space has an empty
    // show name.
    QCOMPARE(portSummary(),
             QStringList({QStringLiteral("in I1 4 alarm"), QStringLiteral("out A 4 "),
                          QStringLiteral("out M 2 middle"), QStringLiteral("out Z 2 ")}));
}

void tst_CBlock::uniqueIdentifiers()
{
    const QString a = m_block->getOutPortUuid(0);
    QVERIFY(!a.isEmpty());
    QVERIFY(a != m_block->getOutPortUuid(1));
    QVERIFY(a != m_block->getInPortUuid(0));
    // The new port has the name and type of the first one, so an identifier built from those would
    // repeat. The older A moves from index 0 to 1 and must keep its own.
    m_block->insertOutPort(0, CPort(m_block.data(), QStringLiteral("A"), PortDataId));
    QVERIFY(m_block->getOutPortUuid(0) != a);
    QCOMPARE(m_block->getOutPortUuid(1), a);
}

void tst_CBlock::callerMistakes_data()
{
    QTest::addColumn<BlockCall>("call");
    QTest::addColumn<QString>("warning");

    const auto row = [](const char *name, BlockCall call, const char *warning) {
        QTest::newRow(name) << call << QString::fromLatin1(warning);
    };
    row(
            "get input name", [](CBlock &b) { QCOMPARE(b.getInPortName(1), QString()); },
            "CBlock::getInPortName: index 1 out of range (1 ports)");
    row(
            "get input show name", [](CBlock &b) { QCOMPARE(b.getInPortShowName(-1), QString()); },
            "CBlock::getInPortShowName: index -1 out of range (1 ports)");
    row(
            "get input type", [](CBlock &b) { QCOMPARE(b.getInPortDataType(7), PortDataId); },
            "CBlock::getInPortDataType: index 7 out of range (1 ports)");
    row(
            "get input uuid", [](CBlock &b) { QCOMPARE(b.getInPortUuid(1), QString()); },
            "CBlock::getInPortUuid: index 1 out of range (1 ports)");
    row(
            "get output name", [](CBlock &b) { QCOMPARE(b.getOutPortName(2), QString()); },
            "CBlock::getOutPortName: index 2 out of range (2 ports)");
    row(
            "get output show name",
            [](CBlock &b) { QCOMPARE(b.getOutPortShowName(-5), QString()); },
            "CBlock::getOutPortShowName: index -5 out of range (2 ports)");
    row(
            "get output type", [](CBlock &b) { QCOMPARE(b.getOutPortDataType(2), PortDataId); },
            "CBlock::getOutPortDataType: index 2 out of range (2 ports)");
    row(
            "get output uuid", [](CBlock &b) { QCOMPARE(b.getOutPortUuid(2), QString()); },
            "CBlock::getOutPortUuid: index 2 out of range (2 ports)");
    row(
            "set input show name", [](CBlock &b) { b.setInPortShowName(1, QStringLiteral("x")); },
            "CBlock::setInPortShowName: index 1 out of range (1 ports)");
    row(
            "set output show name", [](CBlock &b) { b.setOutPortShowName(2, QStringLiteral("x")); },
            "CBlock::setOutPortShowName: index 2 out of range (2 ports)");
    row(
            "set output type", [](CBlock &b) { b.setOutPortDataType(-1, PortDataText); },
            "CBlock::setOutPortDataType: index -1 out of range (2 ports)");
    // With two outputs an insert may use indexes 0 to 2, where 2 appends, so 3 is the first one
    // refused.
    row(
            "insert past the end",
            [](CBlock &b) { b.insertOutPort(3, CPort(&b, QStringLiteral("X"), PortDataId)); },
            "CBlock::insertOutPort: index 3 out of range (2 ports)");
    row(
            "insert before the start",
            [](CBlock &b) { b.insertOutPort(-1, CPort(&b, QStringLiteral("X"), PortDataId)); },
            "CBlock::insertOutPort: index -1 out of range (2 ports)");
    // Names are matched by case: the block has an output A, but none named a.
    row(
            "remove unknown", [](CBlock &b) { b.removeOutPort(QStringLiteral("a")); },
            "CBlock::removeOutPort: no output port named \"a\"");
}

void tst_CBlock::callerMistakes()
{
    QFETCH(BlockCall, call);
    QFETCH(QString, warning);

    const QStringList before = portSummary();
    // The expected message is set up before the call, and QtTest fails the test if it does not
    // arrive.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A QCOMPARE that fails inside the call leaves just the lambda, but QtTest still records the
    // failure.
    call(*m_block);
    QCOMPARE(portSummary(), before);
}

void tst_CBlock::dynamicPropertyNotification()
{
    QSignalSpy spy(m_block.data(), &CBlock::signalDynamicPropertyChanged);
    m_block->setProperty("_ShowName", QStringLiteral("x"));
    // An invalid QVariant removes the property, which Qt reports with the same type of event as
    // setting it.
    m_block->setProperty("_ShowName", QVariant());
    // A plain QEvent of the right type carries no property name, so it must cause no signal and
    // the count stays at 2.
    QEvent bare(QEvent::DynamicPropertyChange);
    QCoreApplication::sendEvent(m_block.data(), &bare);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("_ShowName"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("_ShowName"));
}

QTEST_GUILESS_MAIN(tst_CBlock)
#include "tst_cblock.moc"
