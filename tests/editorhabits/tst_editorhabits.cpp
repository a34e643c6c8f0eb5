/*
 * Drives a real main window through its widgets and checks what reaches the block, the undo stack,
 * the files and the message texts. Keys and wheel turns that must travel through real focus and
 * pointer handling go through an external xdotool process; others are sent straight to a widget
 * with QTest. One plugin catalog and one temporary directory serve the whole run, while init
 * builds a new window holding one block with 12 outputs for each data row. Input sent through the
 * X server arrives later than the call that sent it, so the checks that follow poll instead of
 * comparing at once.
 */
#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "ceditorlanguage.h"
#include "cerrorwords.h"
#include "cmainwindow.h"
#include "cpropertypanel.h"
#include "csettlerules.h"
#include "cwire.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>

namespace {

// The data tables repeat this number as literals: two steps up from 12 must give "14", and an
// undone step must give "12" again. Changing it means changing those rows, and it must stay large
// enough for the panel to scroll, which init waits for.
const int panelCount = 12;

// Keys pressed through the X server, as xdotool names them ("ctrl+d", "Menu").
bool pressKeys(const QString &keys)
{
    // execute() blocks until xdotool has ended, and gives a negative number when the program
    // cannot start or crashes, so those cases come back as false too. True means only that the
    // keys were sent; the window handles them once its event loop runs, which is why callers poll
    // for the effect.
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// A turn of the mouse wheel over the widget's centre, through the X server, which hands it to
// the widget under the pointer and, where that widget leaves it, to its parents.
bool turnWheel(QWidget *widget, int notches)
{
    // xdotool works in screen coordinates, so the centre has to be mapped from the widget's own.
    // The widget must be visible on screen at that point, or the wheel turns over whatever else
    // lies there.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // X has no wheel event of its own in this protocol: a notch is a click of button 4 (up) or
    // button 5 (down). The sign of notches picks the button and its size the repeat count, so -2
    // becomes "--repeat 2 5".
    const QStringList arguments{QStringLiteral("mousemove"),
                                QString::number(at.x()),
                                QString::number(at.y()),
                                QStringLiteral("click"),
                                QStringLiteral("--repeat"),
                                QString::number(std::abs(notches)),
                                notches > 0 ? QStringLiteral("4") : QStringLiteral("5")};
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

// The test functions rely on the state init leaves: one selected block, the focus on the canvas,
// and two commands on the undo stack, for placing the block and for setting its count.
class tst_EditorHabits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around every data row, not just around
    // every function. No row can therefore see the window or undo stack of another, but files in
    // m_dir do carry over.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by name: the slot with the _data suffix runs first and
    // its rows feed QFETCH. Renaming one of the two without the other breaks the pair.
    void wheelOverUnfocusedEditor_data();
    void wheelOverUnfocusedEditor();
    void stepsMakeOneEdit_data();
    void stepsMakeOneEdit();
    void keysOnCanvas_data();
    void keysOnCanvas();
    void noSharedShortcut();
    void menuKeyAtSelection_data();
    void menuKeyAtSelection();
    void commandLine_data();
    void commandLine();
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void recentFileGone();
    void defaultLanguage_data();
    void defaultLanguage();
    void qtTextsInChinese();
    void errorWords_data();
    void errorWords();
    void reasonsInEachLanguage();
    void portNames_data();
    void portNames();

private:
    // Finds a panel editor by its object name, which equals the name of the block property it
    // edits. The same string thus serves to look up the widget and to read the property. Null when
    // the panel has no such editor, as with OutputData12 before the count is raised.
    QWidget *editor(const QString &name) const;
    QScrollBar *panelScrollBar() const;
    void perform(QWidget *editor, const QString &gesture, const QString &held);
    void pick(QComboBox *choice, const QString &text);
    static QString currentText(const QWidget *target);

    // Declared before m_window, so it is destroyed after it; the window is constructed from this
    // catalog.
    CPluginCatalog m_catalog;
    QScopedPointer<CMainWindow> m_window;
    // Set by init for the window of the current test and not owned here.
    CBlockItem *m_item = nullptr;
    // Shared by all tests for settings, scripts, images and saved diagrams, and removed with the
    // test object. A test that depends on a file being there or not has to set that up itself.
    QTemporaryDir m_dir;
};

void tst_EditorHabits::initTestCase()
{
    CHostReason refusal;
    QVERIFY2(m_catalog.addFile(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), &refusal),
             qPrintable(refusal.describe()));
    CHostReason error;
    // The plugin must be loaded before init asks the window to place an "alarmsplit" block. last()
    // is taken to be the file added just above.
    QVERIFY2(m_catalog.getPlugins().last()->load(&error), qPrintable(error.describe()));
    QVERIFY(m_dir.isValid());
    // Recent files go to settings of the test's own, never to the user's.
    QCoreApplication::setOrganizationName(QStringLiteral("fbd-test"));
    // The default format and the path must both be set before a QSettings is created without
    // arguments, as recentFileGone does; an object made earlier would keep the location it started
    // with.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("settings")));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/install-deps.sh)");
}

// A block with more outputs than the panel shows at once, so that the panel scrolls.
void tst_EditorHabits::init()
{
    // The low height of 420 keeps the panel shorter than its twelve output editors. The scroll
    // bar's range is verified below, because the wheel test would prove nothing on a panel that
    // has no need to scroll.
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1000, 420);
    m_window->show();
    // No window manager gives the window the focus here.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    m_item = m_window->placeBlockInView(QStringLiteral("alarmsplit"));
    QVERIFY(m_item);
    auto *count = qobject_cast<QSpinBox *>(editor(QStringLiteral("OutputNum")));
    QVERIFY(count);
    count->setFocus();
    // Selecting everything first makes the typed "12" replace the old number instead of being
    // added to it. Return then commits it at once, with no need to wait for the settling pause.
    count->selectAll();
    QTest::keyClicks(count, QString::number(panelCount));
    QTest::keyClick(count, Qt::Key_Return);
    // The editor of the last output shows that the panel has been rebuilt for the new count. Only
    // after that does the scroll bar's maximum say anything about the full panel.
    QTRY_VERIFY(editor(QStringLiteral("OutputData%1").arg(panelCount)));
    QTRY_VERIFY(panelScrollBar()->maximum() > 0);
    // Takes the focus away from the count editor. The canvas key tests need it on the view, and
    // the wheel test needs an editor that does not have it.
    m_window->getView()->setFocus();
}

void tst_EditorHabits::cleanup()
{
    m_window.reset();
}

QWidget *tst_EditorHabits::editor(const QString &name) const
{
    return m_window->getPropertyPanel()->findChild<QWidget *>(name);
}

QScrollBar *tst_EditorHabits::panelScrollBar() const
{
    // A QScrollArea puts its widget inside a viewport, so the panel's parent is the viewport and
    // the parent of that is the area itself. Another widget placed between them would make the
    // cast fail.
    auto *area = qobject_cast<QScrollArea *>(
            m_window->getPropertyPanel()->parentWidget()->parentWidget());
    return area ? area->verticalScrollBar() : nullptr;
}

void tst_EditorHabits::wheelOverUnfocusedEditor_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("choice") << QStringLiteral("OutputData1");
    QTest::newRow("count") << QStringLiteral("OutputNum");
}

// A wheel turn over an editor without focus must scroll the panel and leave the value alone. One
// row takes a combo box and the other a spin box, since both kinds would by default step their
// value on a wheel event.
void tst_EditorHabits::wheelOverUnfocusedEditor()
{
    QFETCH(QString, name);
    QWidget *target = editor(name);
    QVERIFY(target && !target->hasFocus());
    const QVariant before = m_item->getBlock()->property(name.toUtf8().constData());
    const int steps = m_window->getUndoStack()->count();

    QVERIFY(turnWheel(target, -2));
    QTRY_VERIFY(panelScrollBar()->value() > 0);
    // An edit made by mistake would reach the block only after the settling pause. Comparing
    // before that would pass even if the wheel had changed the editor, so the test waits the pause
    // and 100 ms more.
    QTest::qWait(CSettleRules::getPause() + 100);
    QCOMPARE(m_item->getBlock()->property(name.toUtf8().constData()), before);
    QCOMPARE(m_window->getUndoStack()->count(), steps);
    QVERIFY(!target->hasFocus());
}

void tst_EditorHabits::stepsMakeOneEdit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("value");
    // The net movement of the undo index, not the number of commands made: an edit that is
    // committed and then undone counts as 0.
    QTest::addColumn<int>("edits");
    const QString choice = QStringLiteral("OutputData1");
    const QString count = QStringLiteral("OutputNum");
    // "held": the block still holds what it held before the gesture.
    QTest::newRow("choice: keys, Enter") << choice << "down down down held enter"
                                         << "3-应用ID" << 1;
    QTest::newRow("choice: keys, focus leaves") << choice << "down down held leave"
                                                << "2-位置ID" << 1;
    QTest::newRow("choice: keys, pause") << choice << "down held pause"
                                         << "1-域ID" << 1;
    QTest::newRow("choice: wheel, pause") << choice << "wheel- wheel- held pause"
                                          << "2-位置ID" << 1;
    // One step down and one up go from 0 to 1 and back to 0. Neither Enter nor the loss of focus
    // may then put a command on the stack, as the value equals the one the block holds.
    QTest::newRow("choice: keys, back where it was") << choice << "down up enter leave"
                                                     << "0-时间" << 0;
    QTest::newRow("choice: Escape") << choice << "down down escape leave"
                                    << "0-时间" << 0;
    QTest::newRow("choice: picked from the list") << choice << "pick"
                                                  << "4-优先级ID" << 1;
    // Ctrl+Z has to commit the pending steps and then undo that very edit: the index goes up by
    // one and down by one, and the block is back at its first value. Were the steps not committed
    // first, the undo would hit the count edit made in init.
    QTest::newRow("choice: a command key commits first") << choice << "down down held ctrl+z"
                                                         << "0-时间" << 0;
    // Two steps, 12 to 13 to 14, make one command, so a single undo takes both back.
    QTest::newRow("count: keys, Enter") << count << "up up held enter"
                                        << "14" << 1;
    QTest::newRow("count: wheel, pause") << count << "wheel+ held pause"
                                         << "13" << 1;
    QTest::newRow("count: keys, Ctrl+Z undoes them") << count << "up up held ctrl+z"
                                                     << "12" << 0;
    // Backspace is also the canvas key that deletes the selected block, so "alive" checks that the
    // block is still there. The step to 13 survives as one edit, while Escape drops only the
    // change to the text that followed it.
    QTest::newRow("count: keys, then Backspace edits the text")
            << count << "up backspace alive escape leave"
            << "13" << 1;
    QTest::newRow("count: typed, Escape") << count << "type escape leave"
                                          << "12" << 0;
}

// Plays the gesture on a focused editor, then compares the block's property and the undo index
// with the row. The block is read rather than the editor, because the two differ while steps are
// pending.
void tst_EditorHabits::stepsMakeOneEdit()
{
    QFETCH(QString, name);
    QFETCH(QString, gesture);
    QFETCH(QString, value);
    QFETCH(int, edits);
    QWidget *target = editor(name);
    QVERIFY(target);
    const QString held = m_item->getBlock()->property(name.toUtf8().constData()).toString();
    // index() is used and not count(), because an undone command stays on the stack for redo:
    // after Ctrl+Z the count is one higher but the index is back where it began.
    const int steps = m_window->getUndoStack()->index();
    target->setFocus();
    QVERIFY(target->hasFocus());

    perform(target, gesture, held);
    // A failed check inside perform returns from perform alone. Without this test the comparisons
    // below would go on and report a second, misleading failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_item->getBlock()->property(name.toUtf8().constData()).toString(), value);
    QCOMPARE(m_window->getUndoStack()->index(), steps + edits);
}

// Runs the words of a gesture in order. Some act (keys, "wheel+", "type", "leave", "pick") and
// others check in the middle of the gesture ("held", "alive", "pause"). For "down down held enter"
// the block must still have its old value after two steps, before Enter commits them.
void tst_EditorHabits::perform(QWidget *target, const QString &gesture, const QString &held)
{
    CBlock *block = m_item->getBlock();
    const QByteArray property = target->objectName().toUtf8();
    const QHash<QString, Qt::Key> keys{{QStringLiteral("down"), Qt::Key_Down},
                                       {QStringLiteral("up"), Qt::Key_Up},
                                       {QStringLiteral("enter"), Qt::Key_Return},
                                       {QStringLiteral("escape"), Qt::Key_Escape},
                                       {QStringLiteral("backspace"), Qt::Key_Backspace}};
    for (const QString &step : gesture.split(QLatin1Char(' '))) {
        if (keys.contains(step)) {
            QTest::keyClick(target, keys.value(step));
        } else if (step.startsWith(QLatin1String("wheel"))) {
            // The wheel event comes through the X server some time after turnWheel returns. The
            // text shown beforehand is kept so that the loop can wait for a change; otherwise a
            // following "held" could run before the step had happened at all.
            const QString shown = currentText(target);
            // The panel shares its height with the overview; the user scrolls to the editor.
            m_window->findChild<QScrollArea *>()->ensureWidgetVisible(target);
            // Lets the scrolling take effect before turnWheel maps the editor's centre to the
            // screen.
            QCoreApplication::processEvents();
            QVERIFY(turnWheel(target, step.endsWith(QLatin1Char('+')) ? 1 : -1));
            QTRY_VERIFY(currentText(target) != shown);
        } else if (step == QLatin1String("held")) {
            QCOMPARE(block->property(property.constData()).toString(), held);
        } else if (step == QLatin1String("alive")) {
            QCOMPARE(m_window->getScene()->getBlockItems().size(), 1);
        } else if (step == QLatin1String("leave")) {
            m_window->getView()->setFocus();
        } else if (step == QLatin1String("pause")) {
            // Waits for the pending steps to commit by themselves. It ends as soon as the value
            // differs from the held one, and fails after three pauses.
            QTRY_VERIFY_WITH_TIMEOUT(block->property(property.constData()).toString() != held,
                                     CSettleRules::getPause() * 3);
        } else if (step == QLatin1String("type")) {
            QTest::keyClicks(target, QStringLiteral("7"));
        } else if (step == QLatin1String("ctrl+z")) {
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        } else if (step == QLatin1String("pick")) {
            pick(qobject_cast<QComboBox *>(target), QStringLiteral("4-优先级ID"));
        } else {
            // A misspelt word in a table fails the row instead of being passed over.
            QFAIL(qPrintable(step));
        }
    }
}

void tst_EditorHabits::keysOnCanvas_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("blocks");
    QTest::newRow("Ctrl+D duplicates") << "ctrl+d" << 2;
    QTest::newRow("Delete") << "Delete" << 0;
    QTest::newRow("Backspace") << "BackSpace" << 0;
}

// The keys go through the X server, so they reach the action only if the focus and the shortcut
// really work. The final index of 3 is the placing, the count edit and the one command of this
// key.
void tst_EditorHabits::keysOnCanvas()
{
    QFETCH(QString, keys);
    QFETCH(int, blocks);
    QTRY_VERIFY(m_window->getView()->hasFocus());
    QVERIFY(m_item->isSelected());
    QVERIFY(pressKeys(keys));
    QTRY_COMPARE(m_window->getScene()->getBlockItems().size(), blocks);
    QCOMPARE(m_window->getUndoStack()->index(), 3);
}

// An ambiguous key does nothing at all; Qt only warns.
void tst_EditorHabits::noSharedShortcut()
{
    // Maps each key sequence to the action that holds it, over every action below the window. An
    // action's further shortcuts count as well as its first, and a clash names both actions.
    QHash<QKeySequence, QString> owners;
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : action->shortcuts()) {
            QVERIFY2(!owners.contains(keys),
                     qPrintable(QStringLiteral("%1: %2 and %3")
                                        .arg(keys.toString(), owners.value(keys),
                                             action->objectName())));
            owners.insert(keys, action->objectName());
        }
    }
    // Guards against an empty pass: with no actions found, the loop above would have nothing to
    // object to.
    QVERIFY(owners.contains(QKeySequence(Qt::CTRL + Qt::Key_D)));
}

void tst_EditorHabits::menuKeyAtSelection_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Menu") << "Menu";
    QTest::newRow("Shift+F10") << "shift+F10";
}

// A context menu opened by key must appear over the selected block and offer its actions.
void tst_EditorHabits::menuKeyAtSelection()
{
    QFETCH(QString, keys);
    CDiagramView *view = m_window->getView();
    // Moves the block 120 to the right of the viewport's centre and 90 below it, so that its place
    // differs from the centre itself.
    m_item->setPos(view->mapToScene(view->viewport()->rect().center() + QPoint(120, 90)));
    QTRY_VERIFY(view->hasFocus());
    QVERIFY(pressKeys(keys));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = m_window->findChild<QMenu *>(QStringLiteral("contextMenu")))
                && menu->isVisible());
    // Both are brought into viewport coordinates: the block from the scene, and the menu, being a
    // popup, from the screen.
    const QRect block = view->mapFromScene(m_item->sceneBoundingRect()).boundingRect();
    const QPoint at = view->viewport()->mapFromGlobal(menu->pos());
    QStringList offered;
    for (const QAction *action : menu->actions())
        offered.append(action->objectName());
    // Position and actions are read while the menu is open, and it is closed before the checks,
    // because a failing check returns at once and would leave it open.
    menu->close();
    QVERIFY2(block.contains(at), qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    QVERIFY2(offered.contains(QStringLiteral("duplicate")),
             qPrintable(offered.join(QLatin1Char(' '))));
}

void tst_EditorHabits::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help without a display")
            << QStringList{QStringLiteral("--help")} << false << 0 << "Usage: ";
    QTest::newRow("-h without a display")
            << QStringList{QStringLiteral("-h")} << false << 0 << "Usage: ";
    QTest::newRow("--version without a display")
            << QStringList{QStringLiteral("--version")} << false << 0 << "fbd-editor 1.";
    QTest::newRow("--script without --block")
            << QStringList{QStringLiteral("--script"), QStringLiteral("@tmp/count.edits")} << true
            << 2 << "fbd-editor: 找到 3 个功能块插件，请用 --block 选择一个：alarmnotice (";
}

// Starts the editor as a process of its own and checks exit code and printed text. Every run also
// asks for a screenshot, and in none of these rows may one be written.
void tst_EditorHabits::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFile script(m_dir.filePath(QStringLiteral("count.edits")));
    // "OutputNum=2" and the line end are 12 bytes, so a short write fails here and not later as a
    // puzzling message from the editor.
    QVERIFY(script.open(QIODevice::WriteOnly) && script.write("OutputNum=2\n") == 12);
    script.close();
    arguments.replaceInStrings(QStringLiteral("@tmp"), m_dir.path());
    const QString image = m_dir.filePath(QStringLiteral("shot.png"));
    // The directory outlives the row, so an image from an earlier one would spoil the last check.
    QFile::remove(image);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child must not inherit the platform this test runs on. Rows with a display get Qt's
    // offscreen platform; the others lose DISPLAY too, so they succeed only if the answer is
    // printed without needing an X server.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        environment.remove(QStringLiteral("DISPLAY"));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(FBD_EDITOR_PATH),
                 arguments + QStringList{QStringLiteral("--screenshot"), image});
    QVERIFY(editor.waitForFinished(60000));
    // Both streams are joined, so a row does not say on which one its text appears.
    const QString output
            = QString::fromUtf8(editor.readAllStandardOutput() + editor.readAllStandardError());
    // Comes before the exit code, which has no meaning after a crash.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(printed), qPrintable(output));
    QCOMPARE(editor.exitCode(), exitCode);
    QVERIFY(!QFile::exists(image));
}

void tst_EditorHabits::saveAsAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace") << true;
    QTest::newRow("cancel") << false;
}

// "plant.v2" is saved as plant.v2.json, which is there already.
void tst_EditorHabits::saveAsAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    const QString existing = m_dir.filePath(QStringLiteral("plant.v2.json"));
    // Written anew for each row, because the "replace" row leaves a diagram in its place.
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
    file.close();
    QStringList asked;
    // trigger() below does not return while the file dialog is open, so the answers are queued
    // beforehand and run inside the dialog's own event loop. The inner timer is likewise set
    // before accept, which blocks in turn while the question is shown.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(m_dir.filePath(QStringLiteral("plant.v2")));
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked.append(box->text());
            for (QAbstractButton *button : box->buttons()) {
                // With replace true this clicks the button in the accept role; with false it
                // clicks the one that is not.
                if ((box->buttonRole(button) == QMessageBox::AcceptRole) == replace)
                    button->click();
            }
        });
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    m_window->findChild<QAction *>(QStringLiteral("saveAs"))->trigger();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("plant.v2.json")), qPrintable(asked.first()));
    file.open(QIODevice::ReadOnly);
    QCOMPARE(file.readAll() != "{}", replace);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("plant.v2"))));
    // The block placed by init makes the diagram modified. Saving clears that, and a cancelled
    // save must leave it as it was.
    QCOMPARE(m_window->isModified(), !replace);
}

// Nothing to ask about unsaved changes when the file is gone.
void tst_EditorHabits::recentFileGone()
{
    const QString gone = m_dir.filePath(QStringLiteral("gone.json"));
    QSettings().setValue(QStringLiteral("recentFiles"), QStringList{gone});
    QVERIFY(m_window->isModified());
    auto *recent = m_window->findChild<QMenu *>(QStringLiteral("recentFiles"));
    QVERIFY(recent);
    QMenu *file = qobject_cast<QMenu *>(recent->parentWidget());
    QVERIFY(file);
    // The list is filled when the File menu is about to open, so the signal is sent by hand to
    // pick up the setting written above.
    emit file->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    bool asked = false;
    // Runs during the trigger only if a dialog starts an event loop there. It then notes the
    // dialog and rejects it, so that an unwanted question fails the test instead of hanging it.
    QTimer::singleShot(0, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    recent->actions().first()->trigger();
    QVERIFY(!asked);
    QVERIFY2(m_window->statusBar()->currentMessage().contains(QStringLiteral("gone.json")),
             qPrintable(m_window->statusBar()->currentMessage()));
    // The missing file must also leave the stored list, while the unsaved diagram stays as it was.
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList(), QStringList());
    QVERIFY(m_window->isModified());
}

void tst_EditorHabits::defaultLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("English, American") << QStringList{QStringLiteral("en-US")} << "en";
    QTest::newRow("English, then its region")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("en")} << "en";
    // French is passed over because a later entry, "en-US", can be served. The order still counts:
    // in the next row "zh-TW" comes first, and the English after it must not be chosen.
    QTest::newRow("French, then English")
            << QStringList{QStringLiteral("fr-FR"), QStringLiteral("en-US")} << "en";
    QTest::newRow("Chinese before English")
            << QStringList{QStringLiteral("zh-TW"), QStringLiteral("en-US")} << "";
    QTest::newRow("French only") << QStringList{QStringLiteral("fr-FR")} << "";
    QTest::newRow("the C locale") << QStringList{QStringLiteral("C")} << "";
}

void tst_EditorHabits::defaultLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(CEditorLanguage::choose(uiLanguages, QStringLiteral(FBD_TRANSLATION_DIRECTORY)),
             language);
}

// The build puts Qt's own Chinese translation beside the editor's.
void tst_EditorHabits::qtTextsInChinese()
{
    QTranslator *translator = CEditorLanguage::installQtTranslation(
            QString(), {QStringLiteral(FBD_TRANSLATION_DIRECTORY)});
    QVERIFY2(translator, "no qtbase_zh_CN.qm (scripts/install-deps.sh)");
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    // Copied while the translator is installed. The translator is then removed and deleted before
    // the check, so that a failure cannot leave it active for later tests.
    const QString yes = box.button(QMessageBox::Yes)->text();
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QVERIFY2(yes.contains(QStringLiteral("是")), qPrintable(yes));
}

void tst_EditorHabits::errorWords_data()
{
    // A row with a file name tests the words for a failed open and ignores its reason; a row with
    // an empty name tests the reason.
    QTest::addColumn<QString>("file");
    QTest::addColumn<CHostReason>("reason");
    QTest::addColumn<QString>("words");
    QTest::newRow("a file that cannot be opened")
            << "missing/folder/x.json" << CHostReason() << "无法打开（No such file or directory）";
    QTest::newRow("the host kit's size limit")
            << "" << CHostReason(CHostReason::ReasonTooLarge, {QStringLiteral("64")})
            << "超过 64 MiB 的上限";
    QTest::newRow("the system's refusal")
            << ""
            << CHostReason(CHostReason::ReasonOpenFailed, {QStringLiteral("Permission denied")})
            << "无法打开（Permission denied）";
    QTest::newRow("an edit's line, a NUL in its name")
            << ""
            << CHostReason(CHostReason::ReasonNul,
                           {QStringLiteral("Output") + QChar(0) + QStringLiteral("Num"),
                            QStringLiteral("5")})
                       .withOrigin(QStringLiteral("a.edits:2"))
            << "a.edits:2：Output\\u0000Num=5 中有 NUL 字符";
    QTest::newRow("a note and what it notes")
            << ""
            << CHostReason(CHostReason::ReasonNote)
                       .withCause(
                               CHostReason(CHostReason::ReasonNewProperty, {QStringLiteral("Foo")}))
            << "注意：Foo 不是功能块的属性；已作为新的文本属性写入";
    // The values themselves contain "%2" and "%1" and must come out unchanged. Filling in one
    // value after another would take the "%2" of an earlier value for a place still to be filled.
    QTest::newRow("values that look like placeholders")
            << ""
            << CHostReason(CHostReason::ReasonRefused,
                           {QStringLiteral("Note"), QStringLiteral("%2"), QStringLiteral("%1")})
            << "Note=%2：功能块拒绝了这项编辑：%1";
}

// Qt's and the system's English is kept as the detail after the editor's words.
void tst_EditorHabits::errorWords()
{
    QFETCH(QString, file);
    QFETCH(CHostReason, reason);
    QFETCH(QString, words);
    QString described;
    if (!file.isEmpty()) {
        QFile opened(m_dir.filePath(file));
        // The open must fail, since QFile creates no missing folders. The same object is then
        // passed on, as it carries the error to describe.
        QVERIFY(!opened.open(QIODevice::WriteOnly));
        described = CErrorWords::describeFileError(opened);
    } else {
        described = CErrorWords::describe(reason);
    }
    QCOMPARE(described, words);
}

namespace {

bool hasChinese(const QString &text)
{
    // The first range takes in punctuation such as "。" (U+3002) and ideographs such as "是"
    // (U+662F). A single such character is enough, so English text with one full-width colon left
    // in it still counts as Chinese.
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff)
            return true;
        // Full-width punctuation: "：", "（".
        if (c.unicode() >= 0xff00 && c.unicode() <= 0xffef)
            return true;
    }
    return false;
}

} // namespace

// Every reason of the host kit has the editor's words in Chinese and in English, and they name
// the values that the host kit's own English names, each filled in.
void tst_EditorHabits::reasonsInEachLanguage()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("fbdeditor_en"),
                            QStringLiteral(FBD_TRANSLATION_DIRECTORY)));
    const QStringList values{QStringLiteral("<v1>"), QStringLiteral("<v2>"), QStringLiteral("<v3>"),
                             QStringLiteral("<v4>")};
    const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    // Running from the code after ReasonNone up to ReasonCount takes in a newly added reason
    // without a change here, so it fails until both languages have words for it.
    for (int code = CHostReason::ReasonNone + 1; code < CHostReason::ReasonCount; ++code) {
        // Each reason gets four marked values and a cause, whether or not its text uses them. A
        // placeholder that is still visible afterwards therefore has no value to fill it.
        const CHostReason reason = CHostReason(CHostReason::ECode(code), values)
                                           .withCause(CHostReason(CHostReason::ReasonNoSuchFile));
        const QString chinese = CErrorWords::describe(reason);
        // Installed only around the English call, because the words are looked up when describe
        // runs; the next round needs the Chinese again.
        QCoreApplication::installTranslator(&translator);
        const QString english = CErrorWords::describe(reason);
        QCoreApplication::removeTranslator(&translator);
        const QString described = QStringLiteral("%1: %2 | %3").arg(code).arg(chinese, english);
        QVERIFY2(hasChinese(chinese) && !hasChinese(english), qPrintable(described));
        QVERIFY2(!chinese.contains(placeholder) && !english.contains(placeholder),
                 qPrintable(described));
        for (const QString &value : values) {
            // The host kit's own text decides which values matter: if it shows "<v2>", both
            // languages must show it, and if it leaves "<v3>" out, neither may name it.
            const bool named = reason.describe().contains(value);
            QVERIFY2(chinese.contains(value) == named && english.contains(value) == named,
                     qPrintable(described));
        }
    }
}

void tst_EditorHabits::portNames_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("port");
    // Equal labels get the port's name in brackets, as in "时间 (O5)". Once O1 is set to "4-优先级ID",
    // its label is the part after the number and stands alone, while O2 still shares "时间" with the
    // rest and keeps its brackets.
    QTest::addColumn<QString>("named");
    // The block has 12 outputs, all "时间" until a field is chosen.
    QTest::newRow("an output among equal labels") << 1 << ""
                                                  << "O5"
                                                  << "告警拆分 #1 时间 (O5)";
    QTest::newRow("an input") << 1 << ""
                              << "IL"
                              << "告警拆分 #1 使能";
    QTest::newRow("the second block of a type") << 2 << ""
                                                << "OL"
                                                << "告警拆分 #2 使能";
    QTest::newRow("an output of its own label") << 1 << "4-优先级ID"
                                                << "O1"
                                                << "告警拆分 #1 优先级ID";
    QTest::newRow("the others still equal") << 1 << "4-优先级ID"
                                            << "O2"
                                            << "告警拆分 #1 时间 (O2)";
}

// As messages and the wires' tooltips name ports; the label is the one drawn.
void tst_EditorHabits::portNames()
{
    QFETCH(int, blocks);
    QFETCH(QString, choice);
    QFETCH(QString, port);
    QFETCH(QString, named);
    CBlockItem *item = m_item;
    // The second block of the same type is the one numbered #2. Rows with a choice use one block
    // only, so the panel still shows m_item when its editor is looked up.
    if (blocks == 2)
        item = m_window->placeBlockInView(QStringLiteral("alarmsplit"));
    if (!choice.isEmpty()) {
        // The local variable hides the member function of the same name, hence this->.
        auto *editor = qobject_cast<QComboBox *>(this->editor(QStringLiteral("OutputData1")));
        QVERIFY(editor);
        editor->setCurrentIndex(editor->findText(choice));
        // The change made through the editor may reach the block only after the settling pause,
        // and the label follows the block's value.
        QTRY_COMPARE(m_item->getBlock()->property("OutputData1").toString(), choice);
    }
    QCOMPARE(CDiagramWords::describeEnd(*m_window->getDiagram(), {item->getId(), port, QString()}), named);
}

// The text on display, which runs ahead of the block's property while steps are pending. The
// target must be a combo box or a spin box.
QString tst_EditorHabits::currentText(const QWidget *target)
{
    if (const auto *choice = qobject_cast<const QComboBox *>(target))
        return choice->currentText();
    return qobject_cast<const QSpinBox *>(target)->text();
}

// At once, without settling: the pick is the user's decision.
void tst_EditorHabits::pick(QComboBox *choice, const QString &text)
{
    QVERIFY(choice);
    choice->showPopup();
    QAbstractItemView *list = choice->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = list->model()->index(choice->findText(text), 0);
    // An entry outside the visible part of the list has no spot that can be clicked, so it is
    // scrolled into view before its rectangle is asked for.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(index).center());
    // The list closes when the pick is taken, so waiting for that keeps the caller from comparing
    // values too early.
    QTRY_VERIFY(!list->isVisible());
}

// Provides main() with a QApplication and runs the private slots. The class is declared in a
// source file, so moc's output has to be included below it.
QTEST_MAIN(tst_EditorHabits)
#include "tst_editorhabits.moc"
