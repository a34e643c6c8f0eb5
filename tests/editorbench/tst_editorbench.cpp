/*
 * Tests the editor's side tools on a live main window: the problems panel, the raw property tree,
 * the notification log, plug-in reload and check, and export. QTest calls init() and cleanup()
 * around every slot and data row, so each starts with a new window; slots that need their own
 * catalog put another window in m_window. The helpers turn trees and labels into strings that are
 * compared whole. Edits go through driver(), and the panels are mostly read with QTRY macros,
 * which run the event loop until the expected state is there. The batch slots use runEditor()
 * instead and judge its status and output.
 */
#include "editortestcase.h"

#include "cdiagramexporter.h"
#include "cdiagramproblems.h"
#include "cexportdialog.h"
#include "cnotificationlog.h"
#include "cplaceholderblock.h"
#include "cproblemspanel.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtGui/QTextBlock>

// QObject stays the first base, as moc demands; EditorTestCase brings the window, the temporary
// folder and the driver that the slots share.
class tst_EditorBench : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void problemsFollowEdits();
    void problemsOfTheOpen();
    // QTest pairs a slot with its table by the name plus "_data", so the two are renamed together.
    void batchProblems_data();
    void batchProblems();
    void rawProperties();
    void rawPropertiesEscaped();
    void notificationLog();
    void notificationLogBounded();
    void reloadPlugins();
    void checkPlugin_data();
    void checkPlugin();
    void checkCancelled_data();
    void checkCancelled();
    void exportFromWindow_data();
    void exportFromWindow();
    void batchExport_data();
    void batchExport();

private:
    // Found by object name as well as by class; the result is used unchecked, so renaming the
    // panel breaks every caller.
    QTreeWidget *problemsPanel() const
    {
        return m_window->findChild<CProblemsPanel *>(QStringLiteral("problems"));
    }
    QStringList problemRows() const;
    // Read from the status bar and not counted from the rows, so that comparing both shows whether
    // they agree.
    QString problemCount() const
    {
        return m_window->statusBar()->findChild<QLabel *>(QStringLiteral("problemCount"))->text();
    }
    QString writeFile(const QString &name, const QByteArray &contents) const;
    QStringList rawRows() const;
    QByteArray savedBytes(const QString &name) const;
    // A window on a catalog of the plug-in alone, with one of its blocks placed and selected.
    void openWindowOn(CPluginCatalog *catalog, const QString &plugin);
};

namespace {

// What the block's check says while its count is 0, as on a newly placed block: the number of
// splits must be greater than 0.
const QString unset = QStringLiteral("拆分个数必须大于0");

// Gives two problems on opening, "abc" for a number and a 5 where a block belongs, and two more
// from the splits, whose counts both stay unset. The second split lies at 3000, 2000 so that it
// can be out of view and makes an exported picture wide.
QByteArray twoSplitsAndStrays()
{
    return diagram(R"({"type": "alarmsplit", "x": 0, "y": 0, "properties": {"OutputNum": "abc"}},
                      5,
                      {"type": "alarmsplit", "x": 3000, "y": 2000, "properties": {}})");
}

} // namespace

// Joins the first two columns with a space, in the order shown, so a comparison checks the order
// of the rows too.
QStringList tst_EditorBench::problemRows() const
{
    QStringList rows;
    QTreeWidget *panel = problemsPanel();
    for (int i = 0; i < panel->topLevelItemCount(); ++i)
        rows << panel->topLevelItem(i)->text(0) + QLatin1Char(' ') + panel->topLevelItem(i)->text(1);
    return rows;
}

// The rows whose key does not start with "_ValueEditType", which are many and alike.
QStringList tst_EditorBench::rawRows() const
{
    // Each row reads name, type, origin and value, joined with spaces. An empty value leaves a
    // space at the end, as in "objectName QString 声明 ".
    QStringList rows;
    const auto *view = m_window->findChild<QTreeWidget *>(QStringLiteral("rawProperties"));
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = view->topLevelItem(i);
        if (!item->text(0).startsWith(QLatin1String("_ValueEditType")))
            rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(
                    QLatin1Char(' '));
    }
    return rows;
}

// Saves through CDiagramFile under a name of its own, not through the window's save action. A
// failed save returns the error's text, so the comparison with the expected bytes shows the
// reason.
QByteArray tst_EditorBench::savedBytes(const QString &name) const
{
    const QString fileName = m_dir.filePath(name);
    QString error;
    if (!CDiagramFile::save(fileName, *m_window->getFile(), &error))
        return error.toUtf8();
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalog belongs to the caller and has to outlive the window; callers therefore reset
// m_window before their local catalog goes out of scope.
void tst_EditorBench::openWindowOn(CPluginCatalog *catalog, const QString &plugin)
{
    CHostReason refusal;
    QVERIFY2(catalog->addFile(plugin, &refusal), qPrintable(refusal.describe()));
    CHostReason error;
    QVERIFY2(catalog->getPlugins().first()->load(&error), qPrintable(error.describe()));
    // The new window is built first, then reset() destroys the one that init() opened.
    m_window.reset(new CMainWindow(*catalog));
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    // The type is asked of the loaded plug-in, so the same helper serves any plug-in that a data
    // row names.
    const QString type = catalog->getPlugins().first()->getPluginObject()->getBlockType();
    QVERIFY(m_window->placeBlock(type, QPointF(40, 40)));
}

// The processes whose command line names the file, on Linux.
int processesNaming(const QString &fileName)
{
    int count = 0;
    // Entries without a readable cmdline are passed over, and so is a process that ends during the
    // scan, as its file no longer opens.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(fileName.toUtf8()))
            ++count;
    }
    return count;
}

QString tst_EditorBench::writeFile(const QString &name, const QByteArray &contents) const
{
    const QString fileName = m_dir.filePath(name);
    QFile file(fileName);
    // A short write counts as a failure and gives an empty name. On success the file closes as it
    // leaves scope, so its contents are on disk before the caller opens it.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return QString();
    return fileName;
}

// Each block's check as the panel edits it, named by the number the block keeps for good.
void tst_EditorBench::problemsFollowEdits()
{
    CBlockItem *first = placeBlock();
    // Waits for the rows, then compares the count at once: the label must be right by the time the
    // rows are.
    QTRY_COMPARE(problemRows(), QStringList{QStringLiteral("告警拆分 #1 ") + unset});
    QCOMPARE(problemCount(), QStringLiteral("1 个问题"));
    driver().typeCount(2);
    QTRY_COMPARE(problemRows(), QStringList());
    QCOMPARE(problemCount(), QStringLiteral("0 个问题"));
    // Undo brings the count back to 0 and with it the row; redo clears it again.
    driver().trigger("undo");
    QTRY_COMPARE(problemRows(), QStringList{QStringLiteral("告警拆分 #1 ") + unset});
    driver().trigger("redo");
    QTRY_COMPARE(problemRows(), QStringList());

    // The first block has its count of 2 again, so only the new one is listed.
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(300, 40));
    QTRY_COMPARE(problemRows(), QStringList{QStringLiteral("告警拆分 #2 ") + unset});
    // Delete acts on the selection, so the first block is selected explicitly.
    driver().select(first);
    driver().trigger("delete");
    // With #1 gone the other block is still #2. Undoing the delete restores #1 with its count of
    // 2, so it adds no row.
    QTRY_COMPARE(problemRows(), QStringList{QStringLiteral("告警拆分 #2 ") + unset});
    driver().trigger("undo");
    QTRY_COMPARE(problemRows(), QStringList{QStringLiteral("告警拆分 #2 ") + unset});
}

// What the open listed stays beside the blocks' checks until the diagram is replaced; a
// double-click on a block's row shows that block.
void tst_EditorBench::problemsOfTheOpen()
{
    const QString fileName = writeFile(QStringLiteral("strays.json"), twoSplitsAndStrays());
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QCOMPARE(problems.size(), 2);
    // The file's problems come first, under the file's name, then the blocks' checks by number: 2
    // + 2 gives the count of 4 below.
    const QStringList expected{QStringLiteral("strays.json ") + problems.at(0),
                               QStringLiteral("strays.json ") + problems.at(1),
                               QStringLiteral("告警拆分 #1 ") + unset,
                               QStringLiteral("告警拆分 #2 ") + unset};
    QTRY_COMPARE(problemRows(), expected);
    QCOMPARE(problemCount(), QStringLiteral("4 个问题"));
    // The report is closed if it is up, so that no message box lies over the window during the
    // clicks below.
    if (auto *report = m_window->findChild<QMessageBox *>(QStringLiteral("openReport")))
        report->close();

    // Zooming in shrinks the visible part of the scene until the far block is outside it. The
    // check below confirms that; without it, the later one could pass with nothing having
    // scrolled.
    for (int i = 0; i < 6; ++i)
        driver().trigger("zoomIn");
    CBlockItem *far = m_window->getScene()->getBlockItems().last();
    QVERIFY(!view()->getVisibleRect().contains(far->sceneBoundingRect().center()));
    QTreeWidget *panel = problemsPanel();
    const auto doubleClick = [panel](int row) {
        // visualItemRect() is in viewport coordinates, so a row scrolled out of sight would put
        // the click outside the viewport.
        panel->scrollToItem(panel->topLevelItem(row));
        const QPoint at = panel->visualItemRect(panel->topLevelItem(row)).center();
        // A person's double-click: QTest's sends only its second press.
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(panel->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Row 3 is the check of #2, the far block.
    doubleClick(3);
    QCOMPARE(m_window->getScene()->getSelectedBlockIds(), QVector<int>{far->getId()});
    QVERIFY(view()->getVisibleRect().contains(far->sceneBoundingRect().center()));
    // Row 0 is a problem of the file and belongs to no block, so the selection stays as it was.
    doubleClick(0);
    QCOMPARE(m_window->getScene()->getSelectedBlockIds(), QVector<int>{far->getId()});

    // The open's problems make the diagram one that saving would change.
    QTimer::singleShot(0, this, [] {
        // Runs inside the modal question's own event loop: trigger("new") does not return until
        // the box is answered, so the answer has to be queued before it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::Discard)->click();
    });
    driver().trigger("new");
    QTRY_COMPARE(problemRows(), QStringList());
}

// Status 0 means no problems, 1 problems found and 2 no diagram read. The rows are only the
// beginnings of the expected lines, which leaves the tail of a message free. A lone "[" is
// incomplete JSON, so that row expects nothing on stdout.
void tst_EditorBench::batchProblems_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("none") << diagram(alarmSplit(R"("OutputNum": "2")")) << 0 << QStringList();
    QTest::newRow("blocks and file")
            << twoSplitsAndStrays() << 1
            << QStringList{
                       QStringLiteral("batch.json：告警拆分 #1："),
                       QStringLiteral("batch.json：\"blocks\" 列表的第 2 项：已略去，它不是功能块"),
                       QStringLiteral("告警拆分 #1：") + unset,
                       QStringLiteral("告警拆分 #2：") + unset};
    QTest::newRow("no diagram") << QByteArray("[") << 2 << QStringList();
}

// The rows of the panel on stdout, without a window.
void tst_EditorBench::batchProblems()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, status);
    QFETCH(QStringList, rows);
    QVERIFY(!writeFile(QStringLiteral("batch.json"), contents).isEmpty());
    QString err;
    QString out;
    // "@tmp" in an argument stands for the test's temporary folder.
    QCOMPARE(runEditor({QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        QStringLiteral("@tmp/batch.json"), QStringLiteral("--problems")},
                       &err, true, &out),
             status);
    QStringList lines = out.split(QLatin1Char('\n'));
    // Splitting leaves an empty string after the last newline, which would make the line count one
    // too high.
    lines.removeAll(QString());
    // Comes before the loop because QCOMPARE leaves the slot on a mismatch, which keeps
    // lines.at(i) in range.
    QCOMPARE(lines.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(rows.at(i)), qPrintable(lines.at(i)));
    // Problems found are a result and not an error: stderr stays empty for 0 and 1 and has text
    // only for 2.
    QCOMPARE(err.isEmpty(), status != 2);
}

// Beside the editors, what the block declared and wrote, following each edit and its undo.
void tst_EditorBench::rawProperties()
{
    CBlockItem *item = placeBlock();
    // findChild() finds hidden widgets as well, so the tree can be fetched before the action shows
    // it.
    auto *view = m_window->findChild<QTreeWidget *>(QStringLiteral("rawProperties"));
    QVERIFY(!view->isVisible());
    driver().trigger("rawProperties");
    QVERIFY(view->isVisible());
    // Hides the file's constant of the same name. 声明 marks a property the class declares, 动态 one
    // added at run time.
    const QStringList unset{QStringLiteral("objectName QString 声明 "),
                            QStringLiteral("OutputNum int 声明 0"),
                            QStringLiteral("_ShowName QString 动态 告警拆分")};
    QTRY_COMPARE(rawRows(), unset);
    driver().typeCount(1);
    const QString items = QStringLiteral("_ComboBoxItem_OutputData1 QStringList 动态 [0-时间, 1-域ID");
    // One output adds two rows to the three above: its list of choices and its value.
    QTRY_COMPARE(rawRows().size(), 5);
    QCOMPARE(QStringList(rawRows().mid(1, 2)),
             (QStringList{QStringLiteral("OutputNum int 声明 1"),
                          QStringLiteral("_ShowName QString 动态 告警拆分")}));
    // Only the start of the list is compared, as the choices run on after the second.
    QVERIFY2(rawRows().at(3).startsWith(items), qPrintable(rawRows().at(3)));
    QCOMPARE(rawRows().at(4), QStringLiteral("OutputData1 QString 动态 0-时间"));
    driver().choose(1, QStringLiteral("4-优先级ID"));
    QTRY_COMPARE(rawRows().at(4), QStringLiteral("OutputData1 QString 动态 4-优先级ID"));
    // Two edits were made, so two undos are needed: the first returns output 1 to its default
    // choice, the second returns the count to 0 and takes the output's rows away.
    driver().trigger("undo");
    QTRY_COMPARE(rawRows().at(4), QStringLiteral("OutputData1 QString 动态 0-时间"));
    driver().trigger("undo");
    QTRY_COMPARE(rawRows(), unset);

    // The tree follows the selection: empty with nothing selected, filled again from the block
    // once it is selected.
    m_window->getScene()->clearSelection();
    QTRY_COMPARE(rawRows(), QStringList());
    driver().select(item);
    QTRY_COMPARE(rawRows(), unset);
    driver().trigger("rawProperties");
    QVERIFY(!view->isVisible());
}

// A file's key and value that hold control characters show them escaped.
void tst_EditorBench::rawPropertiesEscaped()
{
    // In a raw string the backslashes reach the file as they are, so the JSON parser makes real
    // control characters of them. The row expected below holds a backslash, a "u" and digits as
    // plain text.
    const QString fileName = writeFile(QStringLiteral("control.json"),
                                       diagram(alarmSplit(R"("X\u0001": "v\u001b[2J")")));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    driver().select(m_window->getScene()->getBlockItems().first());
    driver().trigger("rawProperties");
    QTRY_VERIFY(rawRows().contains(QStringLiteral("X\\u0001 QString 动态 v\\u001b[2J")));
}

// Each edit, its undo too, and what the block answered, while the log is shown.
void tst_EditorBench::notificationLog()
{
    CBlockItem *item = placeBlock();
    auto *text = m_window->findChild<QPlainTextEdit *>(QStringLiteral("notificationLogText"));
    // Typed while the log is hidden, so this edit must not appear when the log is shown: the text
    // starts empty.
    driver().typeCount(1);
    QVERIFY(!text->isVisible());
    driver().trigger("notificationLog");
    QTRY_VERIFY(text->isVisible());
    QCOMPARE(text->toPlainText(), QString());

    // Four steps are recorded: a second output, a new type for it, a refused count and an undo. As
    // 40 is over the limit of 32 and changes nothing, the undo takes back the type and not the
    // count.
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    driver().typeCount(40);
    driver().trigger("undo");
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    // The widget and the log behind it must hold the same lines in the same order.
    QCOMPARE(lines, m_window->getNotificationLog()->getLines());
    // The block writes the new output's field and its hints before it announces the output.
    QCOMPARE(QStringList(lines.mid(0, 2)),
             (QStringList{QStringLiteral("告警拆分 #1：OutputNum=2"),
                          QStringLiteral("      写入 _ValueEditType_OutputData2 = 3")}));
    QVERIFY(lines.at(2).startsWith(
            QStringLiteral("      写入 _ComboBoxItem_OutputData2 = [0-时间, 1-域ID")));
    // The signals that follow a change of an output's type, numbered from 1 within each edit.
    // Choosing the type and undoing that choice give the same three.
    const QStringList retype{QStringLiteral("   1  signalPortRemoved(<identifier of O2>)"),
                             QStringLiteral("   2  signalPortChanged()"),
                             QStringLiteral("   3  signalDynamicPropertyChanged(\"OutputData2\")")};
    // Lines at the margin are edits, and indented ones are what the block did in answer. The undo
    // line names the edit taken back, "4-优先级ID", not the value that returns.
    const QStringList expected = QStringList{QStringLiteral("      写入 OutputData2 = 0-时间"),
                                             QStringLiteral("   1  signalPortSizeChanged()"),
                                             QStringLiteral("告警拆分 #1：OutputData2=4-优先级ID")}
            + retype
            + QStringList{QStringLiteral("告警拆分 #1：OutputNum=40"),
                          QStringLiteral("   1  signalErrorDisplay(\"输出个数不能超过32个！！！\")  "
                                         "[refusal]"),
                          QStringLiteral("告警拆分 #1：撤销 OutputData2=4-优先级ID")}
            + retype;
    // The first three lines were compared above.
    QCOMPARE(QStringList(lines.mid(3)), expected);
    // A smaller count takes the output's field and hints away.
    driver().trigger("undo");
    QVERIFY(m_window->getNotificationLog()->getLines().contains(
            QStringLiteral("      删除 _ComboBoxItem_OutputData2")));

    m_window->getScene()->clearSelection();
    driver().select(item);
    // Clearing empties the view. Then the log is hidden and the count edited; the log's list stays
    // empty, so nothing is recorded while it is hidden.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("clearLog")),
                      Qt::LeftButton);
    QCOMPARE(text->toPlainText(), QString());
    driver().trigger("notificationLog");
    driver().typeCount(3);
    QCOMPARE(m_window->getNotificationLog()->getLines(), QStringList());
}

// A block that never stops notifying fills the log to its bound and no further.
void tst_EditorBench::notificationLogBounded()
{
    CBlockItem *item = placeBlock();
    driver().trigger("notificationLog");
    auto *text = m_window->findChild<QPlainTextEdit *>(QStringLiteral("notificationLogText"));
    // Sets the property on the block itself, past the panel and the undo stack. The value
    // alternates between 1 and 2, starting from 0, so every pass is a real change.
    for (int i = 0; i < CNotificationLog::maxLines; ++i)
        item->getBlock()->setProperty("OutputNum", 1 + i % 2);
    const QStringList lines = m_window->getNotificationLog()->getLines();
    QCOMPARE(lines.size(), int(CNotificationLog::maxLines));
    // The view is held to the same bound as the log, and both end with the same line.
    QCOMPARE(text->blockCount(), int(CNotificationLog::maxLines));
    QCOMPARE(text->document()->lastBlock().text(), lines.last());
}

// A plug-in rebuilt with other labels, then gone: the diagram comes back from its saved text
// each time, under the view and with the selection it had, nothing lost.
void tst_EditorBench::reloadPlugins()
{
    // Works on a copy in the temporary folder, since the test replaces and deletes the file.
    const QString plugin = m_dir.filePath(QFileInfo(QStringLiteral(REBUILT_BEFORE_PATH)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(REBUILT_BEFORE_PATH), plugin));
    CPluginCatalog catalog;
    CHostReason refusal;
    // The rebuilt plug-in is added first, and the palette check after the reload expects its block
    // at index 0.
    for (const QString &file : {plugin, QStringLiteral(ALARMSPLIT_PLUGIN_PATH)})
        QVERIFY2(catalog.addFile(file, &refusal), qPrintable(refusal.describe()));
    CHostReason error;
    catalog.setUnloadable();
    for (CBlockPlugin *loaded : catalog.getPlugins())
        QVERIFY2(loaded->load(&error), qPrintable(error.describe()));
    m_window.reset(new CMainWindow(catalog));
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));

    // A block placed and deleted first: the split keeps #2, which an open would not give it.
    driver().select(m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(300, 300)));
    driver().trigger("delete");
    // Numbers run per type: this block takes none from the splits, so the next split is #2 and the
    // one placed after the reload #3.
    CBlockItem *rebuilt = m_window->placeBlock(QStringLiteral("rebuilt"), QPointF(40, 40));
    CBlockItem *split = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(300, 40));
    m_window->getDiagram()->addWires({CWire({rebuilt->getId(), QStringLiteral("O1"), QString()},
                                            {split->getId(), QStringLiteral("IL"), QString()})});
    QCOMPARE(m_window->getDiagram()->getWires().size(), 1);
    driver().select(split);
    // An edit and its undo leave history on the stack, which the reload is expected to clear.
    driver().typeCount(3);
    driver().trigger("undo");
    QVERIFY(m_window->isModified());
    driver().select(rebuilt);
    driver().trigger("zoomIn");
    // The zoom, the centre of the view and the saved bytes are noted before the reload as the
    // measure for what comes after.
    const QString zoom = zoomShown();
    const QPointF center = view()->getVisibleRect().center();
    const QByteArray saved = savedBytes(QStringLiteral("before.json"));

    // Replaced as a build replaces it; the window offers the reload.
    const auto *offer = m_window->statusBar()->findChild<QLabel *>(QStringLiteral("reloadOffer"));
    QVERIFY(!offer->isVisible());
    // QFile::copy() does not overwrite, so the old file has to go first.
    QVERIFY(QFile::remove(plugin));
    QVERIFY(QFile::copy(QStringLiteral(REBUILT_AFTER_PATH), plugin));
    // The offer appears without any action in the window, so the test waits for it.
    QTRY_VERIFY(offer->isVisible());
    QVERIFY(offer->text().contains(QFileInfo(plugin).fileName()));
    driver().trigger("reloadPlugins");
    QVERIFY(!offer->isVisible());
    QCOMPARE(m_window->getPalette()->item(0)->text(), QStringLiteral("after"));
    // Fetched anew, as the reload builds the blocks again from text; the pointers taken before it
    // are not used after this point.
    const QList<CBlockItem *> items = m_window->getScene()->getBlockItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(drawnPorts(items.first()), QStringList{QStringLiteral("out O1 after")});
    QCOMPARE(m_window->getScene()->getSelectedBlockIds(), QVector<int>{items.first()->getId()});
    QCOMPARE(m_window->getDiagram()->getWires().size(), 1);
    QCOMPARE(m_window->getUndoStack()->count(), 0);
    // Still modified although the undo stack is empty: the reload must not make unsaved work look
    // saved.
    QVERIFY(m_window->isModified());
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("撤销历史已清空")));
    QCOMPARE(zoomShown(), zoom);
    // The centre may move by less than 2 units, counting both axes together; the saved bytes below
    // must match exactly.
    QVERIFY((view()->getVisibleRect().center() - center).manhattanLength() < 2);
    QCOMPARE(savedBytes(QStringLiteral("after.json")), saved);
    QCOMPARE(items.last()->getNumber(), 2);
    QCOMPARE(m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(600, 40))->getNumber(), 3);
    // Takes back the extra split, so that the two blocks and the saved text can be compared again
    // below.
    driver().trigger("undo");

    // Gone: a placeholder keeps the block and its wire as the file has them.
    QVERIFY(QFile::remove(plugin));
    driver().trigger("reloadPlugins");
    QCOMPARE(m_window->getScene()->getBlockItems().size(), 2);
    QVERIFY(qobject_cast<CPlaceholderBlock *>(
            m_window->getScene()->getBlockItems().first()->getBlock()));
    // Only the split's plug-in is left to offer a block.
    QCOMPARE(m_window->getPalette()->count(), 1);
    QCOMPARE(savedBytes(QStringLiteral("gone.json")), saved);
    QTRY_VERIFY(m_window->findChild<QMessageBox *>(QStringLiteral("openReport")));
    QTRY_COMPARE(m_window->getProblems()->getFileProblems().size(), 1);
    // A second reload without the file still lists one problem: the list is replaced and does not
    // grow.
    driver().trigger("reloadPlugins");
    QTRY_COMPARE(m_window->getProblems()->getFileProblems().size(), 1);
    // The window goes while the local catalog still exists; cleanup() would run only after the
    // catalog was destroyed.
    m_window.reset();
}

// The verdict is the end of the label's text. The last column names the one rule that must fail
// and is empty if none does.
void tst_EditorBench::checkPlugin_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("failed");
    QTest::newRow("sound") << ALARMSPLIT_PLUGIN_PATH << "：通过所有规则" << "";
    QTest::newRow("port names") << BROKEN_PORT_NAMES_PATH << "：未通过" << "port-names";
    QTest::newRow("monkey") << BROKEN_MONKEY_PATH << "：未通过" << "monkey";
}

// Tools > Check Plug-in shows what fbd-inspect --check finds in the selected block's plug-in.
void tst_EditorBench::checkPlugin()
{
    QFETCH(QString, plugin);
    QFETCH(QString, verdict);
    QFETCH(QString, failed);
    CPluginCatalog catalog;
    openWindowOn(&catalog, plugin);
    driver().trigger("checkPlugin");
    QDialog *dialog = nullptr;
    // The assignment is part of the condition, so each try searches again and the dialog found is
    // kept. The wait is a full minute because the check takes its time.
    QTRY_VERIFY_WITH_TIMEOUT((dialog = m_window->findChild<QDialog *>(QStringLiteral("checkResult"))),
                             60000);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("checkVerdict"))->text().endsWith(verdict));
    const auto *rules = dialog->findChild<QTreeWidget *>(QStringLiteral("checkRules"));
    QStringList failures;
    QStringList names;
    for (int i = 0; i < rules->topLevelItemCount(); ++i) {
        names << rules->topLevelItem(i)->text(0);
        if (rules->topLevelItem(i)->text(1) == QLatin1String("failed"))
            failures << rules->topLevelItem(i)->text(0);
    }
    // An empty name has to become an empty list; QStringList{failed} would hold one empty string
    // and never match.
    QCOMPARE(failures, failed.isEmpty() ? QStringList() : QStringList{failed});
    const auto *edits = dialog->findChild<QLabel *>(QStringLiteral("checkEdits"));
    // The label with the edits is there only if the monkey rule failed, and then it must name the
    // edit Mode=c.
    QCOMPARE(bool(edits), failed == QLatin1String("monkey"));
    if (edits)
        QVERIFY2(edits->text().contains(QStringLiteral("Mode=c")), qPrintable(edits->text()));
    // Rules that passed are listed as well, so both names are present in every row of the table.
    QVERIFY(names.contains(QStringLiteral("type-name")));
    QVERIFY(names.contains(QStringLiteral("monkey")));
    // The action can be used again once the result is shown.
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("checkPlugin"))->isEnabled());
    m_window.reset();
}

void tst_EditorBench::checkCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

// Cancelled, the check ends with every process it started, the plug-in's own children too.
void tst_EditorBench::checkCancelled()
{
    QFETCH(QString, how);
#ifndef Q_OS_LINUX
    // QSKIP leaves the slot, so nothing below runs on other systems.
    QSKIP("the processes are counted through /proc");
#endif
    // A copy of its own, which no other suite's check runs.
    const QString plugin = m_dir.filePath(QStringLiteral("%1/%2").arg(
            QString::fromLatin1(QTest::currentDataTag()),
            QFileInfo(QStringLiteral(BROKEN_HANG_PATH)).fileName()));
    // The folder is named after the data row, such as "escape", which gives each row a path of its
    // own. processesNaming() then counts only that row's processes.
    QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(plugin).path()));
    QVERIFY(QFile::copy(QStringLiteral(BROKEN_HANG_PATH), plugin));
    CPluginCatalog catalog;
    openWindowOn(&catalog, plugin);
    driver().trigger("checkPlugin");
    QProgressDialog *progress = nullptr;
    QTRY_VERIFY((progress = m_window->findChild<QProgressDialog *>(QStringLiteral("checkProgress"))));
    // Waits until at least two processes name the plug-in, so that the cancel has children to end
    // as well.
    QTRY_VERIFY_WITH_TIMEOUT(processesNaming(plugin) >= 2, 30000);
    if (how == QLatin1String("close")) {
        // Closing destroys the window and its status bar, so this row can check only the processes
        // and stops here.
        m_window.reset();
        QTRY_COMPARE_WITH_TIMEOUT(processesNaming(plugin), 0, 30000);
        return;
    }
    if (how == QLatin1String("escape"))
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        progress->findChild<QPushButton *>()->click();
    // Every process must be gone within 30 seconds, and a cancelled check reports in the status
    // bar and opens no result dialog.
    QTRY_COMPARE_WITH_TIMEOUT(processesNaming(plugin), 0, 30000);
    QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("已取消检查")));
    QVERIFY(!m_window->findChild<QDialog *>(QStringLiteral("checkResult")));
    m_window.reset();
}

// The rows vary the suffix, the scale and the selection; the PDF row combines half size with the
// selection.
void tst_EditorBench::exportFromWindow_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("selectionOnly");
    QTest::newRow("png") << "png" << 100 << false;
    QTest::newRow("png at 200 %") << "png" << 200 << false;
    QTest::newRow("png of the selection") << "png" << 100 << true;
    QTest::newRow("svg") << "svg" << 100 << false;
    QTest::newRow("pdf") << "pdf" << 50 << true;
}

// File > Export as the user fills its dialog: the type from the suffix, the scale, the
// selection; the selection and the canvas are as they were afterwards.
void tst_EditorBench::exportFromWindow()
{
    QFETCH(QString, suffix);
    QFETCH(int, percent);
    QFETCH(bool, selectionOnly);
    const QString fileName = m_dir.filePath(QStringLiteral("export.") + suffix);
    // A format the build lacks skips its row and does not fail it.
    if (CDiagramExporter::getFormat(fileName) == CDiagramExporter::FormatNone)
        QSKIP("this build has no Qt SVG");
    // The three PNG rows share one name, so a picture left by an earlier row could otherwise pass
    // for this one's.
    QFile::remove(fileName);
    CBlockItem *first = placeBlock();
    CBlockItem *second = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(600, 400));
    joinEnables(first, second);
    driver().select(first);
    bool refusedUnknown = false;
    // Queued first because trigger("export") returns only when the dialog closes; the lambda fills
    // the dialog from within its event loop. Its references stay valid, as the slot is still
    // waiting in that call.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = m_window->findChild<CExportDialog *>();
        QVERIFY(dialog);
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("exportFile"));
        // A suffix with no format must disable OK. The result is kept in a flag, since a failed
        // check in the lambda would leave only the lambda.
        QTest::keyClicks(file, m_dir.filePath(QStringLiteral("export.txt")));
        refusedUnknown = !ok->isEnabled();
        file->setText(fileName);
        dialog->findChild<QSpinBox *>(QStringLiteral("exportScale"))->setValue(percent);
        dialog->findChild<QCheckBox *>(QStringLiteral("exportSelection"))->setChecked(selectionOnly);
        ok->click();
    });
    driver().trigger("export");
    // The flag starts false, so this also shows that the lambda reached the dialog.
    QVERIFY(refusedUnknown);
    QVERIFY2(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("已导出")),
             qPrintable(m_window->statusBar()->currentMessage()));
    QCOMPARE(m_window->getScene()->getSelectedBlockIds(), QVector<int>{first->getId()});
    QVERIFY(second->isVisible());

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QRectF shown = selectionOnly ? first->sceneBoundingRect()
                                       : m_window->getScene()->getDiagramRect();
    const int margin = CDiagramExporter::margin;
    // The margin is added on both sides before scaling. Were it 10, an area of 100 by 60 at 200 %
    // would give 120 by 80 doubled, so 240 by 160.
    const QSize expected = ((shown.size() + QSizeF(2 * margin, 2 * margin)) * percent / 100).toSize();
    if (suffix == QLatin1String("png")) {
        // Bytes that are no picture give a null image of size 0 by 0, which fails here.
        QCOMPARE(QImage::fromData(bytes).size(), expected);
    } else if (suffix == QLatin1String("svg")) {
        // Texts stay texts, and a wire is drawn.
        QVERIFY(bytes.contains(">告警拆分</text>"));
        QVERIFY(bytes.contains("<path"));
    } else {
        QVERIFY(bytes.startsWith("%PDF"));
        // The page is the picture's size, in points.
        const int at = bytes.indexOf("/MediaBox [0 0 ");
        QVERIFY(at >= 0);
        // Cuts the text off before the closing bracket, so that the two numbers at its end are the
        // width and the height: "/MediaBox [0 0 240 160" gives 240 and 160.
        const QString mediaBox = QString::fromLatin1(bytes.mid(at, bytes.indexOf(']', at) - at));
        const QRegularExpressionMatch box
                = QRegularExpression(QStringLiteral("([0-9.]+) ([0-9.]+)$")).match(mediaBox);
        QVERIFY2(box.hasMatch(), qPrintable(mediaBox));
        // The box may hold fractions, so both numbers are rounded before they are compared with
        // whole pixels.
        QCOMPARE(QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())),
                 expected);
    }
}

// A suffix that is unknown or absent ends with 2, a target that cannot be written with 3. The rows
// that succeed have an empty message, which any stderr contains, so their stderr is not judged.
void tst_EditorBench::batchExport_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("png") << "@tmp/out.png" << 0 << QString();
    QTest::newRow("pdf") << "@tmp/out.pdf" << 0 << QString();
    QTest::newRow("unknown suffix") << "@tmp/out.txt" << 2
                                    << "fbd-editor: --export @tmp/out.txt：文件后缀必须是 png";
    QTest::newRow("no suffix") << "@tmp/out" << 2 << "fbd-editor: --export @tmp/out：文件后缀";
    QTest::newRow("no folder") << "@tmp/none/out.png" << 3 << "fbd-editor: 无法写入 @tmp/none/out.png";
}

void tst_EditorBench::batchExport()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, message);
    // This diagram has problems of its own, yet the rows with a good target expect 0: they do not
    // stop an export.
    QVERIFY(!writeFile(QStringLiteral("batch.json"), twoSplitsAndStrays()).isEmpty());
    QString err;
    QCOMPARE(runEditor({QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        QStringLiteral("@tmp/batch.json"), QStringLiteral("--export"), target},
                       &err),
             status);
    const QString fileName = QString(target).replace(QLatin1String("@tmp"), m_dir.path());
    // The file exists exactly when the status is 0, so a refused export leaves nothing behind.
    QCOMPARE(QFileInfo::exists(fileName), status == 0);
    // The splits stand at x 0 and 3000, so a picture of the whole diagram is wider than 3000
    // pixels.
    if (fileName.endsWith(QLatin1String(".png")) && status == 0)
        QVERIFY(QImage(fileName).width() > 3000);
    QVERIFY2(err.contains(QString(message).replace(QLatin1String("@tmp"), m_dir.path())),
             qPrintable(err));
}

// Supplies main() with an application object and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_EditorBench)
#include "tst_editorbench.moc"
