#include "alarmplugins.h"
#include "blocktestsupport.h"
#include "editordriver.h"
#include "wiredescription.h"

#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cdiagramscene.h"
#include "cdrawnport.h"
#include "cmainwindow.h"
#include "cwireitem.h"
#include "cwiremenu.h"

#include <cplugincatalog.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>

namespace {

// The blocks every test starts from, in the canvas's order: an alarm source, an alarm split
// block with two outputs, and two alarm notices.
const int splitBlock = 1;

// The wires are inserted as they stand between the brackets of the JSON array, so they must be
// comma-separated objects; an empty array gives a diagram without wires. lastType replaces the
// type of the fourth block, which lets a test put in one that no plug-in knows.
QByteArray diagramWith(const QByteArray &wires,
                       const QByteArray &lastType = QByteArrayLiteral("alarmnotice"))
{
    // Tests rely on these numbers: wireRules() expects the split block still at 200, 40, and
    // OutputNum 2 provides the ports O1 and O2 but no O3.
    return R"({"format": "fbd-diagram", "version": 1, "blocks": [
        {"type": "alarmsource", "x": 20, "y": 40},
        {"type": "alarmsplit", "x": 200, "y": 40, "properties": {"OutputNum": 2}},
        {"type": "alarmnotice", "x": 420, "y": 20},
        {"type": ")"
            + lastType + R"(", "x": 420, "y": 180}], "wires": [)" + wires + "]}";
}

} // namespace

class tst_EditorWires : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wireRules_data();
    void wireRules();
    void rewire_data();
    void rewire();
    void wireByKeys_data();
    void wireByKeys();
    void fieldChoiceDropsItsWire_data();
    void fieldChoiceDropsItsWire();
    void smallerCountKeepsOtherWires();
    void deleteAndUndo_data();
    void deleteAndUndo();
    void saveAndOpen();
    void wiresOnOpen_data();
    void wiresOnOpen();
    void closeWhileDrawing_data();
    void closeWhileDrawing();

private:
    CBlockItem *block(int index) const;
    const CDrawnPort *port(const QString &end) const;
    QPointF at(const QString &end) const;
    void drawWire(const QString &wire);
    QStringList highlightedPorts() const;
    // Of the wires before an edit, shown as given, the removed ones are named.
    void verifyRemovalShown(const QStringList &removed, const QVector<CWire> &before,
                            const QStringList &shown) const;

    // Declared before the window, so it is destroyed after it: members go in reverse order.
    CPluginCatalog m_catalog;
    QScopedPointer<CMainWindow> m_window;
    QScopedPointer<EditorDriver> m_driver;
    QTemporaryDir m_dir;
};

void tst_EditorWires::initTestCase()
{
    addAlarmPlugins(&m_catalog);
    QVERIFY(m_dir.isValid());
}

void tst_EditorWires::init()
{
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1400, 800);
    m_window->show();
    // Mouse and key events need a window that is on the screen, so nothing else starts before it
    // is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_driver.reset(new EditorDriver(m_window.data()));
    // Each row writes the file again and opens it, so it starts with an unwired diagram whatever
    // the row before it did.
    const QString fileName = m_dir.filePath(QStringLiteral("start.json"));
    QVERIFY(writeFile(fileName, diagramWith(QByteArray())));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());
    // Ports may be drawn some time after the file is open. Drags take their positions from drawn
    // ports, so the test waits until the split block has its last output.
    QTRY_VERIFY(block(splitBlock)->findDrawnPort(QStringLiteral("O2")));
}

void tst_EditorWires::cleanup()
{
    // The driver was given a plain pointer to the window, so it goes first.
    m_driver.reset();
    m_window.reset();
}

CBlockItem *tst_EditorWires::block(int index) const
{
    // value() gives a null pointer for a place outside the list, where at() would assert.
    return m_window->getScene()->getBlockItems().value(index);
}

// "1.O2": the port O2 of the canvas's second block.
const CDrawnPort *tst_EditorWires::port(const QString &end) const
{
    const QStringList parts = end.split(QLatin1Char('.'));
    CBlockItem *item = block(parts.value(0).toInt());
    return item ? item->findDrawnPort(parts.value(1)) : nullptr;
}

// Gives the port's place in scene coordinates, so it can be mixed with offsets and block
// rectangles. It does not test for a missing block or port; callers name ones that are there.
QPointF tst_EditorWires::at(const QString &end) const
{
    const QStringList parts = end.split(QLatin1Char('.'));
    return EditorDriver::getPortPosition(block(parts.value(0).toInt()), parts.value(1));
}

// "1.O2>2.I2", dragged from the first port to the second.
void tst_EditorWires::drawWire(const QString &wire)
{
    const QStringList ends = wire.split(QLatin1Char('>'));
    // A failed check here leaves drawWire() alone and marks the test as failed; the calling test
    // still runs on.
    QVERIFY2(port(ends.value(0)) && port(ends.value(1)), qPrintable(wire));
    m_driver->drag(at(ends.value(0)), at(ends.value(1)));
}

// Lists ports by block and then in the order in which each block holds its drawn ports. The
// expected lists in wireRules_data() have to follow that order.
QStringList tst_EditorWires::highlightedPorts() const
{
    QStringList ports;
    const QList<CBlockItem *> blocks = m_window->getScene()->getBlockItems();
    for (int i = 0; i < blocks.size(); ++i) {
        for (const CDrawnPort &port : blocks.at(i)->getDrawnPorts()) {
            if (blocks.at(i)->isPortHighlighted(port.getName()))
                ports.append(QStringLiteral("%1.%2").arg(i).arg(port.getName()));
        }
    }
    return ports;
}

void tst_EditorWires::wireRules_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QStringList>("highlighted");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("same type") << QStringList() << QStringLiteral("1.O1>2.I2")
                               << QStringList({QStringLiteral("2.I2"), QStringLiteral("3.I2")})
                               << QString();
    QTest::newRow("from the input")
            << QStringList() << QStringLiteral("2.I2>1.O1")
            << QStringList({QStringLiteral("1.O1"), QStringLiteral("1.O2")}) << QString();
    QTest::newRow("alarm") << QStringList() << QStringLiteral("0.O1>1.I1")
                           << QStringList{QStringLiteral("1.I1")} << QString();
    QTest::newRow("another type") << QStringList() << QStringLiteral("1.OL>2.I2")
                                  << QStringList({QStringLiteral("1.IL"), QStringLiteral("2.IL"),
                                                  QStringLiteral("3.IL")})
                                  << QStringLiteral(
                                             "告警拆分 #1 使能 的数据类型为使能，告警通知 #1 文本 "
                                             "的为文本：连线只连接同一数据类型的端口");
    QTest::newRow("output to output")
            << QStringList() << QStringLiteral("1.OL>0.OL")
            << QStringList({QStringLiteral("1.IL"), QStringLiteral("2.IL"), QStringLiteral("3.IL")})
            << QStringLiteral("告警拆分 #1 使能 和 告警源 #1 使能 都是输出：连线从输出连到输入");
}

void tst_EditorWires::wireRules()
{
    QFETCH(QStringList, before);
    QFETCH(QString, wire);
    QFETCH(QStringList, highlighted);
    QFETCH(QString, refusal);
    for (const QString &existing : before)
        drawWire(existing);
    QStringList wires = describeWires(*m_window->getDiagram());
    QCOMPARE(wires, before);
    const int commands = m_window->getUndoStack()->count();

    const QStringList ends = wire.split(QLatin1Char('>'));
    m_driver->press(at(ends.first()));
    m_driver->moveTo(at(ends.first()) + QPointF(60, 90));
    QCOMPARE(highlightedPorts(), highlighted);
    m_driver->moveTo(at(ends.last()));
    m_driver->release();
    QCOMPARE(highlightedPorts(), QStringList());
    // Nothing moved: the press on a port started a wire, not a drag of its block.
    QCOMPARE(block(splitBlock)->pos(), QPointF(200, 40));

    if (refusal.isEmpty()) {
        const QString outputFirst = port(ends.first())->getSide() == CDrawnPort::SideOutput
                ? wire
                : ends.last() + QLatin1Char('>') + ends.first();
        wires.append(outputFirst);
        wires.sort();
        QCOMPARE(m_window->getUndoStack()->count(), commands + 1);
    } else {
        QCOMPARE(m_window->statusBar()->currentMessage(), refusal);
        QCOMPARE(m_window->getUndoStack()->count(), commands);
    }
    QCOMPARE(describeWires(*m_window->getDiagram()), wires);
    if (refusal.isEmpty()) {
        // Its tooltip, at its middle between the blocks, names both ends.
        const QString input = port(ends.first())->getSide() == CDrawnPort::SideInput ? ends.first()
                                                                                     : ends.last();
        const QStringList parts = input.split(QLatin1Char('.'));
        CWire made;
        QVERIFY(m_window->getDiagram()->findWireInto(
                {block(parts.value(0).toInt())->getId(), parts.value(1)}, &made));
        QCOMPARE(m_driver->getToolTipAt((at(ends.first()) + at(ends.last())) / 2),
                 CDiagramWords::describeWire(*m_window->getDiagram(), made));
        m_driver->trigger("undo");
        QCOMPARE(describeWires(*m_window->getDiagram()), before);
    }
}

// Where the press lands decides what happens: on an output it starts a new wire, while on an input
// that has a wire it picks up the end of that wire.
void tst_EditorWires::rewire_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("pressed");
    // A port, or "" for the canvas below the last block.
    QTest::addColumn<QString>("released");
    QTest::addColumn<QStringList>("after");
    const QString wire = QStringLiteral("1.O2>2.I2");
    QTest::newRow("a new wire onto an occupied input")
            << QStringList{wire} << QStringLiteral("1.O1") << QStringLiteral("2.I2")
            << QStringList{QStringLiteral("1.O1>2.I2")};
    QTest::newRow("an input end to another input")
            << QStringList{wire} << QStringLiteral("2.I2") << QStringLiteral("3.I2")
            << QStringList{QStringLiteral("1.O2>3.I2")};
    // Two wires become one: the end moved from 2.I2 takes 3.I2 and displaces the wire from O1 that
    // was there.
    QTest::newRow("an input end onto an occupied input")
            << QStringList{QStringLiteral("1.O1>3.I2"), wire} << QStringLiteral("2.I2")
            << QStringLiteral("3.I2") << QStringList{QStringLiteral("1.O2>3.I2")};
    // Letting go over empty canvas removes the wire that was picked up.
    QTest::newRow("an input end onto the canvas")
            << QStringList{wire} << QStringLiteral("2.I2") << QString() << QStringList();
    QTest::newRow("an input end back onto its input")
            << QStringList{wire} << QStringLiteral("2.I2") << QStringLiteral("2.I2")
            << QStringList{wire};
    // The target refuses the type, so the wire falls back to where it was instead of being lost.
    QTest::newRow("an input end onto an input of another type")
            << QStringList{wire} << QStringLiteral("2.I2") << QStringLiteral("3.I1")
            << QStringList{wire};
}

// Each change is one step, which undo takes back whole.
void tst_EditorWires::rewire()
{
    QFETCH(QStringList, before);
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    QFETCH(QStringList, after);
    for (const QString &existing : before)
        drawWire(existing);
    // The rows must list their wires in the order of describeWires(), or this comparison fails
    // before the drag begins.
    QCOMPARE(describeWires(*m_window->getDiagram()), before);
    const int steps = m_window->getUndoStack()->count();

    // 80 below the lower left corner of the last block, which is clear of every block.
    const QPointF to = released.isEmpty()
            ? block(3)->sceneBoundingRect().bottomLeft() + QPointF(0, 80)
            : at(released);
    m_driver->press(at(pressed));
    m_driver->moveTo(to);
    m_driver->release();
    QCOMPARE(describeWires(*m_window->getDiagram()), after);
    // Putting a wire back where it was must not add an empty undo step; a displaced wire and the
    // one replacing it count as one.
    const bool changed = after != before;
    QCOMPARE(m_window->getUndoStack()->count(), steps + (changed ? 1 : 0));
    // Checked for unchanged rows too: a wire that was picked up and put back has to be visible
    // again.
    for (const CWire &wire : m_window->getDiagram()->getWires())
        QVERIFY(m_window->getScene()->findWireItem(wire)->isVisible());
    if (!changed)
        return;
    m_driver->trigger("undo");
    QCOMPARE(describeWires(*m_window->getDiagram()), before);
    m_driver->trigger("redo");
    QCOMPARE(describeWires(*m_window->getDiagram()), after);
}

void tst_EditorWires::wireByKeys_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a free input") << QStringList() << QStringList{QStringLiteral("1.O1>2.I2")};
    QTest::newRow("an occupied input")
            << QStringList{QStringLiteral("1.O2>2.I2")} << QStringList{QStringLiteral("1.O1>2.I2")};
}

// Ctrl+L on the selected split block, then its output O1 and the first notice's text input.
void tst_EditorWires::wireByKeys()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    for (const QString &existing : before)
        drawWire(existing);
    const int steps = m_window->getUndoStack()->count();
    // The shortcut works on the selection, so the split block is selected first; the view gets the
    // focus because the key is sent to it.
    m_driver->select(block(splitBlock));
    m_window->activateWindow();
    m_window->getView()->setFocus();
    QTest::keyClick(m_window->getView(), Qt::Key_L, Qt::ControlModifier);

    CWireMenu *menu = nullptr;
    // The search is repeated until the menu exists. The inner parentheses show that the assignment
    // is meant.
    QTRY_VERIFY((menu = m_window->findChild<CWireMenu *>()));
    // There is a submenu for each output, found by the port's name.
    const QMenu *inputs = menu->findChild<QMenu *>(QStringLiteral("O1"));
    QVERIFY(inputs);
    QStringList offered;
    for (const QAction *action : inputs->actions())
        offered << action->objectName();
    // The entries are named after the block's id, not its place on the canvas, so the expected
    // names are built from getId().
    const QString first = QStringLiteral("%1.I2").arg(block(2)->getId());
    // Only the inputs of the output's data type.
    QCOMPARE(offered, QStringList({first, QStringLiteral("%1.I2").arg(block(3)->getId())}));
    // Triggering the action directly does not go through the menu's own mouse handling, so the
    // menu is closed by hand.
    inputs->findChild<QAction *>(first)->trigger();
    menu->close();

    QCOMPARE(describeWires(*m_window->getDiagram()), after);
    // One step also when the input was occupied: removing the old wire and adding the new one
    // belong together.
    QCOMPARE(m_window->getUndoStack()->count(), steps + 1);
    m_driver->trigger("undo");
    QCOMPARE(describeWires(*m_window->getDiagram()), before);
}

// The wires named "1.O2>2.I2" of before are named in the status bar, the panel and the undo
// entry, by their ends as the user sees them, and no other wire of before is.
void tst_EditorWires::verifyRemovalShown(const QStringList &removed, const QVector<CWire> &before,
                                         const QStringList &shown) const
{
    const CDiagram *diagram = m_window->getDiagram();
    const QString status = m_window->statusBar()->currentMessage();
    const auto *note = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("message"));
    // isVisibleTo() asks whether the note would show if the window did, so it does not depend on
    // the state of the window itself.
    QVERIFY(note->isVisibleTo(m_window.data()));
    const QString undo = diagram->getUndoStack()->undoText();
    for (int i = 0; i < before.size(); ++i) {
        // before and shown run in parallel: shown.at(i) is the text the user sees for
        // before.at(i). The short form is used just to look the wire up among the removed ones.
        const bool named = removed.contains(describeWire(before.at(i), diagram->getBlockIds()));
        // Compared in both directions, so the check also fails when a wire that stayed is
        // mentioned.
        QCOMPARE(status.contains(shown.at(i)), named);
        QCOMPARE(note->text().contains(shown.at(i)), named);
        QCOMPARE(undo.contains(shown.at(i)), named);
    }
}

// newWire leads to an input that fits the new type: I1 for an id, I2 for a text.
void tst_EditorWires::fieldChoiceDropsItsWire_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("newWire");
    // The block announces the port as removed before it retypes it, whatever the new type.
    QTest::newRow("another type") << QStringLiteral("4-优先级ID") << int(PortDataId)
                                  << QStringLiteral("1.O2>3.I1");
    QTest::newRow("the same type")
            << QStringLiteral("5-内容") << int(PortDataText) << QStringLiteral("1.O2>3.I2");
}

void tst_EditorWires::fieldChoiceDropsItsWire()
{
    QFETCH(QString, choice);
    QFETCH(int, dataType);
    QFETCH(QString, newWire);
    for (const char *wire : {"0.O1>1.I1", "1.O2>2.I2", "1.OL>2.IL"})
        drawWire(QString::fromLatin1(wire));
    const QStringList all = describeWires(*m_window->getDiagram());
    const QStringList withoutO2{QStringLiteral("0.O1>1.I1"), QStringLiteral("1.OL>2.IL")};
    m_driver->select(block(splitBlock));

    const QVector<CWire> before = m_window->getDiagram()->getWires();
    QStringList shownBefore;
    for (const CWire &wire : before)
        shownBefore << CDiagramWords::describeWire(*m_window->getDiagram(), wire);
    m_driver->choose(2, choice);
    QCOMPARE(describeWires(*m_window->getDiagram()), withoutO2);
    verifyRemovalShown({QStringLiteral("1.O2>2.I2")}, before, shownBefore);
    CBlock *split = block(splitBlock)->getBlock();
    QCOMPARE(int(split->getOutPortDataType(1)), dataType);

    m_driver->trigger("undo");
    QCOMPARE(split->property("OutputData2").toString(), QStringLiteral("0-时间"));
    QCOMPARE(describeWires(*m_window->getDiagram()), all);
    m_driver->trigger("redo");
    QCOMPARE(split->property("OutputData2").toString(), choice);
    QCOMPARE(describeWires(*m_window->getDiagram()), withoutO2);
    // The retyped output takes a wire of its new type.
    QTRY_COMPARE(int(port(QStringLiteral("1.O2"))->getDataType()), dataType);
    drawWire(newWire);
    QCOMPARE(describeWires(*m_window->getDiagram()).size(), 3);
}

void tst_EditorWires::smallerCountKeepsOtherWires()
{
    m_driver->select(block(splitBlock));
    m_driver->typeCount(3);
    QTRY_VERIFY(port(QStringLiteral("1.O3")));
    for (const char *wire : {"1.O1>2.I2", "1.O3>3.I2", "1.OL>2.IL"})
        drawWire(QString::fromLatin1(wire));
    const QStringList all = describeWires(*m_window->getDiagram());
    const QStringList kept{QStringLiteral("1.O1>2.I2"), QStringLiteral("1.OL>2.IL")};

    const QVector<CWire> before = m_window->getDiagram()->getWires();
    m_driver->typeCount(2);
    QCOMPARE(block(splitBlock)->getBlock()->property("OutputNum").toInt(), 2);
    QCOMPARE(describeWires(*m_window->getDiagram()), kept);
    // A port the count took away is named by its name, its label gone with it.
    QStringList shown;
    for (const CWire &wire : before)
        shown << CDiagramWords::describeWire(*m_window->getDiagram(), wire);
    verifyRemovalShown({QStringLiteral("1.O3>3.I2")}, before, shown);
    m_driver->trigger("undo");
    QCOMPARE(block(splitBlock)->getBlock()->property("OutputNum").toInt(), 3);
    QCOMPARE(describeWires(*m_window->getDiagram()), all);
    m_driver->trigger("redo");
    QCOMPARE(describeWires(*m_window->getDiagram()), kept);
    // The wires follow their ports: OL moved up a row with the count.
    QTRY_COMPARE(m_window->getScene()
                         ->findWireItem(m_window->getDiagram()->getWires().last())
                         ->boundingRect()
                         .contains(at(QStringLiteral("1.OL"))),
                 true);
}

// Deleting the split block takes the two wires that touch it and leaves the one that runs from the
// source straight to the notice. Deleting one wire leaves both others.
void tst_EditorWires::deleteAndUndo_data()
{
    QTest::addColumn<bool>("deleteBlock");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("a block with its wires") << true << QStringList{QStringLiteral("0.OL>2.IL")};
    QTest::newRow("one wire") << false
                              << QStringList({QStringLiteral("0.OL>2.IL"),
                                              QStringLiteral("1.O1>2.I2")});
}

void tst_EditorWires::deleteAndUndo()
{
    QFETCH(bool, deleteBlock);
    QFETCH(QStringList, left);
    for (const char *wire : {"0.O1>1.I1", "1.O1>2.I2", "0.OL>2.IL"})
        drawWire(QString::fromLatin1(wire));
    // Undo puts the block back on top of the others: the places are the ones at the start.
    const QVector<int> blocks = m_window->getDiagram()->getBlockIds();
    // The ids noted above fix the numbering for the whole test. Without them the first notice
    // would be called 1 instead of 2 as soon as the split block was gone.
    const QStringList all = describeWires(*m_window->getDiagram());
    const int split = block(splitBlock)->getId();
    CDiagram *diagram = m_window->getDiagram();
    // Delete works on the selection, so whatever the drags left selected is cleared, and then one
    // block or one wire is selected.
    m_window->getScene()->clearSelection();
    if (deleteBlock)
        block(splitBlock)->setSelected(true);
    else
        m_window->getScene()->findWireItem(diagram->getWires().first())->setSelected(true);

    m_driver->trigger("delete");
    // The block's id stays the same through delete and undo, which is why it can be asked for
    // again below.
    QCOMPARE(diagram->isPlaced(split), !deleteBlock);
    QCOMPARE(describeWires(*m_window->getDiagram(), blocks), left);
    m_driver->trigger("undo");
    QVERIFY(diagram->isPlaced(split));
    QCOMPARE(describeWires(*m_window->getDiagram(), blocks), all);
    m_driver->trigger("redo");
    QCOMPARE(describeWires(*m_window->getDiagram(), blocks), left);
}

void tst_EditorWires::saveAndOpen()
{
    for (const char *wire : {"0.O1>1.I1", "0.OL>1.IL", "1.O1>2.I2", "1.O2>3.I2"})
        drawWire(QString::fromLatin1(wire));
    m_driver->select(block(splitBlock));
    // Changing the type of O2 drops its wire, so the file holds three of the four wires along with
    // a property that differs from its starting value.
    m_driver->choose(2, QStringLiteral("5-内容"));
    const QString fileName = m_dir.filePath(QStringLiteral("wired.json"));
    QVERIFY(m_window->saveDiagram(fileName));

    // A second window with the same catalog, so that the result comes from the file and not from
    // anything the first window remembers.
    CMainWindow reopened(m_catalog);
    QStringList problems;
    QVERIFY(reopened.openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());
    QCOMPARE(describeWires(*reopened.getDiagram()), describeWires(*m_window->getDiagram()));
    QVERIFY(!reopened.isModified());
}

void tst_EditorWires::wiresOnOpen_data()
{
    QTest::addColumn<QByteArray>("wires");
    QTest::addColumn<QByteArray>("lastType");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("modified");
    const QByteArray notice("alarmnotice");

    const QByteArray good
            = R"({"from": {"block": 1, "port": "O1"}, "to": {"block": 2, "port": "I2"}})";
    const QStringList kept{QStringLiteral("1.O1>2.I2")};
    QTest::newRow("port that is missing")
            << good + R"(, {"from": {"block": 1, "port": "O5"}, "to": {"block": 3, "port": "I2"}})"
            << notice << kept << QStringLiteral("连线 2：已略去：告警拆分 #1 没有输出 O5") << true;
    QTest::newRow("input named as output")
            << good + R"(, {"from": {"block": 2, "port": "I1"}, "to": {"block": 3, "port": "I1"}})"
            << notice << kept
            << QStringLiteral("连线 2：已略去：两端都是输入：告警通知 #1 标识 和 告警通知 #2 标识")
            << true;
    QTest::newRow("ports of two types")
            << good + R"(, {"from": {"block": 1, "port": "OL"}, "to": {"block": 3, "port": "I2"}})"
            << notice << kept
            << QStringLiteral("连线 2：已略去：告警拆分 #1 使能 的数据类型为使能，告警通知 #2 文本 "
                              "的为文本：连线只连接同一数据类型的端口")
            << true;
    QTest::newRow("second wire into an input")
            << good + R"(, {"from": {"block": 1, "port": "O2"}, "to": {"block": 2, "port": "I2"}})"
            << notice << kept
            << QStringLiteral("连线 2：已略去：告警通知 #1 文本 已有连线：一个输入只接一条连线")
            << true;
    QTest::newRow("block that is not there")
            << good + R"(, {"from": {"block": 7, "port": "O1"}, "to": {"block": 2, "port": "I1"}})"
            << notice << kept
            << QStringLiteral("连线 2：已略去，它的两端没有都指明图中的功能块和端口") << true;
    QTest::newRow("block of a type no plug-in offers")
            << good + R"(, {"from": {"block": 1, "port": "O2"}, "to": {"block": 3, "port": "I9"}})"
            << QByteArray("nosuchblock")
            << QStringList({QStringLiteral("1.O1>2.I2"), QStringLiteral("1.O2>3.I9")})
            << QStringLiteral(
                       "nosuchblock #1：没有插件提供功能块类型“nosuchblock”；按读取时的原样保留")
            << false;
}

void tst_EditorWires::wiresOnOpen()
{
    QFETCH(QByteArray, wires);
    QFETCH(QByteArray, lastType);
    QFETCH(QStringList, kept);
    QFETCH(QString, problem);
    QFETCH(bool, modified);
    const QString fileName = m_dir.filePath(QStringLiteral("wires.json"));
    QVERIFY(writeFile(fileName, diagramWith(wires, lastType)));

    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    // Exactly one problem is expected, so a valid wire that drew a complaint would fail the test
    // as well.
    QCOMPARE(problems, QStringList{problem});
    QCOMPARE(describeWires(*m_window->getDiagram()), kept);
    // Saving would drop a wire left out, so the diagram counts as modified then.
    QCOMPARE(m_window->isModified(), modified);
}

void tst_EditorWires::closeWhileDrawing_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("closed") << true;
    QTest::newRow("destroyed") << false;
}

// Closing or destroying the window ends a wire being drawn: its preview goes with the gesture,
// before the scene that shows it.
void tst_EditorWires::closeWhileDrawing()
{
    QFETCH(bool, close);
    const int items = m_window->getScene()->items().size();
    m_driver->press(at(QStringLiteral("0.O1")));
    m_driver->moveTo(at(QStringLiteral("0.O1")) + QPointF(120, 80));
    QVERIFY(m_window->getScene()->items().size() > items);

    if (close) {
        QVERIFY(m_window->close());
        QCOMPARE(m_window->getScene()->items().size(), items);
    }
    m_driver.reset();
    m_window.reset();
}

QTEST_MAIN(tst_EditorWires)
#include "tst_editorwires.moc"
