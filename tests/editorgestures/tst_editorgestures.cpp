#include "blocktestsupport.h"
#include "catalogsupport.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "cdiagram.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cdiagramwords.h"
#include "cgesturecontroller.h"
#include "cmainwindow.h"
#include "cpropertypanel.h"
#include "cwireitem.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QUndoStack>

#include <QtCore/QMap>
#include <QtCore/QSet>

#include <functional>
#include <random>

namespace {

const quint64 fixedSeed = 3;
const int stepCount = 1000;

// A source feeding a split block of three outputs, whose first output feeds the first of two
// notices; nothing overlaps, so the diagram opens as written.
const char fixture[] = R"({"format": "fbd-diagram", "version": 1, "blocks": [
    {"type": "alarmsource", "x": 20, "y": 40},
    {"type": "alarmsplit", "x": 220, "y": 40, "properties": {"OutputNum": 3}},
    {"type": "alarmnotice", "x": 500, "y": 20},
    {"type": "alarmnotice", "x": 500, "y": 300}],
  "wires": [{"from": {"block": 0, "port": "O1"}, "to": {"block": 1, "port": "I1"}},
            {"from": {"block": 1, "port": "O1"}, "to": {"block": 2, "port": "I2"}}]})";
const int splitBlock = 1;

// FBD_SEED=<number> replays the random row.
quint64 randomSeed()
{
    if (qEnvironmentVariableIsSet("FBD_SEED"))
        return qgetenv("FBD_SEED").toULongLong();
    std::random_device device;
    return (quint64(device()) << 32) | device();
}

struct SCommand
{
    const char *name;
    const char *action;
    int key;
    Qt::KeyboardModifiers modifiers;
    // How often the random sequences give it: the diagram grows, and is seldom made anew.
    int weight;
};

// The window's commands, by their menu entries and their keys.
const SCommand commands[] = {{"undo", "undo", Qt::Key_Z, Qt::ControlModifier, 8},
                             {"redo", "redo", Qt::Key_Y, Qt::ControlModifier, 6},
                             {"copy", "copy", Qt::Key_C, Qt::ControlModifier, 6},
                             {"cut", "cut", Qt::Key_X, Qt::ControlModifier, 2},
                             {"paste", "paste", Qt::Key_V, Qt::ControlModifier, 8},
                             {"duplicate", "duplicate", Qt::Key_D, Qt::ControlModifier, 6},
                             {"delete", "delete", Qt::Key_Delete, Qt::NoModifier, 2},
                             {"select all", "selectAll", Qt::Key_A, Qt::ControlModifier, 2},
                             {"new", "new", Qt::Key_N, Qt::ControlModifier, 1},
                             {"open", "open", Qt::Key_O, Qt::ControlModifier, 1},
                             {"save", "save", Qt::Key_S, Qt::ControlModifier, 4},
                             {"quit", "quit", Qt::Key_Q, Qt::ControlModifier, 1}};

const SCommand *findCommand(const QString &name)
{
    for (const SCommand &command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Answers the dialogs that a command shows while it runs: a question with the button given,
// or else its accepting one; a file dialog with the file name, typed until it stays (a busy
// machine's dialog puts its own name in after it is shown).
class DialogAnswerer
{
public:
    DialogAnswerer(QMessageBox::StandardButton button, const QString &fileName)
        : m_button(button)
        , m_fileName(fileName)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(10);
    }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *button = box->button(m_button);
            for (QAbstractButton *other : box->buttons()) {
                if (!button && box->buttonRole(other) == QMessageBox::AcceptRole)
                    button = other;
            }
            if (button)
                button->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (edit && edit->text() != m_fileName)
                edit->setText(m_fileName);
            else
                QMetaObject::invokeMethod(dialog, "accept");
        }
    }

    QMessageBox::StandardButton m_button;
    QString m_fileName;
    QTimer m_timer;
};

} // namespace

class tst_EditorGestures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interrupted_data();
    void interrupted();
    void pressThatCommitsCount();
    void escapeEndsGesture_data();
    void escapeEndsGesture();
    void pressAfterMenu_data();
    void pressAfterMenu();
    void randomGestures_data();
    void randomGestures();

private:
    CMainWindow *window() const { return m_window.data(); }
    CDiagramScene *scene() const { return m_window->getScene(); }
    CDiagramView *view() const { return m_window->getView(); }
    CGestureController::EGesture heldGesture() const { return m_window->getGestures()->getGesture(); }
    CBlockItem *block(int index) const { return scene()->getBlockItems().value(index); }
    static QPointF portAt(const CBlockItem *item, const QString &name);
    QPoint toViewport(const QPointF &scenePosition) const;

    // The mouse on the canvas's viewport and the keys to the widget with the focus, as the
    // X server hands them over.
    void press(const QPointF &scenePosition, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void moveTo(const QPointF &scenePosition);
    void release();
    // The right button pressed, with the left one if it is held, and the menu asked for as the
    // platform asks for it on the press; the menu that opens holds the mouse and takes the
    // release. Returns the menu, or null if none opened.
    QMenu *rightClick(const QPointF &scenePosition);
    // Right-clicked where the mouse is, the gesture's own item under it, and closed with Escape.
    void closeMenuAt(const QPointF &scenePosition);
    // The menu's keys, one by one, to the menu the platform hands them to: the one on top.
    static void keyToMenu(int key);
    // A command by its keys, or from its menu, its dialogs answered: Discard for unsaved
    // changes, Cancel for the question of a close, m_dialogFile for a file dialog.
    void command(const QString &name, bool fromMenu = false);
    void closeWindow();
    void activate();
    // Steps the count, or the first choice, of the selected block in the panel; not committed.
    bool stepInPanel(int key);

    void startGesture(const QString &name);
    void changeByItself();
    QString checkAgreement() const;
    QByteArray savedForm() const;
    QString checkReopened() const;

    // Random sequences: each step of its kind, or nothing where it cannot be taken now.
    int pick(int bound) { return int(m_generator() % std::uint64_t(bound)); }
    // One of the table's rows, each as often as its weight says.
    template <typename T, int size>
    const T *pickWeighted(const T (&table)[size], int T::*weight);
    bool isShown(const QPointF &scenePosition) const;
    QString randomStep(QString *kind);
    QString pressStep();
    QString pressPortStep();
    QString pressWireEndStep();
    QString moveToPortStep();
    QString moveStep();
    QString releaseStep();
    QString releaseWireEndStep();
    QString panelStep();
    QString placeStep();
    QString keyStep();
    QString menuPickStep() { return menuStep(true); }
    QString menuEscapeStep() { return menuStep(false); }
    QString menuStep(bool picking);
    bool pickTarget(QPointF *position);
    bool pickPort(QPointF *position);
    bool pickAcceptingPort(QPointF *position);
    QString randomCommand();
    // What a release did to the wires: drew one, moved or dropped an end, or changed nothing;
    // empty for anything else.
    static QString describeWireRelease(CGestureController::EGesture held,
                                       const QVector<CWire> &before, const QVector<CWire> &after);
    static QString joinCounts(const QMap<QString, int> &counts);
    // The steps taken, for a failure to name.
    QString getRecentSteps() const { return m_steps.mid(std::max(0, m_steps.size() - 30)).join(QLatin1Char('\n')); }

    CPluginCatalog m_catalog;
    QTemporaryDir m_dir;
    QString m_fixtureName;
    QString m_fileName;
    QString m_dialogFile;
    QScopedPointer<CMainWindow> m_window;
    QPoint m_at;
    bool m_held = false;
    std::mt19937_64 m_generator;
    // The diagram's saved form where its undo history begins, and as last saved.
    QByteArray m_base;
    QByteArray m_saved;
    QStringList m_steps;
};

void tst_EditorGestures::initTestCase()
{
    addPlugins(&m_catalog,
               {ALARMSPLIT_PLUGIN_PATH, ALARMSOURCE_PLUGIN_PATH, ALARMNOTICE_PLUGIN_PATH});
    QVERIFY(m_dir.isValid());
    m_fixtureName = m_dir.filePath(QStringLiteral("fixture.json"));
    m_fileName = m_dir.filePath(QStringLiteral("saved.json"));
}

void tst_EditorGestures::init()
{
    // Written anew for each row: a row's Ctrl+S saves over the diagram it opened.
    QVERIFY(writeFile(m_fixtureName, fixture));
    QFile::remove(m_fileName);
    m_dialogFile = m_fileName;
    m_held = false;
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    activate();
    QStringList problems;
    QVERIFY(m_window->openDiagram(m_fixtureName, &problems));
    QCOMPARE(problems, QStringList());
    view()->resetView();
    view()->setFocus();
    m_base = savedForm();
    m_saved = m_base;
}

void tst_EditorGestures::cleanup()
{
    m_window.reset();
}

QPointF tst_EditorGestures::portAt(const CBlockItem *item, const QString &name)
{
    const CDrawnPort *port = item ? item->findDrawnPort(name) : nullptr;
    return port ? item->mapToScene(port->getPosition()) : QPointF();
}

QPoint tst_EditorGestures::toViewport(const QPointF &scenePosition) const
{
    return view()->mapFromScene(scenePosition);
}

void tst_EditorGestures::press(const QPointF &scenePosition, Qt::KeyboardModifiers modifiers)
{
    m_at = toViewport(scenePosition);
    m_held = true;
    QTest::mousePress(view()->viewport(), Qt::LeftButton, modifiers, m_at);
}

void tst_EditorGestures::moveTo(const QPointF &scenePosition)
{
    const QPoint from = m_at;
    const QPoint to = toViewport(scenePosition);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, view()->viewport()->mapToGlobal(at), Qt::NoButton,
                         m_held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &move);
        QCoreApplication::processEvents();
    }
    m_at = to;
}

void tst_EditorGestures::release()
{
    m_held = false;
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, m_at);
}

QMenu *tst_EditorGestures::rightClick(const QPointF &scenePosition)
{
    m_at = toViewport(scenePosition);
    QWidget *viewport = view()->viewport();
    const QPoint global = viewport->mapToGlobal(m_at);
    // QTest's press takes the focus, as the X server's does, but knows of no other button held.
    if (m_held) {
        QMouseEvent press(QEvent::MouseButtonPress, m_at, global, Qt::RightButton,
                          Qt::RightButton | Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
    } else {
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, m_at);
    }
    QContextMenuEvent request(QContextMenuEvent::Mouse, m_at, global);
    QCoreApplication::sendEvent(viewport, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu)
        QTest::mouseRelease(menu, Qt::RightButton, Qt::NoModifier, menu->mapFromGlobal(global));
    return menu;
}

void tst_EditorGestures::closeMenuAt(const QPointF &scenePosition)
{
    QVERIFY(rightClick(scenePosition));
    keyToMenu(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_EditorGestures::keyToMenu(int key)
{
    if (QWidget *menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key(key));
    // A menu closed is deleted, and one opened from its entry shown, from the event loop.
    QCoreApplication::processEvents();
}

void tst_EditorGestures::command(const QString &name, bool fromMenu)
{
    const SCommand *found = findCommand(name);
    QVERIFY2(found, qPrintable(name));
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    const DialogAnswerer answerer(
            name == QLatin1String("quit") ? QMessageBox::Cancel : QMessageBox::Discard,
            m_dialogFile);
    if (fromMenu)
        m_window->findChild<QAction *>(QString::fromLatin1(found->action))->trigger();
    else
        QTest::keyClick(target, Qt::Key(found->key), found->modifiers);
    QCoreApplication::processEvents();
    activate();
}

// No window manager gives the focus back once a dialog has gone.
void tst_EditorGestures::activate()
{
    if (m_window->isActiveWindow())
        return;
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// As the window manager asks on Alt+F4; the unsaved changes are kept with Cancel.
void tst_EditorGestures::closeWindow()
{
    const DialogAnswerer answerer(QMessageBox::Cancel, QString());
    m_window->close();
    QCoreApplication::processEvents();
    activate();
}

bool tst_EditorGestures::stepInPanel(int key)
{
    // A new row's editor is shown, and one replaced deleted, from the event loop.
    QCoreApplication::processEvents();
    CPropertyPanel *panel = m_window->getPropertyPanel();
    QWidget *editor = panel->findChild<QSpinBox *>(QStringLiteral("OutputNum"));
    if (!editor)
        editor = panel->findChild<QComboBox *>();
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor, Qt::Key(key));
    return true;
}

// Held as the user holds it, and moved on a little.
void tst_EditorGestures::startGesture(const QString &name)
{
    CBlockItem *split = block(splitBlock);
    if (name == QLatin1String("block drag")) {
        press(split->sceneBoundingRect().center());
        moveTo(split->sceneBoundingRect().center() + QPointF(60, 40));
    } else if (name == QLatin1String("selection drag")) {
        for (CBlockItem *item : scene()->getBlockItems())
            item->setSelected(true);
        press(split->sceneBoundingRect().center(), Qt::ControlModifier);
        moveTo(split->sceneBoundingRect().center() + QPointF(40, 80));
    } else if (name == QLatin1String("wire")) {
        scene()->selectBlocks({block(3)->getId()});
        press(portAt(split, QStringLiteral("O2")));
        moveTo(portAt(split, QStringLiteral("O2")) + QPointF(120, 30));
    } else if (name == QLatin1String("wire end")) {
        scene()->selectBlocks({block(3)->getId()});
        press(portAt(block(2), QStringLiteral("I2")));
        moveTo(portAt(block(2), QStringLiteral("I2")) + QPointF(-60, 200));
    } else if (name == QLatin1String("rubber band")) {
        press(QPointF(900, 700));
        moveTo(QPointF(200, 30));
    } else if (name == QLatin1String("panel steps")) {
        scene()->selectBlocks({split->getId()});
        QVERIFY(stepInPanel(Qt::Key_Up));
    }
}

// The split block's plug-in changes the block on its own: one output fewer.
void tst_EditorGestures::changeByItself()
{
    CBlock *split = block(splitBlock)->getBlock();
    QVERIFY(split->setProperty("OutputNum", 2));
    QCoreApplication::processEvents();
}

void tst_EditorGestures::interrupted_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("interruption");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *interruption;
        int steps;
    } interruptions[] = {{"undo", -1},  {"paste", 1},      {"cut", 1},
                         {"delete", 1}, {"duplicate", 1},  {"select all", 0},
                         {"new", 0},    {"open", 0},       {"close", 0},
                         {"quit", 0},   {"own change", 0}, {"context menu", 0}};
    // What stays of the gesture once the interruption has ended it: the rubber band's
    // selection, the panel's committed step; the blocks and wires of the canvas otherwise go
    // back to what the document holds.
    const struct
    {
        const char *gesture;
        const char *kept;
    } gestures[] = {{"block drag", ""},
                    {"selection drag", ""},
                    {"wire", ""},
                    {"wire end", ""},
                    {"rubber band", "selection"},
                    {"panel steps", "count"}};
    for (const auto &held : gestures) {
        for (const auto &interruption : interruptions) {
            QTest::addRow("%s, %s", held.gesture, interruption.interruption)
                    << QString::fromLatin1(held.gesture)
                    << QString::fromLatin1(interruption.interruption) << interruption.steps
                    << QString::fromLatin1(held.kept);
        }
    }
}

// Each command, closing the window and a block's own change, given while a gesture is held:
// the gesture ends first, in its one way, what the canvas shows is what the document holds,
// the command's undo step is whole (one undo takes it back, no half move left), the release
// that follows does nothing, and a save opens again as drawn.
void tst_EditorGestures::interrupted()
{
    QFETCH(QString, gesture);
    QFETCH(QString, interruption);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    // Something to undo, to paste and to ask about on New, Open and close.
    scene()->selectBlocks({block(3)->getId()});
    command(QStringLiteral("copy"));
    QTest::keyClick(view(), Qt::Key_Down);
    scene()->clearSelection();
    QCOMPARE(m_window->getUndoStack()->count(), 1);

    m_dialogFile = m_fixtureName;
    startGesture(gesture);
    QVERIFY(heldGesture() != CGestureController::GestureNone);
    QUndoStack *stack = m_window->getUndoStack();
    const int index = stack->index();
    const QByteArray before = savedForm();
    if (interruption == QLatin1String("own change"))
        changeByItself();
    else if (interruption == QLatin1String("close"))
        closeWindow();
    else if (interruption == QLatin1String("context menu"))
        closeMenuAt(view()->mapToScene(m_at));
    else
        command(interruption, gesture == QLatin1String("panel steps"));
    QVERIFY(m_window->isVisible());
    const bool ownChange = interruption == QLatin1String("own change");
    // A band or the panel has nothing of the block that changes.
    if (!ownChange || expected.isEmpty())
        QCOMPARE(int(heldGesture()), int(CGestureController::GestureNone));
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    const QByteArray after = savedForm();
    const int afterIndex = stack->index();
    if (m_held) {
        moveTo(QPointF(700, 500));
        release();
    }
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    QCOMPARE(heldGesture(), CGestureController::GestureNone);

    // Ended, the band leaves what it selected, and nothing drawn.
    if (expected == QLatin1String("selection")
        && (interruption == QLatin1String("close") || interruption == QLatin1String("quit")))
        QVERIFY(!scene()->selectedItems().isEmpty());
    const bool stepped = expected == QLatin1String("count") && !ownChange
            && interruption != QLatin1String("new") && interruption != QLatin1String("open");
    if (interruption == QLatin1String("new") || interruption == QLatin1String("open")) {
        QCOMPARE(stack->count(), 0);
    } else if (!ownChange) {
        QCOMPARE(stack->index(), index + steps + (stepped ? 1 : 0));
        QCOMPARE(stack->index(), afterIndex);
        QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(after));
        // The command's own step, then the panel's committed one, each whole.
        if (steps > 0)
            stack->undo();
        else if (steps < 0)
            stack->redo();
        if (stepped)
            stack->setIndex(index);
        QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(before));
        QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    }
    QVERIFY2(checkReopened().isEmpty(), qPrintable(checkReopened()));
}

// Stepped in the panel and not yet settled, the count is committed by the press on the canvas
// that takes the focus; the press starts nothing on a block the edit laid out anew.
void tst_EditorGestures::pressThatCommitsCount()
{
    CBlockItem *split = block(splitBlock);
    const QPointF enable = portAt(split, QStringLiteral("OL"));
    const int wires = m_window->getDiagram()->getWires().size();
    scene()->selectBlocks({split->getId()});
    QVERIFY(stepInPanel(Qt::Key_Up));
    QCOMPARE(heldGesture(), CGestureController::GesturePanelTyping);
    QCOMPARE(split->getBlock()->property("OutputNum").toInt(), 3);

    press(enable);
    QCOMPARE(split->getBlock()->property("OutputNum").toInt(), 4);
    QVERIFY(portAt(split, QStringLiteral("OL")) != enable);
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    moveTo(portAt(block(3), QStringLiteral("IL")));
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    release();
    QCOMPARE(m_window->getDiagram()->getWires().size(), wires);
    QCOMPARE(m_window->getUndoStack()->count(), 1);
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));

    // The next press is the user's own.
    press(portAt(split, QStringLiteral("OL")));
    QCOMPARE(heldGesture(), CGestureController::GestureWireDrag);
    moveTo(portAt(block(3), QStringLiteral("IL")));
    release();
    QCOMPARE(m_window->getDiagram()->getWires().size(), wires + 1);
}

void tst_EditorGestures::escapeEndsGesture_data()
{
    QTest::addColumn<QString>("gesture");
    for (const char *gesture : {"block drag", "selection drag", "wire", "wire end", "rubber band"})
        QTest::newRow(gesture) << QString::fromLatin1(gesture);
}

// Escape with the mouse still held ends the gesture on the canvas with nothing changed and
// the selection as it is, a rubber band's own included; the moves and the release that follow
// start nothing again.
void tst_EditorGestures::escapeEndsGesture()
{
    QFETCH(QString, gesture);
    const QByteArray before = savedForm();
    startGesture(gesture);
    QVERIFY(heldGesture() != CGestureController::GestureNone);
    const QVector<int> selected = scene()->getSelectedBlockIds();
    if (gesture == QLatin1String("rubber band"))
        QVERIFY(!selected.isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    QVERIFY(view()->rubberBandRect().isNull());
    QCOMPARE(scene()->getSelectedBlockIds(), selected);
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    moveTo(QPointF(850, 650));
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    QVERIFY(view()->rubberBandRect().isNull());
    release();
    QCOMPARE(scene()->getSelectedBlockIds(), selected);
    QCOMPARE(m_window->getUndoStack()->count(), 0);
    QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(before));
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
}

void tst_EditorGestures::pressAfterMenu_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("banding");
    QTest::newRow("block") << QStringLiteral("block") << false;
    QTest::newRow("port") << QStringLiteral("port") << false;
    QTest::newRow("wire") << QStringLiteral("wire") << false;
    QTest::newRow("canvas") << QStringLiteral("canvas") << false;
    QTest::newRow("block, a band held") << QStringLiteral("block") << true;
}

// What comes after a context menu is the user's own: the menu took the release of the right
// button, and of a left one let go while it was open, yet the item the right button was
// pressed on does not take the next press, nor does a band held keep the arrows and Tab from
// moving the selection.
void tst_EditorGestures::pressAfterMenu()
{
    QFETCH(QString, target);
    QFETCH(bool, banding);
    CBlockItem *split = block(splitBlock);
    const QPointF targets[] = {split->sceneBoundingRect().center(),
                               portAt(split, QStringLiteral("O2")),
                               (portAt(split, QStringLiteral("O1"))
                                + portAt(block(2), QStringLiteral("I2")))
                                       / 2,
                               QPointF(700, 600)};
    const QStringList names = {QStringLiteral("block"), QStringLiteral("port"),
                               QStringLiteral("wire"), QStringLiteral("canvas")};
    if (banding)
        startGesture(QStringLiteral("rubber band"));
    QMenu *menu = rightClick(targets[names.indexOf(target)]);
    QVERIFY(menu);
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    if (banding) {
        QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        m_held = false;
    }
    keyToMenu(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());

    // The keys come before any press: the arrows nudge and Tab goes on at once.
    CBlockItem *notice = block(3);
    const QPointF from = notice->pos();
    scene()->selectBlocks({notice->getId()});
    QTest::keyClick(view(), Qt::Key_Down);
    QCOMPARE(m_window->getDiagram()->getPosition(notice->getId()), from + QPointF(0, 1));
    QTest::keyClick(view(), Qt::Key_Backtab);
    QCOMPARE(scene()->getSelectedBlockIds(), QVector<int>{block(2)->getId()});

    // The press is the first the canvas hears of the releases: the pointer moved over it
    // with no button held tells it nothing.
    press(notice->sceneBoundingRect().center());
    moveTo(notice->sceneBoundingRect().center() + QPointF(40, 60));
    release();
    QCOMPARE(m_window->getDiagram()->getPosition(notice->getId()), from + QPointF(40, 61));
    QCOMPARE(scene()->getSelectedBlockIds(), QVector<int>{notice->getId()});
    QTest::keyClick(view(), Qt::Key_Down);
    QCOMPARE(m_window->getDiagram()->getPosition(notice->getId()), from + QPointF(40, 62));
    QCOMPARE(m_window->getUndoStack()->count(), 3);
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
}

void tst_EditorGestures::randomGestures_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("fixed seed") << fixedSeed;
    QTest::newRow("random seed") << randomSeed();
}

// Presses, moves and releases on blocks, ports, wires and the empty canvas, steps and typing
// in the panel, and the commands by their keys, one at a time; after each, the canvas shows
// what the document holds. Then undo to the start gives the first diagram, redo to the end
// the last, and a save opens again as drawn.
void tst_EditorGestures::randomGestures()
{
    QFETCH(quint64, seed);
    qInfo("seed %llu (FBD_SEED=%llu replays it)", seed, seed);
    m_generator.seed(seed);
    m_steps.clear();
    QVector<int> held(CGestureController::GesturePanelTyping + 1);
    QMap<QString, int> kinds;
    QMap<QString, int> wireReleases;
    qint64 blocksSeen = 0;
    qint64 wiresSeen = 0;
    for (int i = 0; i < stepCount; ++i) {
        QString kind;
        const CGestureController::EGesture wasHeld = heldGesture();
        const QVector<CWire> wiresBefore = m_window->getDiagram()->getWires();
        const QString done = randomStep(&kind);
        m_steps.append(done);
        if (QTest::currentTestFailed())
            QFAIL(qUtf8Printable(getRecentSteps()));
        ++kinds[kind];
        if (kind.startsWith(QLatin1String("release"))
            && (wasHeld == CGestureController::GestureWireDrag
                || wasHeld == CGestureController::GestureWireEndDrag)) {
            const QString outcome = describeWireRelease(wasHeld, wiresBefore,
                                                        m_window->getDiagram()->getWires());
            QVERIFY2(!outcome.isEmpty(),
                     qUtf8Printable(QStringLiteral("seed %1, step %2: the release changed the "
                                                   "wires otherwise\nafter:\n%3")
                                            .arg(seed)
                                            .arg(i)
                                            .arg(getRecentSteps())));
            ++wireReleases[outcome];
        }
        ++held[heldGesture()];
        const QString failure = checkAgreement();
        QVERIFY2(failure.isEmpty(),
                 qUtf8Printable(QStringLiteral("seed %1, step %2 (%3): %4\nafter:\n%5")
                                        .arg(seed)
                                        .arg(i)
                                        .arg(done, failure, getRecentSteps())));
        QVERIFY2(m_window->isVisible(), qPrintable(done));
        blocksSeen += m_window->getDiagram()->getBlockCount();
        wiresSeen += m_window->getDiagram()->getWires().size();
    }
    qInfo("steps held: %d block drag, %d wire, %d wire end, %d rubber band, %d panel, %d none",
          held[CGestureController::GestureBlockDrag], held[CGestureController::GestureWireDrag],
          held[CGestureController::GestureWireEndDrag], held[CGestureController::GestureRubberBand],
          held[CGestureController::GesturePanelTyping], held[CGestureController::GestureNone]);
    qInfo("steps taken: %s", qPrintable(joinCounts(kinds)));
    qInfo("wires released: %s; %.1f blocks and %.1f wires a step",
          qPrintable(joinCounts(wireReleases)), double(blocksSeen) / stepCount,
          double(wiresSeen) / stepCount);
    if (m_held)
        release();
    // Leaving the panel commits what it holds.
    view()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(heldGesture(), CGestureController::GestureNone);
    QUndoStack *stack = m_window->getUndoStack();
    qInfo("%d blocks, %d wires, %d steps to undo", m_window->getDiagram()->getBlockCount(),
          m_window->getDiagram()->getWires().size(), stack->index());
    const QByteArray last = savedForm();
    const int top = stack->index();
    stack->setIndex(0);
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    QVERIFY2(savedForm() == m_base,
             qUtf8Printable(QStringLiteral("undone to the start:\n%1\nbegun with:\n%2\nafter:\n%3")
                                    .arg(QString::fromUtf8(savedForm()),
                                         QString::fromUtf8(m_base), getRecentSteps())));
    stack->setIndex(top);
    QVERIFY2(checkAgreement().isEmpty(), qPrintable(checkAgreement()));
    QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(last));
    QVERIFY2(checkReopened().isEmpty(), qPrintable(checkReopened()));
}

QString tst_EditorGestures::joinCounts(const QMap<QString, int> &counts)
{
    QStringList joined;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        joined.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return joined.join(QStringLiteral(", "));
}

// Each kind of step by how often the random sequences take it, with the mouse held or not: a
// wire held is taken to a port and let go more often than a command or a menu ends it. One
// that cannot be taken now gives way to another pick, and after a few to a command.
QString tst_EditorGestures::randomStep(QString *kind)
{
    struct SStep
    {
        const char *kind;
        int weight;
        int heldWeight;
        QString (tst_EditorGestures::*step)();
    };
    static const SStep steps[] = {
            {"press", 5, 0, &tst_EditorGestures::pressStep},
            {"press on a port", 5, 0, &tst_EditorGestures::pressPortStep},
            {"press on a wire end", 4, 0, &tst_EditorGestures::pressWireEndStep},
            {"move to a port", 0, 12, &tst_EditorGestures::moveToPortStep},
            {"move", 0, 4, &tst_EditorGestures::moveStep},
            {"release", 0, 4, &tst_EditorGestures::releaseStep},
            {"release of a wire end", 0, 4, &tst_EditorGestures::releaseWireEndStep},
            {"panel key", 2, 0, &tst_EditorGestures::panelStep},
            {"place", 3, 0, &tst_EditorGestures::placeStep},
            {"key", 1, 1, &tst_EditorGestures::keyStep},
            {"menu entry", 1, 1, &tst_EditorGestures::menuPickStep},
            {"menu escaped", 2, 1, &tst_EditorGestures::menuEscapeStep},
            {"command", 5, 2, &tst_EditorGestures::randomCommand}};
    QString done;
    for (int tries = 0; tries < 8 && done.isEmpty(); ++tries) {
        const SStep *chosen = pickWeighted(steps, m_held ? &SStep::heldWeight : &SStep::weight);
        done = (this->*chosen->step)();
        *kind = QString::fromLatin1(chosen->kind);
    }
    if (done.isEmpty()) {
        done = randomCommand();
        *kind = QStringLiteral("command");
    }
    return done;
}

template <typename T, int size>
const T *tst_EditorGestures::pickWeighted(const T (&table)[size], int T::*weight)
{
    int total = 0;
    for (const T &row : table)
        total += row.*weight;
    int at = pick(total);
    const T *chosen = table;
    for (; at >= chosen->*weight; ++chosen)
        at -= chosen->*weight;
    return chosen;
}

bool tst_EditorGestures::isShown(const QPointF &scenePosition) const
{
    return view()->viewport()->rect().adjusted(4, 4, -4, -4).contains(toViewport(scenePosition));
}

QString tst_EditorGestures::pressStep()
{
    QPointF at;
    if (m_held || !pickTarget(&at))
        return QString();
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                               Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::KeyboardModifiers modifier = modifiers[pick(5)];
    press(at, modifier);
    return QStringLiteral("press at %1,%2 (modifiers %3)")
            .arg(at.x())
            .arg(at.y())
            .arg(int(modifier), 0, 16);
}

// Draws a wire out of the port, or takes the wire of an input along by its end.
QString tst_EditorGestures::pressPortStep()
{
    QPointF at;
    if (m_held || !pickPort(&at))
        return QString();
    press(at);
    return QStringLiteral("press on a port at %1,%2").arg(at.x()).arg(at.y());
}

// Takes the wire's end along, to be let go on another input or away from the ports.
QString tst_EditorGestures::pressWireEndStep()
{
    const QVector<CWire> wires = m_window->getDiagram()->getWires();
    if (m_held || wires.isEmpty())
        return QString();
    const CWire &wire = wires.at(pick(wires.size()));
    const QPointF at = portAt(scene()->findBlockItem(wire.getTo().block), wire.getTo().port);
    if (!isShown(at))
        return QString();
    press(at);
    return QStringLiteral("press on the end of %1 at %2,%3")
            .arg(CDiagramWords::describeWire(*m_window->getDiagram(), wire))
            .arg(at.x())
            .arg(at.y());
}

// A wire drawn, or an end taken along, goes now and then to a port that takes it.
QString tst_EditorGestures::moveToPortStep()
{
    QPointF at;
    if (!m_held || !pickAcceptingPort(&at))
        return QString();
    moveTo(at);
    return QStringLiteral("move to a port at %1,%2").arg(at.x()).arg(at.y());
}

QString tst_EditorGestures::moveStep()
{
    QPointF at;
    if (!m_held || !pickTarget(&at))
        return QString();
    moveTo(at);
    return QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
}

QString tst_EditorGestures::releaseStep()
{
    if (!m_held || heldGesture() == CGestureController::GestureWireEndDrag)
        return QString();
    release();
    return QStringLiteral("release");
}

QString tst_EditorGestures::releaseWireEndStep()
{
    if (!m_held || heldGesture() != CGestureController::GestureWireEndDrag)
        return QString();
    release();
    return QStringLiteral("release of a wire end");
}

QString tst_EditorGestures::panelStep()
{
    if (m_held)
        return QString();
    const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_2};
    const int key = keys[pick(4)];
    const bool stepped = stepInPanel(key);
    return QStringLiteral("key %1 in the panel%2")
            .arg(key)
            .arg(stepped ? QString() : QStringLiteral(" (none)"));
}

QString tst_EditorGestures::placeStep()
{
    if (m_held)
        return QString();
    CBlockPalette *palette = m_window->getPalette();
    QListWidgetItem *entry = palette->item(pick(palette->count()));
    const QPoint center = palette->visualItemRect(entry).center();
    // A widget's double-click event comes after the first click's press and release.
    QTest::mouseClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    QTest::mouseDClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    return QStringLiteral("place %1").arg(entry->text());
}

QString tst_EditorGestures::keyStep()
{
    const int keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Tab};
    const int key = keys[pick(4)];
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(),
                    Qt::Key(key));
    return QStringLiteral("key %1").arg(key);
}

// A right click on a block, a port, a wire or the canvas, a gesture held or not, and its menu
// gone through key by key: an entry taken with Enter (a submenu opened by it gone through
// the same way), or the menu closed with Escape. The left button, if held, is let go now
// and then while the menu is open, where the menu takes its release.
QString tst_EditorGestures::menuStep(bool picking)
{
    QPointF at;
    if (!pickTarget(&at))
        return QString();
    QMenu *menu = rightClick(at);
    QString done = QStringLiteral("right click at %1,%2").arg(at.x()).arg(at.y());
    if (!QTest::qVerify(menu, "menu", "no menu opened", __FILE__, __LINE__))
        return done;
    if (m_held && pick(2) == 0) {
        QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier,
                            menu->mapFromGlobal(view()->viewport()->mapToGlobal(m_at)));
        m_held = false;
        done += QStringLiteral(", left let go on the menu");
    }
    const int arrows[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right};
    for (int opened = 0; opened < 4 && QApplication::activePopupWidget(); ++opened) {
        for (int i = pick(4); i >= 0; --i) {
            const int key = arrows[pick(4)];
            keyToMenu(key);
            done += QStringLiteral(", key %1").arg(key);
        }
        const int key = picking ? Qt::Key_Return : Qt::Key_Escape;
        keyToMenu(key);
        done += QStringLiteral(", key %1").arg(key);
    }
    // Any menu left open is closed, as Escape closes one at a time.
    while (QApplication::activePopupWidget()) {
        keyToMenu(Qt::Key_Escape);
        done += QStringLiteral(", key escape");
    }
    return done;
}

// A block, one of its ports, a wire or a free place, where the canvas shows it.
bool tst_EditorGestures::pickTarget(QPointF *position)
{
    const QList<CBlockItem *> blocks = scene()->getBlockItems();
    const QVector<CWire> wires = m_window->getDiagram()->getWires();
    const int kind = pick(4);
    if (kind == 0 && !blocks.isEmpty()) {
        *position = blocks.at(pick(blocks.size()))->sceneBoundingRect().center();
    } else if (kind == 1 && !blocks.isEmpty()) {
        return pickPort(position);
    } else if (kind == 2 && !wires.isEmpty()) {
        // A wire's curve passes through the middle of its ends.
        const CWire &wire = wires.at(pick(wires.size()));
        *position = (portAt(scene()->findBlockItem(wire.getFrom().block), wire.getFrom().port)
                     + portAt(scene()->findBlockItem(wire.getTo().block), wire.getTo().port))
                / 2;
    } else {
        *position = QPointF(40 + pick(800), 40 + pick(600));
    }
    return isShown(*position);
}

bool tst_EditorGestures::pickPort(QPointF *position)
{
    const QList<CBlockItem *> blocks = scene()->getBlockItems();
    if (blocks.isEmpty())
        return false;
    const CBlockItem *item = blocks.at(pick(blocks.size()));
    if (item->getDrawnPorts().empty())
        return false;
    const CDrawnPort &port = item->getDrawnPorts().at(pick(int(item->getDrawnPorts().size())));
    *position = item->mapToScene(port.getPosition());
    return isShown(*position);
}

// A port that would take the wire held; for a wire's end, every other time one of the inputs
// that have a wire, which the end would replace.
bool tst_EditorGestures::pickAcceptingPort(QPointF *position)
{
    QSet<CWire::SPortKey> wired;
    if (heldGesture() == CGestureController::GestureWireEndDrag && pick(2) == 0) {
        for (const CWire &wire : m_window->getDiagram()->getWires())
            wired.insert(wire.getInputKey());
    }
    QVector<QPointF> ports;
    QVector<QPointF> wiredPorts;
    for (const CBlockItem *item : scene()->getBlockItems()) {
        for (const CDrawnPort &port : item->getDrawnPorts()) {
            const QPointF at = item->mapToScene(port.getPosition());
            if (!item->isPortHighlighted(port.getName()) || !isShown(at))
                continue;
            ports.append(at);
            if (wired.contains({item->getId(), port.getName()}))
                wiredPorts.append(at);
        }
    }
    const QVector<QPointF> &chosen = wiredPorts.isEmpty() ? ports : wiredPorts;
    if (chosen.isEmpty())
        return false;
    *position = chosen.at(pick(chosen.size()));
    return true;
}

QString tst_EditorGestures::describeWireRelease(CGestureController::EGesture held,
                                                const QVector<CWire> &before,
                                                const QVector<CWire> &after)
{
    int added = 0;
    for (const CWire &wire : after)
        added += before.contains(wire) ? 0 : 1;
    const int removed = before.size() + added - after.size();
    static const struct
    {
        CGestureController::EGesture held;
        int added;
        int removed;
        const char *outcome;
    } outcomes[] = {{CGestureController::GestureWireDrag, 0, 0, "wires not made"},
                    {CGestureController::GestureWireDrag, 1, 0, "wires drawn"},
                    {CGestureController::GestureWireDrag, 1, 1, "wires drawn over another"},
                    {CGestureController::GestureWireEndDrag, 0, 0, "ends kept"},
                    {CGestureController::GestureWireEndDrag, 1, 1, "ends moved"},
                    {CGestureController::GestureWireEndDrag, 1, 2, "ends moved over another"},
                    {CGestureController::GestureWireEndDrag, 0, 1, "ends dropped"}};
    for (const auto &outcome : outcomes) {
        if (outcome.held == held && outcome.added == added && outcome.removed == removed)
            return QString::fromLatin1(outcome.outcome);
    }
    return QString();
}

QString tst_EditorGestures::randomCommand()
{
    const SCommand &chosen = *pickWeighted(commands, &SCommand::weight);
    const QString name = QString::fromLatin1(chosen.name);
    const bool modified = m_window->isModified();
    // Quit, or Alt+F4, of a diagram without changes would close the window for good.
    if (name == QLatin1String("quit") && !modified)
        return QStringLiteral("no quit");
    if (name == QLatin1String("open") && !QFile::exists(m_fileName))
        return QStringLiteral("no open");
    if (pick(4) == 0 && modified) {
        closeWindow();
        return QStringLiteral("close, cancelled");
    }
    command(name);
    if (name == QLatin1String("save") && !m_window->isModified())
        m_saved = savedForm();
    // A diagram made anew begins its history; one opened begins it where the file has it, its
    // overlaps moved apart in a step of their own.
    if (name == QLatin1String("new") || name == QLatin1String("open"))
        m_base = m_window->getUndoStack()->count() == 0 ? savedForm() : m_saved;
    return name;
}

// What the canvas shows against what the document holds: a block held in a drag may be
// elsewhere, a wire drawn has its dashed line and a wire whose end is dragged is hidden; the
// rest is where the document has it, wires end at their ports, the selection is of the
// document's items, and the panel shows the one selected block.
QString tst_EditorGestures::checkAgreement() const
{
    const CDiagram &diagram = *m_window->getDiagram();
    const CGestureController::EGesture held = heldGesture();
    const bool drawing = held == CGestureController::GestureWireDrag
            || held == CGestureController::GestureWireEndDrag;
    for (int id : diagram.getBlockIds()) {
        const CBlockItem *item = scene()->findBlockItem(id);
        if (!item)
            return QStringLiteral("block %1 is not drawn").arg(id);
        if (item->pos() != diagram.getPosition(id) && !scene()->isDragged(id))
            return QStringLiteral("block %1 drawn at %2,%3, placed at %4,%5")
                    .arg(id)
                    .arg(item->pos().x())
                    .arg(item->pos().y())
                    .arg(diagram.getPosition(id).x())
                    .arg(diagram.getPosition(id).y());
        for (const CDrawnPort &port : item->getDrawnPorts()) {
            if (item->isPortHighlighted(port.getName()) && !drawing)
                return QStringLiteral("port %1 of block %2 ringed with no wire drawn")
                        .arg(port.getName())
                        .arg(id);
        }
    }
    int blockItems = 0;
    int wireItems = 0;
    for (QGraphicsItem *item : scene()->items()) {
        if (scene()->getShownItem(item) != item)
            continue;
        blockItems += item->type() == CBlockItem::Type;
        wireItems += item->type() == CWireItem::Type;
        if (item->isSelected() && item->type() != CBlockItem::Type
            && item->type() != CWireItem::Type)
            return QStringLiteral("an item of another kind is selected");
    }
    const QVector<CWire> wires = diagram.getWires();
    if (blockItems != diagram.getBlockCount() || wireItems != wires.size() + (drawing ? 1 : 0))
        return QStringLiteral("%1 block items and %2 wire items for %3 blocks and %4 wires")
                .arg(blockItems)
                .arg(wireItems)
                .arg(diagram.getBlockCount())
                .arg(wires.size());
    for (const CWire &wire : wires) {
        const CWireItem *item = scene()->findWireItem(wire);
        if (!item)
            return QStringLiteral("%1 is not drawn").arg(CDiagramWords::describeWire(diagram, wire));
        const QPointF from = portAt(scene()->findBlockItem(wire.getFrom().block),
                                    wire.getFrom().port);
        const QPointF to = portAt(scene()->findBlockItem(wire.getTo().block), wire.getTo().port);
        // The ends lie on the edge of the band that is the wire's shape.
        const QRectF bounds = item->boundingRect().adjusted(-2, -2, 2, 2);
        if (!bounds.contains(from) || !bounds.contains(to))
            return QStringLiteral("%1 is not drawn between its ports").arg(CDiagramWords::describeWire(diagram, wire));
        if (!item->isVisible() && held != CGestureController::GestureWireEndDrag)
            return QStringLiteral("%1 is hidden").arg(CDiagramWords::describeWire(diagram, wire));
    }
    if (!view()->rubberBandRect().isNull() && held != CGestureController::GestureRubberBand)
        return QStringLiteral("a rubber band is drawn with none held");
    if (QApplication::activePopupWidget())
        return QStringLiteral("a menu is left open");
    const QVector<int> selected = scene()->getSelectedBlockIds();
    CBlock *shown = m_window->getPropertyPanel()->getBlock();
    if (shown != (selected.size() == 1 ? diagram.getBlock(selected.first()) : nullptr))
        return QStringLiteral("the panel shows a block that is not the one selected");
    return QString();
}

QByteArray tst_EditorGestures::savedForm() const
{
    const CDiagram &diagram = *m_window->getDiagram();
    return CDiagramFile::toJson(diagram, diagram.getBlockIds(), diagram.getWires());
}

// Saved and opened in another window: the same blocks where this canvas draws them, the same
// wires.
QString tst_EditorGestures::checkReopened() const
{
    const QString fileName = m_dir.filePath(QStringLiteral("reopened.json"));
    if (!m_window->saveDiagram(fileName))
        return QStringLiteral("not saved");
    CMainWindow other(const_cast<CPluginCatalog &>(m_catalog));
    QStringList problems;
    if (!other.openDiagram(fileName, &problems) || !problems.isEmpty())
        return QStringLiteral("not opened: %1").arg(problems.join(QLatin1Char('\n')));
    // Blocks pasted over their originals are moved apart as one step when the file opens.
    if (other.getUndoStack()->count() == 1)
        other.getUndoStack()->undo();
    const QList<CBlockItem *> drawn = scene()->getBlockItems();
    const QList<CBlockItem *> opened = other.getScene()->getBlockItems();
    if (drawn.size() != opened.size())
        return QStringLiteral("%1 blocks opened of %2").arg(opened.size()).arg(drawn.size());
    for (int i = 0; i < drawn.size(); ++i) {
        if (drawn.at(i)->pos() != opened.at(i)->pos())
            return QStringLiteral("block %1 opens at %2,%3, drawn at %4,%5")
                    .arg(i)
                    .arg(opened.at(i)->pos().x())
                    .arg(opened.at(i)->pos().y())
                    .arg(drawn.at(i)->pos().x())
                    .arg(drawn.at(i)->pos().y());
    }
    const CDiagram &diagram = *other.getDiagram();
    const QByteArray reopened
            = CDiagramFile::toJson(diagram, diagram.getBlockIds(), diagram.getWires());
    return reopened == savedForm() ? QString() : QStringLiteral("the diagram opens otherwise");
}

QTEST_MAIN(tst_EditorGestures)
#include "tst_editorgestures.moc"
