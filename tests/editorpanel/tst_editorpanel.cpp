/*
 * Drives the property panel as a user does, through its spin box, choices and keys, and checks
 * that the block, its drawn ports, the panel's rows and messages, and the undo stack agree
 * afterwards. An edit goes from an editor to the block, and the test then compares the block's
 * properties and ports with the expected ones. The panel may catch up with the block later, when
 * events run, so its rows are awaited with the QTRY macros or after processEvents. Most tests use
 * the fixture's window, while one builds its own around a fixture plug-in.
 */
#include "editortestcase.h"

#include <algorithm>

class tst_EditorPanel : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    // Qt Test runs init and cleanup around each test function, and around each row of a function
    // that has data.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void oneChangePerEdit();
    void refusedCount_data();
    void refusedCount();
    void undoRedo();
    void undoRestoresDroppedFields();
    void severalSelected();
    void staleMessages_data();
    void staleMessages();
    void panelFollowsRetypedEditor();
    void rowsComeBack();
    void keysInThePanel_data();
    void keysInThePanel();
};

void tst_EditorPanel::oneChangePerEdit()
{
    CBlockItem *item = placeBlock();
    QStringList changes;
    connect(m_window->getDiagram(), &CDiagram::signalBlockChanged, this,
            [&](int id, const CBlockChange &change) {
                // Changes of other blocks are left out. The two flags print as 1 or 0, and an edit
                // that removes no port leaves nothing after "removed", hence the blank at the end
                // of the first expected text.
                if (id != item->getId())
                    return;
                changes << QStringLiteral("count %1 ports %2 removed %3")
                                   .arg(change.isPortCountChanged())
                                   .arg(change.arePortsChanged())
                                   .arg(change.getRemovedPortNames().join(QLatin1Char(',')));
            });
    driver().typeCount(2);
    // The whole list is compared, not its last entry: a count of 2 adds two ports, yet the block
    // must announce that as one change.
    QCOMPARE(changes, QStringList{QStringLiteral("count 1 ports 0 removed ")});
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("时间")));
    driver().choose(2, QStringLiteral("4-优先级ID"));
    // The port is named as it was when the block announced it, before the retype.
    QCOMPARE(changes.last(), QStringLiteral("count 0 ports 1 removed O2"));
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("优先级ID")));
    driver().trigger("undo");
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("时间")));
    // Gives a late signal the chance to arrive before the total is checked. Three edits, the
    // count, the choice and the undo, make three changes; a repeated announcement would make four.
    QCoreApplication::processEvents();
    QCOMPARE(changes.size(), 3);
}

void tst_EditorPanel::refusedCount_data()
{
    // Each count lies one past an end of the range that the messages name, 0 to 32.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("above 32") << 33 << QStringLiteral("输出个数不能超过32个！！！");
    QTest::newRow("below 0") << -1 << QStringLiteral("输入值不能小于0");
}

void tst_EditorPanel::refusedCount()
{
    QFETCH(int, count);
    QFETCH(QString, message);
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    QTRY_VERIFY(driver().getChoiceEditor(2));
    // Read after the accepted edit, so the stack already holds its command. A refused count must
    // leave this number as it is, with no empty step for the user to undo.
    const int commands = m_window->getUndoStack()->count();

    driver().typeCount(count);
    QCOMPARE(panelMessage(), message);
    QVERIFY(m_window->statusBar()->currentMessage().contains(message));
    // The editor has to fall back to the block's value, or the panel would show a count that the
    // block does not have.
    QCOMPARE(driver().getCountEditor()->value(), 2);
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), 2);
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("时间")));
    QCOMPARE(m_window->getUndoStack()->count(), commands);

    // A valid count after a refused one goes through and takes the message away with it.
    driver().typeCount(3);
    QCOMPARE(panelMessage(), QString());
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), 3);
}

void tst_EditorPanel::undoRedo()
{
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    // One row for the count and one for each of the two outputs.
    QTRY_COMPARE(panelRows().size(), 3);
    // The commands are the placing, the count and the choice. The undos and redos below walk
    // through them one at a time, in that order or its reverse.
    QCOMPARE(m_window->getUndoStack()->count(), 3);
    const QStringList edited = panelRows();

    driver().trigger("undo");
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("时间")));
    QCOMPARE(driver().getChoiceEditor(2)->currentText(), QStringLiteral("0-时间"));
    driver().trigger("undo");
    // With no outputs left, the ports are I1, IL and OL, which the block has whatever its count.
    QCOMPARE(drawnPorts(item).size(), 3);
    QTRY_COMPARE(panelRows(), QStringList{QStringLiteral("OutputNum 输出个数 0")});
    QTRY_VERIFY(item->getBadge()->isVisible());
    // Taken before the next undo removes the item from the scene. From there on the old pointer
    // must not be used, and the new item is looked up by this id.
    const int id = item->getId();
    driver().trigger("undo");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
    QVERIFY(panelRows().isEmpty());

    // The block comes back under its id, with an item of its own.
    driver().trigger("redo");
    QCOMPARE(m_window->getDiagram()->getBlockIds(), QVector<int>{id});
    item = m_window->getScene()->findBlockItem(id);
    driver().trigger("redo");
    driver().trigger("redo");
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("优先级ID")));
    // Puts the block that came back into the panel, whose rows must then equal those read before
    // the first undo.
    item->setSelected(true);
    QTRY_COMPARE(panelRows(), edited);
    QVERIFY(!m_window->getUndoStack()->canRedo());
}

void tst_EditorPanel::undoRestoresDroppedFields()
{
    CBlockItem *item = placeBlock();
    driver().typeCount(3);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    driver().choose(3, QStringLiteral("10-测点标签"));
    // Going from 3 to 1 drops O2 and O3 together with the choices made for them. Four ports
    // remain: I1, IL, O1 and OL.
    driver().typeCount(1);
    QCOMPARE(drawnPorts(item).size(), 4);

    // One undo has to bring back both outputs with their types, not just the count: new outputs
    // would start as 时间, as O1 shows.
    driver().trigger("undo");
    QCOMPARE(drawnPorts(item),
             QStringList({QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
                          QStringLiteral("out O1 时间"), QStringLiteral("out O2 优先级ID"),
                          QStringLiteral("out O3 测点标签"), QStringLiteral("out OL 使能")}));
    QTRY_COMPARE(panelRows().size(), 4);
    QCOMPARE(driver().getChoiceEditor(3)->currentText(), QStringLiteral("10-测点标签"));

    driver().trigger("redo");
    QCOMPARE(drawnPorts(item).size(), 4);
    // An invalid QVariant means that the block no longer has the property at all, rather than
    // keeping it with its former choice.
    QCOMPARE(item->getBlock()->property("OutputData2"), QVariant());
}

void tst_EditorPanel::severalSelected()
{
    CBlockItem *first = placeBlock();
    CBlockItem *second = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // Placing a block leaves it selected, so selecting the first one as well makes two.
    first->setSelected(true);
    const auto *title = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("title"));
    QCOMPARE(title->text(), QStringLiteral("已选择 2 个功能块"));
    QVERIFY(panelRows().isEmpty());
    second->setSelected(false);
    QCOMPARE(title->text(), QStringLiteral("告警拆分"));
    // The point is in the block's own coordinates and mapped to the scene, so the test does not
    // depend on where the block was placed.
    const QString blockTip = driver().getToolTipAt(first->mapToScene(QPointF(20, 4)));
    QCOMPARE(blockTip, QStringLiteral("告警拆分\nalarmsplit"));
    QCOMPARE(m_window->getPalette()->item(0)->toolTip(), blockTip);
    QCOMPARE(driver().getToolTipAt(EditorDriver::getPortPosition(first, QStringLiteral("IL"))),
             QStringLiteral("IL \u00b7 使能 \u00b7 使能 (2)"));
}

void tst_EditorPanel::staleMessages_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo") << true;
    QTest::newRow("next edit") << false;
}

void tst_EditorPanel::staleMessages()
{
    QFETCH(bool, undo);
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    // 40 is above the limit of 32, so it is refused: the block keeps its 2 outputs, the stack gets
    // no command and the panel shows a message.
    driver().typeCount(40);
    QVERIFY(!panelMessage().isEmpty());
    // Saving puts its own text into the status bar over the refusal. The next step has to clear
    // that text too, not just the message in the panel.
    QVERIFY(m_window->saveDiagram(m_dir.filePath(QStringLiteral("stale.json"))));
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("已保存")));

    if (undo) {
        driver().trigger("undo");
    } else {
        // The arrow key goes to the view, where it moves the selected block. That is an edit which
        // has nothing to do with the count.
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Down);
    }
    QCOMPARE(panelMessage(), QString());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    // The undo takes back the count of 2, as the refused 40 left no step of its own, and so gives
    // 0. The move leaves the 2 alone.
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), undo ? 0 : 2);
}

// The block turns the choice into a text field from inside the write that the choice's own
// currentIndexChanged made; the panel deleted the choice there and then.
void tst_EditorPanel::panelFollowsRetypedEditor()
{
    // Declared before the window, so it is destroyed after it.
    CPluginCatalog catalog;
    CHostReason refusal;
    QVERIFY2(catalog.addFile(QStringLiteral(RETYPE_PLUGIN_PATH), &refusal),
             qPrintable(refusal.describe()));
    CHostReason error;
    QVERIFY2(catalog.getPlugins().first()->load(&error), qPrintable(error.describe()));
    CMainWindow window(catalog);
    window.show();
    QVERIFY(window.placeBlock(QStringLiteral("fixture-retype"), QPointF(40, 40)));
    CPropertyPanel *panel = window.getPropertyPanel();
    QComboBox *choice = nullptr;
    // The search runs again at each try, so choice ends up pointing to the editor once the panel
    // has built it.
    QTRY_VERIFY((choice = panel->findChild<QComboBox *>(QStringLiteral("Kind"))));

    choice->setCurrentIndex(choice->findText(QStringLiteral("text")));
    QCOMPARE(panel->getBlock()->property("Kind").toString(), QStringLiteral("text"));
    QLineEdit *text = nullptr;
    // Both editors carry the property's name as object name, so the widget type in the search is
    // what tells the text field from the choice.
    QTRY_VERIFY((text = panel->findChild<QLineEdit *>(QStringLiteral("Kind"))));
    QCOMPARE(text->text(), QStringLiteral("text"));
    // The choice is gone from the rows; it may be kept hidden for rows to come.
    const auto noneShown = [panel] {
        const QList<QComboBox *> choices = panel->findChildren<QComboBox *>();
        return std::none_of(choices.cbegin(), choices.cend(),
                            [](const QWidget *editor) { return editor->isVisible(); });
    };
    QTRY_VERIFY(noneShown());

    window.getUndoStack()->undo();
    QTRY_VERIFY((choice = panel->findChild<QComboBox *>(QStringLiteral("Kind"))));
    QCOMPARE(choice->currentText(), QStringLiteral("list"));
}

// Outputs that go and come back get the editors of rows gone: each shows and edits its own
// output, not the one it had.
void tst_EditorPanel::rowsComeBack()
{
    CBlockItem *item = placeBlock();
    CBlock *block = item->getBlock();
    driver().typeCount(3);
    // Makes the third output differ from the others. An editor that comes back on the wrong row
    // would then show the wrong text.
    driver().choose(3, QStringLiteral("10-测点标签"));
    QList<QComboBox *> before;
    for (int k = 1; k <= 3; ++k)
        before << driver().getChoiceEditor(k);
    driver().typeCount(0);
    // Lets the panel take the rows out before outputs are asked for again; otherwise the editors
    // might never leave their rows.
    QCoreApplication::processEvents();
    driver().typeCount(3);
    QCoreApplication::processEvents();
    const int steps = m_window->getUndoStack()->count();
    for (int k = 1; k <= 3; ++k) {
        QComboBox *editor = driver().getChoiceEditor(k);
        QVERIFY(editor && editor->isVisible());
        // The pointer must be one of those collected before the rows went, which shows that the
        // editor was reused and not made anew.
        QVERIFY(before.contains(editor));
        QCOMPARE(editor->currentText(),
                 block->property(qPrintable(QStringLiteral("OutputData%1").arg(k))).toString());
    }
    // Editing the first output through a reused editor must change that property alone and add a
    // single command. A leftover connection to another output would show in one of the two.
    const QVariant third = block->property("OutputData3");
    driver().choose(1, QStringLiteral("4-优先级ID"));
    QCOMPARE(block->property("OutputData1").toString(), QStringLiteral("4-优先级ID"));
    QCOMPARE(block->property("OutputData3"), third);
    QCOMPARE(m_window->getUndoStack()->count(), steps + 1);
}

void tst_EditorPanel::keysInThePanel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("blocks");
    QTest::newRow("undo after Enter")
            << QString() << QStringList{QStringLiteral("Ctrl+Z")} << 0 << 1;
    QTest::newRow("redo with Ctrl+Y")
            << QString() << QStringList{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Y")} << 2
            << 1;
    QTest::newRow("redo with Ctrl+Shift+Z")
            << QString() << QStringList{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Shift+Z")}
            << 2 << 1;
    // The 7 is never entered, so Ctrl+Z must not reach the diagram's history: the count stays 2,
    // where an undo there would make it 0.
    QTest::newRow("undo while typing")
            << QStringLiteral("7") << QStringList{QStringLiteral("Ctrl+Z")} << 2 << 1;
    // The first undo takes the count back to 0, the second takes the block itself away.
    QTest::newRow("undo twice") << QString()
                                << QStringList{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Z")}
                                << 0 << 0;
    // Del has to reach the text and not the delete action, which would remove the selected block.
    // The changed text is not entered, so the count stays 2.
    QTest::newRow("Delete edits the text")
            << QString() << QStringList{QStringLiteral("Home"), QStringLiteral("Del")} << 2 << 1;
}

void tst_EditorPanel::keysInThePanel()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(int, count);
    QFETCH(int, blocks);
    const int id = placeBlock()->getId();
    m_window->activateWindow();
    // Shortcuts and focus work in the active window, so the keys below would be lost without this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    driver().typeCount(2);
    driver().getCountEditor()->setFocus();
    QTRY_VERIFY(driver().getCountEditor()->hasFocus());
    if (!typed.isEmpty()) {
        // What is typed replaces the selected text instead of being added to it.
        driver().getCountEditor()->selectAll();
        QTest::keyClicks(driver().getCountEditor(), typed);
    }

    for (const QString &key : keys) {
        pressKeys(driver().getCountEditor(), QKeySequence::fromString(key));
        // The panel catches up with the block between two keys, as it does for a person.
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocks);
    // The diagram still hands out a block whose placing was undone, which is how the row with two
    // undos reads a count of 0 while no block is on the canvas.
    QCOMPARE(m_window->getDiagram()->getBlock(id)->property("OutputNum").toInt(), count);
}

QTEST_MAIN(tst_EditorPanel)
#include "tst_editorpanel.moc"
