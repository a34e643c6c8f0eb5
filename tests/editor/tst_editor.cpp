/*
 * Drives the diagram editor as a user would, through mouse, wheel and key events, actions and
 * dialogs, and compares what is then shown, saved or reported with expected strings. The helpers
 * at the top turn blocks, ports and menus into text, so that one comparison covers many details
 * and a failure prints readably. Qt Test builds a fresh main window around each test row, while
 * the plug-in catalog and the temporary folder are shared by the whole run. The last groups of
 * tests start the editor as a separate process and judge it by exit code, error output and the
 * files it leaves.
 */
#include "blocktestsupport.h"
#include "editordriver.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "cblockstate.h"
#include "cblockwatcher.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cmainwindow.h"
#include "cportitem.h"
#include "cportstyle.h"
#include "cpropertypanel.h"
#include "cwarningbadge.h"
#include "cwireitem.h"
#include "cdiagram.h"

#include <cplugincatalog.h>

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtCore/QtMath>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <set>

namespace {

// One line per port in the order the item holds them, such as "in I1 告警": side, name, shown name.
// Comparing the lists therefore checks the order of the ports as well as their texts.
QStringList drawnPorts(const CBlockItem *item)
{
    QStringList ports;
    for (const CPortItem &port : item->getPortItems()) {
        // There is no third case: a side other than SideInput reads as "out".
        ports << QStringLiteral("%1 %2 %3")
                         .arg(port.getSide() == CPortItem::SideInput ? QStringLiteral("in")
                                                                     : QStringLiteral("out"),
                              port.getName(), port.getShowName());
    }
    return ports;
}

// What drawnPorts() must give for an alarmsplit block with two outputs. O1 stays at its first
// choice, 时间, and o2 is the shown name of the second output.
QStringList roadPorts(const QString &o2)
{
    return {QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
            QStringLiteral("out O1 时间"), QStringLiteral("out O2 ") + o2,
            QStringLiteral("out OL 使能")};
}

// A block as the user meets it: type, place (moved by shift), panel values and drawn ports.
QStringList describeBlock(const CBlockItem *item, const QPointF &shift = QPointF())
{
    // The shift lets a test work out where a copy must land before the copy exists, as clipboard()
    // does.
    const QPointF position = item->pos() + shift;
    QStringList parts{item->getBlock()->getBlockType(),
                      QStringLiteral("@%1,%2").arg(position.x()).arg(position.y())};
    // The values come in the order in which capture() lists them, so two descriptions are equal
    // only when the order of the properties agrees too.
    for (const CBlockState::SValue &value : CBlockState::capture(item->getBlock()).getValues())
        parts << value.first + QLatin1Char('=') + value.second.toString();
    return QStringList{parts.join(QLatin1Char(' '))} + drawnPorts(item);
}

// Blocks are joined in the scene's order and without their ids, so diagrams in two different
// windows can be compared.
QStringList describeDiagram(const CMainWindow &window)
{
    QStringList blocks;
    for (CBlockItem *item : window.getScene()->getBlockItems())
        blocks << describeBlock(item);
    return blocks;
}

// The access keys that two entries of one menu share, as "编辑(&E): &U".
QStringList sharedAccessKeys(const QMenuBar *bar)
{
    QStringList shared;
    for (const QAction *menu : bar->actions()) {
        // A new count for each menu: the same letter in two different menus is no clash. Each
        // entry of the bar must have a submenu, as its pointer is used unchecked.
        QHash<QChar, int> uses;
        for (const QAction *action : menu->menu()->actions()) {
            const QString text = action->text();
            // The first ampersand marks the key: in "编辑(&E)" it is at 3 and the letter at 4. An
            // entry without one gives -1 and is passed over, and so is an ampersand at the very
            // end.
            const int at = text.indexOf(QLatin1Char('&'));
            // Letters are counted in upper case, so &u and &U clash. Comparing the raised count
            // with exactly 2 lists a letter once, even when three entries share it.
            if (at >= 0 && at + 1 < text.size() && ++uses[text.at(at + 1).toUpper()] == 2)
                shared << QStringLiteral("%1: &%2").arg(menu->text(), text.at(at + 1).toUpper());
        }
    }
    return shared;
}

// Sends each chord of the sequence as a key press and release to the widget. A chord is one number
// with the modifiers in its high bits, so the mask splits Ctrl+Shift+S into the key S and the two
// modifiers.
void pressKeys(QWidget *widget, const QKeySequence &keys)
{
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(widget, Qt::Key(keys[i] & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask));
}

// Just type and count of each block. A block without an OutputNum property yields an invalid
// variant, which reads as 0; this is why brokenFile_data() expects "nosuch OutputNum=0" for a
// placeholder.
QStringList blockCounts(const CMainWindow &window)
{
    QStringList counts;
    for (CBlockItem *item : window.getScene()->getBlockItems()) {
        counts << QStringLiteral("%1 OutputNum=%2")
                          .arg(item->getBlock()->getBlockType())
                          .arg(item->getBlock()->property("OutputNum").toInt());
    }
    return counts;
}

// A mouse event with the buttons held, which QTest's own mouse moves do not carry.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &at)
{
    // button is the one that changed and buttons those still down after the event. A move thus
    // carries NoButton with the held button, and a release the reverse. sendEvent() delivers at
    // once, so the effects can be checked on return.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// delta is in eighths of a degree, so 120 is one notch of a common wheel and a negative value
// turns towards the user. The pixel delta stays empty, which leaves the angle as the one measure
// of the turn.
void sendControlWheel(QWidget *widget, const QPoint &at, int delta)
{
    const QPoint global = widget->mapToGlobal(at);
    // The constructor that Qt 5.9 has was deprecated when 5.12 brought the one after it.
#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
    QWheelEvent event(at, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
#else
    // This form wants the turn twice: as an angle delta and as the older pair of delta and
    // orientation. Both have to agree with the other branch.
    QWheelEvent event(at, global, QPoint(), QPoint(0, delta), delta, Qt::Vertical, Qt::NoButton,
                      Qt::ControlModifier);
#endif
    QCoreApplication::sendEvent(widget, &event);
}

// A whole drag in four events. The move stops halfway first, so the receiver sees two moves: a
// drag by 100 by 80 pixels passes the point 50 by 40 along before it reaches the end.
void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, button, from);
    // The changed button of a move is NoButton, while the held one stays in the last argument.
    // Without the held button the widget would take this for hovering.
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, to);
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

// Wraps block records, separated by commas, in the envelope of a version 1 diagram. The text is
// joined unchecked, so "{" makes broken JSON, "3" a record that is no block, and an empty argument
// a valid diagram without blocks.
QByteArray diagram(const QByteArray &blocks)
{
    return R"({"format": "fbd-diagram", "version": 1, "blocks": [)" + blocks + "]}";
}

// A record placed at 10, 20, the position that historyDuringDrag() looks for after opening. The
// argument goes between the braces of the properties as it is; empty means a block with nothing
// set.
QByteArray alarmSplit(const QByteArray &properties)
{
    return R"({"type": "alarmsplit", "x": 10, "y": 20, "properties": {)" + properties + "}}";
}

// A file on a disk that fills up: it takes room bytes, then no more.
class CFillingSaveFile : public QSaveFile
{
public:
    // The file name goes to QSaveFile unchanged, so commit and cancel work as usual and just the
    // writing is limited.
    CFillingSaveFile(const QString &fileName, qint64 room)
        : QSaveFile(fileName)
        , m_room(room)
    { }

protected:
    // Takes as much as still fits and reports the shorter length, then reports an error with -1.
    // With room for 100 bytes, a write of 300 returns 100 and the one after it -1; with no room
    // the first write already fails.
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_room);
        m_room -= taken;
        return taken > 0 ? QSaveFile::writeData(data, taken) : -1;
    }

private:
    // Bytes that still fit. It falls by what each write takes, and a write takes no more than is
    // left, so it stops at 0.
    qint64 m_room;
};

} // namespace

// Qt Test finds the tests as private slots and runs them in the order declared here. A slot whose
// name ends in _data fills the table for its namesake, which then runs once per row. Files in
// m_dir outlive a row, so a test that looks for a file to appear has to remove an old one first.
class tst_Editor : public QObject
{
    Q_OBJECT

private slots:
    // These three are called by Qt Test itself: the first once before all tests, the other two
    // around every row of every test.
    void initTestCase();
    void init();
    void cleanup();

    void placeFromPalette_data();
    void placeFromPalette();
    void typicalRoad();
    void oneChangePerEdit();
    void refusedCount_data();
    void refusedCount();
    void undoRedo();
    void undoRestoresDroppedFields();
    void deleteAndUndo();
    void saveOpenRoundTrip();
    void failedSave_data();
    void failedSave();
    void brokenFile_data();
    void brokenFile();
    void saveAddsSuffix_data();
    void saveAddsSuffix();
    void zoom_data();
    void zoom();
    void fitShowsEveryBlock_data();
    void fitShowsEveryBlock();
    void pan_data();
    void pan();
    void dragSnapsToGrid();
    void historyDuringDrag_data();
    void historyDuringDrag();
    void nudge_data();
    void nudge();
    void newBlocksInSight();
    void severalSelected();
    void staleMessages_data();
    void staleMessages();
    void smallWindow();
    void clipboard_data();
    void clipboard();
    void clipboardWires_data();
    void clipboardWires();
    void contextMenu_data();
    void contextMenu();
    void panelFollowsRetypedEditor();
    void keysInThePanel_data();
    void keysInThePanel();
    void newDiagram_data();
    void newDiagram();
    void recentFiles();
    void standardKeys_data();
    void standardKeys();
    void languages_data();
    void languages();
    void cancelOpen();
    void unknownTypeKept();
    void lossesAskBeforeSaving();
    void screenshot_data();
    void screenshot();
    void commandLine_data();
    void commandLine();
    void batch_data();
    void batch();
    void graphicsGuard();
    void choicesAcrossLanguages_data();
    void choicesAcrossLanguages();

private:
    // Helpers have to stay outside the private slots section, or Qt Test would run them as tests.
    CBlockItem *placeBlock();
    // Made anew for each call from the window that is current then. A test may therefore replace
    // m_window, as languages() does, and go on calling driver(); a driver kept in a variable would
    // still hold the old pointer.
    EditorDriver driver() const { return EditorDriver(m_window.data()); }
    QStringList panelRows() const;
    QString panelMessage() const;
    CDiagramView *view() const { return m_window->getView(); }
    // Returns the canvas item that the scene made for the new wire.
    CWireItem *joinEnables(CBlockItem *from, CBlockItem *to);
    // By the blocks' places in blocks, by default the canvas's present order.
    QStringList describeWires(QVector<int> blocks = {}) const;
    // The label is found by its object name in the status bar. The text is compared as the user
    // reads it, for example "125%".
    QString zoomShown() const
    {
        return m_window->statusBar()->findChild<QLabel *>(QStringLiteral("zoom"))->text();
    }
    // guarded: with the graphics guard preloaded, where the platform has it.
    int runEditor(const QStringList &arguments, QString *err, bool guarded = false) const;
    QString newerQtPluginPath() const;

    // Filled once by initTestCase() and handed to each window. Members are destroyed in reverse
    // order, so standing before m_window keeps the catalog alive longer than the window.
    CPluginCatalog m_catalog;
    // Replaced by init() for every row and emptied by cleanup(). Pointers to its items, panel or
    // actions must not be kept beyond a reset.
    QScopedPointer<CMainWindow> m_window;
    // Holds all files the tests write and goes with the test object. runEditor() puts its path in
    // the place of "@tmp".
    QTemporaryDir m_dir;
};

// A failure here stops the whole run, as Qt Test skips the test functions when initTestCase()
// fails.
void tst_Editor::initTestCase()
{
    QString error;
    // Adding and loading are two steps, and each can fail with a text of its own, which is
    // printed.
    QVERIFY2(m_catalog.addFile(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), &error), qPrintable(error));
    QVERIFY2(m_catalog.getPlugins().first()->load(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    // Recent files go to settings of the test's own, never to the user's.
    QCoreApplication::setOrganizationName(QStringLiteral("fbd-test"));
    // QSettings objects made without arguments use the default format, and setPath() redirects one
    // format and scope only. Both calls must name the INI format, or plain QSettings() would still
    // go to the user's own store.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("settings")));
}

// A plug-in whose record names the next minor release of Qt.
QString tst_Editor::newerQtPluginPath() const
{
    // The path is a macro set by the build. Both the arguments and the expected message in
    // commandLine_data() take it from here.
    return QStringLiteral(NEWER_QT_PLUGIN_PATH);
}

// Runs before each row, so no row sees blocks, undo steps or recent files of the one before.
void tst_Editor::init()
{
    // Emptied before the window is made, since a new window shows the recent files it finds in the
    // settings.
    QSettings().clear();
    m_window.reset(new CMainWindow(m_catalog));
    // A fixed size, because several tests depend on what is in sight; smallWindow() comes back to
    // exactly this size.
    m_window->resize(1000, 700);
    m_window->show();
    // Mouse positions are worked out from the laid out view, so nothing starts before the window
    // is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

// Deleting the window also deletes its child widgets, such as a report box that brokenFile()
// leaves open.
void tst_Editor::cleanup()
{
    m_window.reset();
}

// Puts the block at 40, 40, the start that the move tests calculate from. It makes one undo step
// and leaves the new block as the sole selection, so that driver() can edit it in the panel
// straight away.
CBlockItem *tst_Editor::placeBlock()
{
    return m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40, 40));
}

// The panel's rows as shown: property name, label and the editor's value.
QStringList tst_Editor::panelRows() const
{
    // Goes from the labels to their editors by way of the buddy. Labels without a buddy, such as
    // the title and the message, are no rows.
    QStringList rows;
    for (const QLabel *label : m_window->getPropertyPanel()->findChildren<QLabel *>()) {
        QWidget *editor = label->buddy();
        if (!editor)
            continue;
        // Two kinds of editor have their value read; for another kind the value stays empty. A row
        // reads like "OutputNum 输出个数 2".
        const auto *spinBox = qobject_cast<QSpinBox *>(editor);
        const auto *comboBox = qobject_cast<QComboBox *>(editor);
        rows << QStringLiteral("%1 %2 %3")
                        .arg(editor->objectName(), label->text(),
                             spinBox            ? spinBox->text()
                                     : comboBox ? comboBox->currentText()
                                                : QString());
    }
    return rows;
}

QString tst_Editor::panelMessage() const
{
    // A hidden label may still hold an old text, so a message counts only while the label is
    // shown. isVisibleTo() asks about hiding inside the window and does not depend on the window
    // itself being on the screen.
    const auto *label
            = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("message"));
    return label->isVisibleTo(m_window.data()) ? label->text() : QString();
}

// A wire from the enable output of one block to the enable input of the other.
CWireItem *tst_Editor::joinEnables(CBlockItem *from, CBlockItem *to)
{
    // Each end is a block id, a port name and the port's uuid. Both blocks must have their OL and
    // IL ports, which alarmsplit draws even with no outputs, as the pointers are not checked.
    const CWire wire(
            {from->getId(), QStringLiteral("OL"), from->findPortItem(QStringLiteral("OL"))->getUuid()},
            {to->getId(), QStringLiteral("IL"), to->findPortItem(QStringLiteral("IL"))->getUuid()});
    // The wire goes into the diagram and not through a mouse gesture; the scene has to follow by
    // itself for findWireItem() to find an item.
    m_window->getDiagram()->addWires({wire});
    return m_window->getScene()->findWireItem(wire);
}

// "0>1": each wire by its blocks' places, sorted.
QStringList tst_Editor::describeWires(QVector<int> blocks) const
{
    // Places stand in for ids, which differ between runs: with ids 5, 6 and 7 a wire from 6 to 7
    // reads "1>2". A caller that passes its own list gets places in that list, and a block that is
    // not in it shows as -1.
    if (blocks.isEmpty())
        blocks = m_window->getDiagram()->getBlockIds();
    QStringList wires;
    for (const CWire &wire : m_window->getDiagram()->getWires())
        wires << QStringLiteral("%1>%2")
                         .arg(blocks.indexOf(wire.getFrom().block))
                         .arg(blocks.indexOf(wire.getTo().block));
    // Sorting makes the result independent of the order in which the wires were added.
    wires.sort();
    return wires;
}

// The placedAt column counts for drops alone; a double-click leaves the choice of the place to the
// window. The grid is 20 wide, so 243, 207 goes to the nearest crossing at 240, 200.
void tst_Editor::placeFromPalette_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QPointF>("dropAt");
    QTest::addColumn<QPointF>("placedAt");
    QTest::newRow("double-click") << false << false << QPointF() << QPointF();
    QTest::newRow("drop") << true << false << QPointF(243, 207) << QPointF(243, 207);
    QTest::newRow("drop on the grid") << true << true << QPointF(243, 207) << QPointF(240, 200);
}

void tst_Editor::placeFromPalette()
{
    QFETCH(bool, drop);
    QFETCH(bool, grid);
    QFETCH(QPointF, dropAt);
    QFETCH(QPointF, placedAt);
    if (grid)
        driver().trigger("grid");
    CBlockPalette *palette = m_window->getPalette();
    QCOMPARE(palette->count(), 1);
    QListWidgetItem *entry = palette->item(0);
    QCOMPARE(entry->text(), QStringLiteral("告警拆分"));
    QVERIFY(!entry->icon().isNull());

    // Both ways lead to the same checks below: one block, in sight, selected and shown in the
    // panel.
    if (drop) {
        // Through the canvas widget, as a drag from the palette arrives.
        QScopedPointer<QMimeData> data(palette->model()->mimeData({palette->model()->index(0, 0)}));
        auto *view = m_window->findChild<QGraphicsView *>();
        // A drop event carries a point of the viewport, so the wanted scene point is mapped back
        // first.
        const QPoint at = view->mapFromScene(dropAt);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.data(), Qt::LeftButton,
                              Qt::NoModifier);
        // A drop may follow only where the enter was accepted, so the enter event goes first, as
        // in a real drag.
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data.data(), Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &dropped);
        QVERIFY(dropped.isAccepted());
        // Copy and move are both offered, and copy has to be chosen: after a move the list would
        // take the dragged entry out of the palette.
        QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    } else {
        // A widget's double-click event comes after the first click's press and release.
        const QPoint center = palette->visualItemRect(entry).center();
        QTest::mouseClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QTest::mouseDClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    }

    const QList<CBlockItem *> items = m_window->getScene()->getBlockItems();
    QCOMPARE(items.size(), 1);
    CBlockItem *item = items.first();
    if (drop)
        QCOMPARE(item->pos(), placedAt);
    const QGraphicsView *view = m_window->findChild<QGraphicsView *>();
    // The block with its whole outline must lie in the visible part of the canvas, not just its
    // corner.
    QVERIFY(view->mapToScene(view->viewport()->rect())
                    .boundingRect()
                    .contains(item->sceneBoundingRect()));
    QVERIFY(item->isSelected());
    QCOMPARE(item->getTitle(), QStringLiteral("告警拆分"));
    // With OutputNum at 0 there are no O ports, just the two inputs and the enable output.
    QCOMPARE(drawnPorts(item),
             QStringList({QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
                          QStringLiteral("out OL 使能")}));
    // A new block is incomplete, since its count is 0. The badge says so from the start, with no
    // edit needed.
    QVERIFY(item->getBadge()->isVisible());
    QCOMPARE(item->getBadge()->toolTip(), QStringLiteral("拆分个数必须大于0"));
    QCOMPARE(panelRows(), QStringList{QStringLiteral("OutputNum 输出个数 0")});
}

// The ordinary way through the editor: place a block, set the count, then choose the data of one
// output. After each step the block, its drawing and the panel must agree.
void tst_Editor::typicalRoad()
{
    CBlockItem *item = placeBlock();
    CBlock *block = item->getBlock();

    driver().typeCount(2);
    QCOMPARE(block->property("OutputNum").toInt(), 2);
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("时间")));
    // The ports are compared at once, while the badge and the panel rows may catch up through the
    // event loop and are therefore waited for.
    QTRY_VERIFY(!item->getBadge()->isVisible());
    QTRY_COMPARE(panelRows(),
                 QStringList({QStringLiteral("OutputNum 输出个数 2"),
                              QStringLiteral("OutputData1 输出端口1数据 0-时间"),
                              QStringLiteral("OutputData2 输出端口2数据 0-时间")}));
    // Twelve items, at positions 0 to 11; choicesAcrossLanguages_data() uses 12 as the first
    // position past them.
    QCOMPARE(driver().getChoiceEditor(2)->count(), 12);
    // Kept for the comparison after the choice: O2 must change its colour, and O1 must keep this
    // one.
    const QColor timeColor = item->findPortItem(QStringLiteral("O2"))->getMarkerColor();

    driver().choose(2, QStringLiteral("4-优先级ID"));
    QCOMPARE(block->property("OutputData2").toString(), QStringLiteral("4-优先级ID"));
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("优先级ID")));
    const QColor idColor = item->findPortItem(QStringLiteral("O2"))->getMarkerColor();
    QVERIFY(idColor != timeColor);
    // Ports are numbered from 0 here, so index 1 is O2. The colour has to come from the data type
    // that the block reports.
    QCOMPARE(idColor, CPortStyle::getColor(block->getOutPortDataType(1)));
    QCOMPARE(item->findPortItem(QStringLiteral("O1"))->getMarkerColor(), timeColor);
    QCOMPARE(panelRows().last(), QStringLiteral("OutputData2 输出端口2数据 4-优先级ID"));
    QCOMPARE(panelMessage(), QString());
}

// One edit must lead to one change notice, although it may touch several properties and ports of
// the block.
void tst_Editor::oneChangePerEdit()
{
    CBlockItem *item = placeBlock();
    QStringList changes;
    connect(item->getWatcher(), &CBlockWatcher::signalBlockChanged, this,
            [&](const CBlockChange &change) {
                // The two flags are printed as 0 or 1, so "count 1 ports 0 removed " is a new port
                // count without changed ports and with no names.
                changes << QStringLiteral("count %1 ports %2 removed %3")
                                   .arg(change.isPortCountChanged())
                                   .arg(change.arePortsChanged())
                                   .arg(change.getRemovedPortNames().join(QLatin1Char(',')));
            });
    driver().typeCount(2);
    QCOMPARE(changes, QStringList{QStringLiteral("count 1 ports 0 removed ")});
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("时间")));
    driver().choose(2, QStringLiteral("4-优先级ID"));
    // The port is named as it was when the block announced it, before the retype.
    QCOMPARE(changes.last(), QStringLiteral("count 0 ports 1 removed O2"));
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("优先级ID")));
    driver().trigger("undo");
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("时间")));
    // Lets a late notice arrive before counting. The three allowed ones are the count, the choice
    // and the undo.
    QCoreApplication::processEvents();
    QCOMPARE(changes.size(), 3);
}

// 33 is the first count above the limit of 32, and -1 the first below 0. Each has its own message
// from the block.
void tst_Editor::refusedCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("above 32") << 33 << QStringLiteral("输出个数不能超过32个！！！");
    QTest::newRow("below 0") << -1 << QStringLiteral("输入值不能小于0");
}

void tst_Editor::refusedCount()
{
    QFETCH(int, count);
    QFETCH(QString, message);
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    // Waits until the panel shows the rows for two outputs, so that the refusal meets a settled
    // panel.
    QTRY_VERIFY(driver().getChoiceEditor(2));
    // Remembered because a refused edit must not leave an undo step that would do nothing.
    const int commands = m_window->getUndoStack()->count();

    driver().typeCount(count);
    QCOMPARE(panelMessage(), message);
    QVERIFY(m_window->statusBar()->currentMessage().contains(message));
    // The editor goes back to the value the block kept, so panel and block do not drift apart.
    QCOMPARE(driver().getCountEditor()->value(), 2);
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), 2);
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("时间")));
    QCOMPARE(m_window->getUndoStack()->count(), commands);

    // An accepted count takes the message away.
    driver().typeCount(3);
    QCOMPARE(panelMessage(), QString());
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), 3);
}

// Goes back over three steps (placing, count, choice) to an empty canvas and forward again to the
// same panel rows.
void tst_Editor::undoRedo()
{
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    QTRY_COMPARE(panelRows().size(), 3);
    QCOMPARE(m_window->getUndoStack()->count(), 3);
    const QStringList road = panelRows();

    driver().trigger("undo");
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("时间")));
    QCOMPARE(driver().getChoiceEditor(2)->currentText(), QStringLiteral("0-时间"));
    // Undoing the count takes both outputs away, which leaves I1, IL and OL.
    driver().trigger("undo");
    QCOMPARE(drawnPorts(item).size(), 3);
    QTRY_COMPARE(panelRows(), QStringList{QStringLiteral("OutputNum 输出个数 0")});
    QTRY_VERIFY(item->getBadge()->isVisible());
    // Read before the next undo, which deletes the block and its item; after that the old pointer
    // must not be used.
    const int id = item->getId();
    driver().trigger("undo");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
    QVERIFY(panelRows().isEmpty());

    // The block comes back under its id, with an item of its own.
    driver().trigger("redo");
    QCOMPARE(m_window->getDiagram()->getBlockIds(), QVector<int>{id});
    // Looked up again by id, since the redo made a new item.
    item = m_window->getScene()->findBlockItem(id);
    driver().trigger("redo");
    driver().trigger("redo");
    QCOMPARE(drawnPorts(item), roadPorts(QStringLiteral("优先级ID")));
    // The panel shows the selected block, so the block is selected before its rows are compared.
    item->setSelected(true);
    QTRY_COMPARE(panelRows(), road);
    QVERIFY(!m_window->getUndoStack()->canRedo());
}

// Lowering the count from 3 to 1 removes the data properties of outputs 2 and 3. Undo has to bring
// back their chosen values and not merely two outputs with the first choice.
void tst_Editor::undoRestoresDroppedFields()
{
    CBlockItem *item = placeBlock();
    driver().typeCount(3);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    driver().choose(3, QStringLiteral("10-测点标签"));
    driver().typeCount(1);
    // Four ports are left: I1, IL, O1 and OL.
    QCOMPARE(drawnPorts(item).size(), 4);

    driver().trigger("undo");
    QCOMPARE(drawnPorts(item),
             QStringList({QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
                          QStringLiteral("out O1 时间"), QStringLiteral("out O2 优先级ID"),
                          QStringLiteral("out O3 测点标签"), QStringLiteral("out OL 使能")}));
    QTRY_COMPARE(panelRows().size(), 4);
    QCOMPARE(driver().getChoiceEditor(3)->currentText(), QStringLiteral("10-测点标签"));

    driver().trigger("redo");
    QCOMPARE(drawnPorts(item).size(), 4);
    // The redo removes the property itself, so reading it gives an invalid variant and not an
    // empty text.
    QCOMPARE(item->getBlock()->property("OutputData2"), QVariant());
}

void tst_Editor::deleteAndUndo()
{
    // Just the id is kept, as the item is deleted below and another one comes back in its place.
    const int id = placeBlock()->getId();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    const QStringList before = describeDiagram(*m_window);

    driver().trigger("delete");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
    // The panel must let go of the deleted block. The cast is there because QCOMPARE wants both
    // sides to have the same type.
    QCOMPARE(m_window->getPropertyPanel()->getBlock(), static_cast<CBlock *>(nullptr));

    driver().trigger("undo");
    QCOMPARE(m_window->getDiagram()->getBlockIds(), QVector<int>{id});
    QCOMPARE(describeDiagram(*m_window), before);
    driver().trigger("redo");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
}

// Checks the file twice: by reading the JSON directly and by opening it in a second window. The
// direct look would catch an error that saving and opening make in the same way.
void tst_Editor::saveOpenRoundTrip()
{
    placeBlock();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    // The second block becomes the selection, so the following edits go to it and the first block
    // keeps its own values.
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    driver().typeCount(3);
    driver().choose(1, QStringLiteral("10-测点标签"));
    driver().choose(3, QStringLiteral("7-专业ID"));
    const QString fileName = m_dir.filePath(QStringLiteral("roundtrip.json"));
    QVERIFY(m_window->saveDiagram(fileName));
    QVERIFY(m_window->getUndoStack()->isClean());

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray blocks = QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value(QLatin1String("blocks"))
                                      .toArray();
    QCOMPARE(blocks.size(), 2);
    // Blocks are saved in the order they were placed, so the first record is the one with two
    // outputs.
    const QJsonObject first = blocks.at(0).toObject().value(QLatin1String("properties")).toObject();
    QCOMPARE(first.value(QLatin1String("OutputNum")).toInt(), 2);
    QCOMPARE(first.value(QLatin1String("OutputData2")).toString(), QStringLiteral("4-优先级ID"));

    // A second window on the same catalog, so both diagrams are there to be compared.
    CMainWindow reopened(m_catalog);
    QStringList problems;
    QVERIFY(reopened.openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());
    QCOMPARE(describeDiagram(reopened), describeDiagram(*m_window));
    // Opening is not an edit: the new window starts with nothing to undo.
    QCOMPARE(reopened.getUndoStack()->count(), 0);
}

// A save can fail at its first byte or after a part has been written; in both cases the old file
// must survive.
void tst_Editor::failedSave_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room") << qint64(0);
    QTest::newRow("room for a part") << qint64(100);
}

void tst_Editor::failedSave()
{
    QFETCH(qint64, room);
    placeBlock();
    driver().typeCount(2);
    QDir dir(m_dir.filePath(QStringLiteral("full")));
    // Makes the folder itself. The folder of its own is needed for the listing below, which must
    // show one file.
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString fileName = dir.filePath(QStringLiteral("kept.json"));
    // The old content is an empty diagram, unlike the one being saved, so an overwritten file
    // would be noticed.
    QVERIFY(writeFile(fileName, diagram(QByteArray())));

    {
        // Qt 5.9 removes the temporary file when the QSaveFile goes; newer Qt on Linux never
        // gives it a name.
        CFillingSaveFile file(fileName, room);
        QString error;
        QVERIFY(!CDiagramFile::save(&file, *m_window->getDiagram(), &error));
        // The text must begin with the path as the platform writes it; the reason behind it is not
        // compared.
        QVERIFY2(error.startsWith(QStringLiteral("无法写入 ") + QDir::toNativeSeparators(fileName)),
                 qPrintable(error));
    }
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), diagram(QByteArray()));
    // No half-written temporary file may be left beside the old one.
    QCOMPARE(dir.entryList(QDir::Files), QStringList{QStringLiteral("kept.json")});

    // Through the window, a save that fails leaves the diagram modified and says why.
    QVERIFY(!m_window->saveDiagram(m_dir.filePath(QStringLiteral("missing/diagram.json"))));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(!m_window->getUndoStack()->isClean());
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("无法写入")));
}

// The problems column holds parts of the messages, in order, and their number must match exactly.
// A file that is refused leaves the earlier diagram, which has unsaved edits, so those rows are
// modified. A file that opens is modified only if something of it was lost.
void tst_Editor::brokenFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<bool>("modified");

    // The state that brokenFile() builds before it opens the file: one block with one output.
    const QStringList untouched{QStringLiteral("alarmsplit OutputNum=1")};
    QTest::newRow("not JSON") << diagram("{") << false << untouched
                              << QStringList{QStringLiteral("不是有效的 JSON")} << true;
    QTest::newRow("not a diagram") << QByteArray(R"({"blocks": []})") << false << untouched
                                   << QStringList{QStringLiteral("不是图")} << true;
    QTest::newRow("other version")
            << QByteArray(R"({"format": "fbd-diagram", "version": 2, "blocks": []})") << false
            << untouched << QStringList{QStringLiteral("版本为 2")} << true;
    // Inserts the value as raw JSON, so a row can give the version any type.
    const auto version = [](const QByteArray &value) {
        return R"({"format": "fbd-diagram", "version": )" + value + R"(, "blocks": []})";
    };
    // A version of 1.5 must not be cut down to 1 and then accepted.
    QTest::newRow("fractional version")
            << version("1.5") << false << untouched
            << QStringList{QStringLiteral("的图格式版本为 1.5；")} << true;
    QTest::newRow("version as text")
            << version(R"("1")") << false << untouched
            << QStringList{QStringLiteral("的图格式版本为 \"1\"；")} << true;
    QTest::newRow("no version") << QByteArray(R"({"format": "fbd-diagram", "blocks": []})") << false
                                << untouched << QStringList{QStringLiteral("没有给出图格式版本")}
                                << true;
    // Messages count blocks from 1. The unknown block is kept as read, so nothing is lost and the
    // diagram stays unmodified; the good block after it is loaded as usual.
    QTest::newRow("unknown block type")
            << diagram(R"({"type": "nosuch", "x": 0, "y": 0}, )" + alarmSplit(R"("OutputNum": 2)"))
            << true
            << QStringList{QStringLiteral("nosuch OutputNum=0"),
                           QStringLiteral("alarmsplit OutputNum=2")}
            << QStringList{QStringLiteral(
                       "功能块 1：没有插件提供功能块类型“nosuch”；按读取时的原样保留")}
            << false;
    // The record is left out and cannot be saved again, so the diagram counts as modified.
    QTest::newRow("no block") << diagram("3") << true << QStringList()
                              << QStringList{QStringLiteral("功能块 1：已略去，它不是功能块")}
                              << true;
    // One cause, two problems: the refused 40 leaves the count at 0, and with no outputs there is
    // no OutputData1 to set either.
    QTest::newRow("refused count")
            << diagram(alarmSplit(R"("OutputNum": 40, "OutputData1": "5-内容")")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("功能块 1: OutputNum=40: 输出个数不能超过32个！！！"),
                           QStringLiteral("功能块 1: OutputData1：功能块没有此属性")}
            << true;
    QTest::newRow("count as text")
            << diagram(alarmSplit(R"("OutputNum": "abc")")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("功能块 1: OutputNum=abc: \"abc\" does not convert")}
            << true;
    // 2.5 is neither cut to 2 nor rounded to 3. It is refused, and the count stays at 0.
    QTest::newRow("fractional count")
            << diagram(alarmSplit(R"("OutputNum": 2.5)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=2.5: \"2.5\" does not convert")} << true;
    // 4294967298 is 2 to the power of 32 plus 2. Cut to 32 bits it would become 2, a perfectly
    // valid count, so the range has to be checked before the conversion.
    QTest::newRow("count beyond int")
            << diagram(alarmSplit(R"("OutputNum": 4294967298)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=4294967298: \"4294967298\" does not convert")}
            << true;
    // The message shows the number as it is printed after reading, with a sign in the exponent.
    QTest::newRow("count with an exponent")
            << diagram(alarmSplit(R"("OutputNum": 1e300)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=1e+300: \"1e+300\" does not convert")} << true;
    QTest::newRow("count 2.7") << diagram(alarmSplit(R"("OutputNum": 2.7)")) << true
                               << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
                               << QStringList{QStringLiteral(
                                          "OutputNum=2.7: \"2.7\" does not convert")}
                               << true;
    // A name cut at the NUL would read OutputNum and set the count to 5. The whole name is
    // refused, and the message shows the NUL as a visible escape.
    QTest::newRow("NUL in a name")
            << diagram(alarmSplit(R"("OutputNum\u0000junk": 5)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral(
                       "功能块 1: \"OutputNum\\0junk=5\" holds a NUL character (shown as \\0)")}
            << true;
    // Two outputs have no fifth data property. That value is dropped while the count of 2 stands.
    QTest::newRow("field of a missing output")
            << diagram(alarmSplit(R"("OutputNum": 2, "OutputData5": "1-域ID")")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=2")}
            << QStringList{QStringLiteral("OutputData5：功能块没有此属性")} << true;
    QTest::newRow("list as value")
            << diagram(alarmSplit(R"("OutputNum": 1, "OutputData1": ["1-域ID"])")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=1")}
            << QStringList{QStringLiteral("OutputData1 不是单个值")} << true;
    // Reported, yet not counted as a loss: the block is there, and the diagram stays unmodified.
    QTest::newRow("no position") << diagram(R"({"type": "alarmsplit"})") << true
                                 << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
                                 << QStringList{QStringLiteral("功能块 1：没有位置")} << false;
}

void tst_Editor::brokenFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, opened);
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, problems);
    QFETCH(bool, modified);
    // An unsaved edit beforehand, so that a refused file can be seen to leave both the block and
    // the modified state alone.
    placeBlock();
    driver().typeCount(1);
    const QString fileName = m_dir.filePath(QStringLiteral("broken.json"));
    QVERIFY(writeFile(fileName, content));

    QStringList reported;
    QCOMPARE(m_window->openDiagram(fileName, &reported), opened);
    QCOMPARE(blockCounts(*m_window), blocks);
    // Checked before the loop, which takes both lists by the same index.
    QCOMPARE(reported.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(reported.at(i).contains(problems.at(i)), qPrintable(reported.at(i)));
    // The box is still open after openDiagram() has returned, so it does not block and can be
    // found by name.
    const auto *box = m_window->findChild<QMessageBox *>(QStringLiteral("openReport"));
    QVERIFY(box && box->isVisible());
    // When the file opened, the problems stand in the informative text below the main one; when it
    // did not, they are the main text.
    QCOMPARE(opened ? box->informativeText() : box->text(), reported.join(QLatin1Char('\n')));
    QCOMPARE(m_window->isModified(), modified);
    QCOMPARE(m_window->isWindowModified(), modified);
}

// Cancelling while a file is being read must give the old diagram back as it was, with no message
// box.
void tst_Editor::cancelOpen()
{
    placeBlock();
    driver().typeCount(1);
    const QStringList before = describeDiagram(*m_window);
    QByteArray blocks = alarmSplit(R"("OutputNum": 3)");
    // Nine more records after the first make ten, so there is still something to cancel when the
    // progress dialog shows.
    for (int i = 0; i < 9; ++i)
        blocks += ", " + alarmSplit(R"("OutputNum": 3)");
    const QString fileName = m_dir.filePath(QStringLiteral("long.json"));
    QVERIFY(writeFile(fileName, diagram(blocks)));

    // Without a delay the dialog appears even for a file that is read in an instant.
    m_window->setProgressDelay(0);
    bool shown = false;
    // openDiagram() does not return until it is done, so the click has to come from a timer that
    // fires while it handles events.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *progress = m_window->findChild<QProgressDialog *>(QStringLiteral("openProgress"));
        if (progress && progress->isVisible()) {
            shown = true;
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    // An interval of 0 fires at each turn of the event loop, so the dialog is caught soon after it
    // appears.
    poll.start(0);
    QStringList problems;
    QVERIFY(!m_window->openDiagram(fileName, &problems));
    // Without this check, an open that failed for another reason could pass for a cancelled one.
    QVERIFY(shown);
    QCOMPARE(describeDiagram(*m_window), before);
    QVERIFY(m_window->findChildren<QMessageBox *>().isEmpty());
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("已取消打开")));
}

void tst_Editor::unknownTypeKept()
{
    // Filled with things the editor cannot interpret: a nested list, a null, a member named wires
    // that holds text, and a very large number. All of it must come through unchanged.
    const QByteArray record
            = R"({"type": "nosuch", "x": 5, "y": 6, "properties": {"A": [1, {"b": null}]},
                                  "wires": "its own", "z": 1e300})";
    const QString fileName = m_dir.filePath(QStringLiteral("unknown.json"));
    QVERIFY(writeFile(fileName, diagram(record + ", " + alarmSplit(R"("OutputNum": 1)"))));
    // The same record as Qt's parser reads it, the measure for what is saved.
    const QJsonObject read = QJsonDocument::fromJson(diagram(record))
                                     .object()
                                     .value(QLatin1String("blocks"))
                                     .toArray()
                                     .first()
                                     .toObject();

    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    CBlockItem *placeholder = m_window->getScene()->getBlockItems().first();
    QCOMPARE(placeholder->getTitle(), QStringLiteral("nosuch"));
    QCOMPARE(placeholder->pos(), QPointF(5, 6));
    QVERIFY(placeholder->getBadge()->isVisible());
    // Saves and returns the first record of the file. A failed save gives an empty object, which
    // cannot equal the record.
    const auto savedRecord = [&] {
        const QString savedName = m_dir.filePath(QStringLiteral("saved.json"));
        if (!m_window->saveDiagram(savedName))
            return QJsonObject();
        QFile saved(savedName);
        saved.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(saved.readAll())
                .object()
                .value(QLatin1String("blocks"))
                .toArray()
                .first()
                .toObject();
    };
    QCOMPARE(savedRecord(), read);
    // Compared once more as printed text, which also covers the way the numbers are written out.
    QCOMPARE(QJsonDocument(savedRecord()).toJson(), QJsonDocument(read).toJson());

    // Moving a placeholder may change x and y of its record and nothing else.
    m_window->getDiagram()->setPosition(placeholder->getId(), QPointF(50, 60));
    QJsonObject moved = read;
    moved.insert(QStringLiteral("x"), 50);
    moved.insert(QStringLiteral("y"), 60);
    QCOMPARE(savedRecord(), moved);
}

// A file with a refused value opens, but saving it would make the loss final. So the save asks
// first and lists what would be missing.
void tst_Editor::lossesAskBeforeSaving()
{
    const QString fileName = m_dir.filePath(QStringLiteral("refused.json"));
    QVERIFY(writeFile(fileName, diagram(alarmSplit(R"("OutputNum": 40)"))));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QVERIFY(m_window->isModified());

    // Cancel comes first: the question must appear again on the second try, since cancelling must
    // not forget the losses.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Save}) {
        QString asked;
        // Set up before the save, because the question holds saveDiagram() until it is answered.
        // The timer fires in the event loop of the box.
        QTimer::singleShot(0, this, [&] {
            auto *box = m_window->findChild<QMessageBox *>(QStringLiteral("confirmLosses"));
            QVERIFY(box);
            asked = box->informativeText();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        const QString savedName = m_dir.filePath(QStringLiteral("dropped.json"));
        // Removed in each pass, so that the file's existence shows what this save did.
        QFile::remove(savedName);
        QCOMPARE(m_window->saveDiagram(savedName), answer == QMessageBox::Save);
        QCOMPARE(asked, QStringLiteral("功能块 1: OutputNum=40: 输出个数不能超过32个！！！"));
        QCOMPARE(QFile::exists(savedName), answer == QMessageBox::Save);
        // The diagram stops being modified only once it is really saved.
        QCOMPARE(m_window->isModified(), answer != QMessageBox::Save);
    }
}

// Only a name without a suffix gets .json; a different suffix is the user's choice and stays.
void tst_Editor::saveAddsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << QStringLiteral("plain") << QStringLiteral("plain.json");
    QTest::newRow("json") << QStringLiteral("given.json") << QStringLiteral("given.json");
    QTest::newRow("other suffix") << QStringLiteral("other.fbd") << QStringLiteral("other.fbd");
}

void tst_Editor::saveAddsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    placeBlock();
    bool answered = false;
    // The file dialog blocks the action, so the answer is queued before the action is triggered.
    QTimer::singleShot(0, this, [this, typed, &answered] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(m_dir.filePath(typed));
        // accept() is protected in QFileDialog, so it is called by name through the meta object.
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
    driver().trigger("saveAs");
    // The checks inside the timer function leave just that function. This one makes the test fail
    // if the dialog never came.
    QVERIFY(answered);
    QVERIFY(QFileInfo::exists(m_dir.filePath(saved)));
    QVERIFY(m_window->windowTitle().startsWith(saved));
    QVERIFY(m_window->getUndoStack()->isClean());
}

// Zoom is geometric: 120 units of wheel multiply the scale by 1.25. So -240 gives 1 / 1.5625 =
// 0.64, and 60 gives the square root of 1.25, about 1.118, which makes two half steps equal to a
// whole one.
void tst_Editor::zoom_data()
{
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<qreal>("factor");
    const qreal step = 1.25;
    QTest::newRow("wheel up") << 120 << QKeySequence() << step;
    QTest::newRow("wheel down") << -240 << QKeySequence() << 1 / (step * step);
    QTest::newRow("touchpad half step") << 60 << QKeySequence() << qSqrt(step);
    QTest::newRow("Ctrl++") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Plus) << step;
    // On many keyboards plus is the shifted equals key, so Ctrl with that key alone has to zoom in
    // as well.
    QTest::newRow("Ctrl+=") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Equal) << step;
    QTest::newRow("Ctrl+-") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Minus) << 1 / step;
}

void tst_Editor::zoom()
{
    QFETCH(int, wheel);
    QFETCH(QKeySequence, keys);
    QFETCH(qreal, factor);
    placeBlock();
    // Starting from 2 and not from 1 shows that a step multiplies the present scale: one step up
    // gives 2.5, shown as 250%.
    view()->setTransform(QTransform::fromScale(2, 2));
    view()->centerOn(800, 600);
    // Off the centre on purpose. At the centre, zooming about the cursor and zooming about the
    // middle would look the same.
    const QPoint at = view()->viewport()->rect().center() + QPoint(-60, 40);
    const QPointF under = view()->mapToScene(at);

    if (wheel) {
        sendControlWheel(view()->viewport(), at, wheel);
    } else {
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key(keys[0] & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(keys[0] & Qt::KeyboardModifierMask));
    }
    QVERIFY(qAbs(view()->transform().m11() - 2 * factor) < 1e-9);
    QCOMPARE(view()->transform().m22(), view()->transform().m11());
    QCOMPARE(zoomShown(), QStringLiteral("%1%").arg(qRound(200 * factor)));
    // The scene point under the cursor has to stay there. Scroll bars hold whole pixels, so a
    // shift of up to 2 in all is allowed.
    if (wheel)
        QVERIFY((view()->mapFromScene(under) - at).manhattanLength() <= 2);
}

// The smaller column says whether the view has to go below natural size to show everything.
void tst_Editor::fitShowsEveryBlock_data()
{
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("far apart") << QList<QPointF>{{40, 40}, {2400, 1900}, {60, 1500}} << true;
    QTest::newRow("one block") << QList<QPointF>{{900, 700}} << false;
    QTest::newRow("none") << QList<QPointF>() << false;
}

void tst_Editor::fitShowsEveryBlock()
{
    QFETCH(QList<QPointF>, positions);
    QFETCH(bool, smaller);
    for (const QPointF &position : positions)
        m_window->placeBlock(QStringLiteral("alarmsplit"), position);
    // Begins at three times the natural size, so fitting has something to undo in every row, even
    // with no blocks.
    view()->setTransform(QTransform::fromScale(3, 3));

    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_0, Qt::ControlModifier);
    // Fitting never magnifies: a lone block is shown at its natural size.
    QCOMPARE(view()->transform().m11() < 1, smaller);
    // Together with the line above, the rows that are not smaller must end at exactly 1, including
    // the empty diagram, whose extent gives no scale.
    QVERIFY(view()->transform().m11() <= 1);
    const QRectF visible = view()->getVisibleRect();
    for (CBlockItem *item : m_window->getScene()->getBlockItems())
        QVERIFY(visible.contains(item->sceneBoundingRect()));
}

void tst_Editor::pan_data()
{
    QTest::addColumn<bool>("space");
    QTest::newRow("middle button") << false;
    QTest::newRow("Space and left button") << true;
}

void tst_Editor::pan()
{
    QFETCH(bool, space);
    CBlockItem *item = placeBlock();
    // Away from the edge, so that the scroll bars have room to move in both directions.
    view()->centerOn(800, 600);
    const QPoint scroll(view()->horizontalScrollBar()->value(),
                        view()->verticalScrollBar()->value());
    // Started on the block, which neither moves nor starts a rubber band.
    const QPoint from = view()->mapFromScene(item->sceneBoundingRect().center());
    // The view needs the focus for Space to reach it. Space is held for the whole drag and let go
    // after it.
    view()->setFocus();
    if (space)
        QTest::keyPress(view(), Qt::Key_Space);
    drag(view()->viewport(), space ? Qt::LeftButton : Qt::MiddleButton, from,
         from - QPoint(100, 80));
    if (space)
        QTest::keyRelease(view(), Qt::Key_Space);

    // The canvas follows the hand: pulling it 100 left and 80 up raises the scroll bars by just
    // that much.
    QCOMPARE(QPoint(view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value()),
             scroll + QPoint(100, 80));
    QCOMPARE(item->pos(), QPointF(40, 40));
    // The one step is the placing of the block; a pan is no edit.
    QCOMPARE(m_window->getUndoStack()->count(), 1);
}

void tst_Editor::dragSnapsToGrid()
{
    CBlockItem *item = placeBlock();
    CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(305, 47));
    // Placing the second block left it as the sole selection. Both are selected here, so that
    // dragging one takes the other along.
    other->setSelected(true);
    item->setSelected(true);
    driver().trigger("grid");
    const QPoint from = view()->mapFromScene(item->sceneBoundingRect().center());

    // The block held goes from 40, 40 to 73, 92 and snaps to the crossing at 80, 100, so it really
    // moves by 40, 60. The other moves by the same amount, from 305, 47 to 345, 107, and is not
    // snapped for itself.
    drag(view()->viewport(), Qt::LeftButton, from, from + QPoint(33, 52));
    QCOMPARE(item->pos(), QPointF(80, 100));
    // The other block keeps its distance to the one held.
    QCOMPARE(other->pos(), QPointF(345, 107));
    // One undo takes both blocks back: the drag is a single step.
    driver().trigger("undo");
    QCOMPARE(item->pos(), QPointF(40, 40));
    QCOMPARE(other->pos(), QPointF(305, 47));
}

void tst_Editor::historyDuringDrag_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("blocksLeft");
    // Undo took the placement while the block was held, and the release pushed a move of a
    // block that the push then freed; New deleted the blocks the release still moved.
    QTest::newRow("undo of the placement") << false << QStringLiteral("undo") << 0;
    QTest::newRow("new") << true << QStringLiteral("new") << 0;
    QTest::newRow("open") << true << QStringLiteral("open") << 2;
}

// Holds a block in mid-drag, runs an action that removes it, then goes on with the drag as a real
// mouse would. Nothing may touch the removed block or add a step.
void tst_Editor::historyDuringDrag()
{
    QFETCH(bool, opened);
    QFETCH(QString, action);
    QFETCH(int, blocksLeft);
    const QString fileName = m_dir.filePath(QStringLiteral("held.json"));
    // Two blocks in the same spot. The file loses nothing, so the diagram is unmodified and New
    // asks no question that would block the test.
    QVERIFY(writeFile(fileName, diagram(alarmSplit("") + ", " + alarmSplit(""))));
    QStringList problems;
    if (opened)
        QVERIFY(m_window->openDiagram(fileName, &problems));
    else
        placeBlock();
    // The later of the two lies on top, so the press takes hold of this one.
    CBlockItem *held = m_window->getScene()->getBlockItems().last();
    const QPoint from = view()->mapFromScene(held->sceneBoundingRect().center());
    sendMouse(view()->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    sendMouse(view()->viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
              from + QPoint(30, 30));
    QCOMPARE(m_window->getScene()->mouseGrabberItem(), held);
    // While it is held, the item is ahead of the diagram, which still has the old position. That
    // makes this the delicate moment for an action.
    QVERIFY(held->pos() != m_window->getDiagram()->getPosition(held->getId()));

    // Opened directly, since the action would bring up a file dialog. From here on, held may point
    // to a deleted item and is not used again.
    if (action == QLatin1String("open"))
        QVERIFY(m_window->openDiagram(fileName, &problems));
    else
        driver().trigger(qPrintable(action));
    // These events still come after the action, because the user's button is still down.
    sendMouse(view()->viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
              from + QPoint(60, 60));
    sendMouse(view()->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
              from + QPoint(60, 60));

    // The drag ended with the action: no step moves a block that is gone.
    QCOMPARE(m_window->getUndoStack()->count(), action == QLatin1String("undo") ? 1 : 0);
    QCOMPARE(m_window->getUndoStack()->canUndo(), false);
    QCOMPARE(m_window->getDiagram()->getBlockCount(), blocksLeft);
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocksLeft);
    QVERIFY(!m_window->getScene()->mouseGrabberItem());
    if (blocksLeft > 0)
        QCOMPARE(m_window->getScene()->getBlockItems().first()->pos(), QPointF(10, 20));
    if (action == QLatin1String("undo")) {
        // The block comes back where it was placed, not where the broken-off drag had taken it.
        driver().trigger("redo");
        QCOMPARE(m_window->getScene()->getBlockItems().first()->pos(), QPointF(40, 40));
    }
}

// Each entry of repeats is one key press, true when it comes from holding the key down. Held
// presses join the step of the first one: three events move the block by 3 but make one step.
void tst_Editor::nudge_data()
{
    QTest::addColumn<QList<bool>>("repeats");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<int>("steps");
    QTest::newRow("one press") << QList<bool>{false} << false << false << 1.0 << 1;
    QTest::newRow("two presses") << QList<bool>{false, false} << false << false << 2.0 << 2;
    QTest::newRow("held down") << QList<bool>{false, true, true} << false << false << 3.0 << 1;
    QTest::newRow("with Shift") << QList<bool>{false} << true << false << 10.0 << 1;
    // With the grid on, an arrow key moves by a full cell of 20, so two events give 40.
    QTest::newRow("on the grid") << QList<bool>{false, true} << false << true << 40.0 << 1;
}

void tst_Editor::nudge()
{
    QFETCH(QList<bool>, repeats);
    QFETCH(bool, shift);
    QFETCH(bool, grid);
    QFETCH(qreal, distance);
    QFETCH(int, steps);
    CBlockItem *first = placeBlock();
    CBlockItem *second = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // The second block is selected since it was placed; adding the first moves both.
    first->setSelected(true);
    if (grid)
        driver().trigger("grid");
    const int before = m_window->getUndoStack()->count();

    view()->setFocus();
    for (bool repeat : repeats) {
        // The event is made by hand because QTest's key functions offer no way to set the
        // auto-repeat flag.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, shift ? Qt::ShiftModifier : Qt::NoModifier,
                        QString(), repeat);
        QCoreApplication::sendEvent(view(), &press);
    }
    QCOMPARE(first->pos(), QPointF(40 + distance, 40));
    QCOMPARE(second->pos(), QPointF(400 + distance, 300));
    QCOMPARE(m_window->getUndoStack()->count(), before + steps);
    // Undoing exactly the expected number of steps must end at the start, which shows that the
    // steps add up to the whole way.
    for (int i = 0; i < steps; ++i)
        driver().trigger("undo");
    QCOMPARE(first->pos(), QPointF(40, 40));
    QCOMPARE(second->pos(), QPointF(400, 300));
}

void tst_Editor::newBlocksInSight()
{
    // Scrolled away from the top left: new blocks go where the user looks, not where the canvas
    // starts.
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40, 40));
    view()->centerOn(1000, 800);
    CBlockPalette *palette = m_window->getPalette();
    // Return places the current entry, so one has to be current and the palette needs the focus.
    palette->setCurrentRow(0);
    palette->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(palette, Qt::Key_Return);

    const QList<CBlockItem *> items = m_window->getScene()->getBlockItems();
    QCOMPARE(items.size(), 5);
    const QRectF visible = view()->getVisibleRect();
    // Begins at 1: block 0 was placed at 40, 40 and is out of sight by now. The inner loop still
    // compares with it, so no pair may overlap.
    for (int i = 1; i < items.size(); ++i) {
        QVERIFY(visible.contains(items.at(i)->sceneBoundingRect()));
        for (int j = 0; j < i; ++j)
            QVERIFY(!items.at(i)->sceneBoundingRect().intersects(items.at(j)->sceneBoundingRect()));
    }
}

// The panel edits one block at a time, so with two selected it shows their number and no rows.
void tst_Editor::severalSelected()
{
    CBlockItem *first = placeBlock();
    CBlockItem *second = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // Adds to the selection, which already holds the block placed last.
    first->setSelected(true);
    const auto *title = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("title"));
    QCOMPARE(title->text(), QStringLiteral("已选择 2 个功能块"));
    QVERIFY(panelRows().isEmpty());
    // Back to one block, the title is its name again.
    second->setSelected(false);
    QCOMPARE(title->text(), QStringLiteral("告警拆分"));
    QCOMPARE(first->toolTip(), QStringLiteral("告警拆分\nalarmsplit"));
    QCOMPARE(m_window->getPalette()->item(0)->toolTip(), first->toolTip());
}

void tst_Editor::staleMessages_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo") << true;
    QTest::newRow("next edit") << false;
}

// A message belongs to the edit that caused it and must not outlast the next change, whether that
// is an undo or a move.
void tst_Editor::staleMessages()
{
    QFETCH(bool, undo);
    CBlockItem *item = placeBlock();
    driver().typeCount(2);
    // Refused, because 40 is over the limit; the block keeps its 2.
    driver().typeCount(40);
    QVERIFY(!panelMessage().isEmpty());
    // Saving puts its own message in the status bar, so there are two to clear: the one in the
    // panel and this one.
    QVERIFY(m_window->saveDiagram(m_dir.filePath(QStringLiteral("stale.json"))));
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("已保存")));

    if (undo) {
        driver().trigger("undo");
    } else {
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Down);
    }
    QCOMPARE(panelMessage(), QString());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    // The refused 40 left no step, so undo takes back the typed 2 and gives 0. The key press moves
    // the block and leaves the count alone.
    QCOMPARE(item->getBlock()->property("OutputNum").toInt(), undo ? 0 : 2);
}

void tst_Editor::smallWindow()
{
    placeBlock();
    driver().typeCount(2);
    auto *paletteDock = m_window->findChild<QDockWidget *>(QStringLiteral("palette"));
    auto *panelDock = m_window->findChild<QDockWidget *>(QStringLiteral("properties"));
    CBlockPalette *palette = m_window->getPalette();
    auto *panelArea = m_window->findChild<QScrollArea *>();

    m_window->resize(480, 360);
    QTRY_COMPARE(m_window->width(), 480);
    // In a narrow window the canvas keeps at least a third of the width, here 160 pixels.
    QTRY_VERIFY2(view()->width() >= 480 / 3, qPrintable(QString::number(view()->width())));
    // The docks have to give way for that and get narrower than the widths they have in the full
    // window.
    QVERIFY(paletteDock->width() < 200 && panelDock->width() < 360);
    // Even then, the longest entry of the palette must fit without being cut off.
    QVERIFY(palette->viewport()->width() >= palette->sizeHintForColumn(0));

    // Back at its size, nothing is left clipped.
    m_window->resize(1000, 700);
    QTRY_COMPARE(paletteDock->width(), 200);
    QTRY_COMPARE(panelDock->width(), 360);
    QVERIFY(palette->viewport()->width() >= palette->sizeHintForColumn(0));
    QTRY_VERIFY(!panelArea->horizontalScrollBar()->isVisible());
}

// One shift for each paste, from the originals. Pasted copies are set off by 20 each time so that
// they do not cover one another. After a cut the place is free, so the blocks return to it, and
// cut and paste are two steps.
void tst_Editor::clipboard_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<QPointF>>("shifts");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("steps");
    QTest::newRow("copy, paste") << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V")}
                                 << QList<QPointF>{{20, 20}} << true << 1;
    QTest::newRow("copy, paste twice")
            << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"),
                           QStringLiteral("Ctrl+V")}
            << QList<QPointF>{{20, 20}, {40, 40}} << true << 2;
    QTest::newRow("cut, paste") << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+V")}
                                << QList<QPointF>{{0, 0}} << false << 2;
    QTest::newRow("duplicate") << QStringList{QStringLiteral("Ctrl+D")} << QList<QPointF>{{20, 20}}
                               << true << 1;
}

void tst_Editor::clipboard()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<QPointF>, shifts);
    QFETCH(bool, kept);
    QFETCH(int, steps);
    placeBlock();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    driver().typeCount(1);
    // New blocks are later told from the old ones by these ids.
    const QVector<int> originals = m_window->getDiagram()->getBlockIds();
    QStringList expected;
    // Worked out before a key is pressed, because a cut deletes the items that are described here.
    for (const QPointF &shift : shifts) {
        for (CBlockItem *item : m_window->getScene()->getBlockItems())
            expected << describeBlock(item, shift);
    }
    const int before = m_window->getUndoStack()->count();

    view()->setFocus();
    pressKeys(view(), QKeySequence(Qt::CTRL + Qt::Key_A));
    QCOMPARE(m_window->getScene()->getSelectedBlockItems().size(), 2);
    for (const QString &key : keys)
        pressKeys(view(), QKeySequence::fromString(key));

    QVector<int> made = m_window->getDiagram()->getBlockIds();
    // Does two things at once: the number removed says whether the original is still there, and
    // what remains in the list are the ids of the new blocks. A pasted block gets a new id, even
    // after a cut.
    for (int id : originals)
        QCOMPARE(made.removeAll(id), kept ? 1 : 0);
    QStringList pasted;
    for (int id : made)
        pasted << describeBlock(m_window->getScene()->findBlockItem(id));
    QCOMPARE(pasted, expected);
    // The pasted blocks are the selection, and each paste one step.
    QCOMPARE(m_window->getScene()->getSelectedBlockItems().size(), 2);
    QCOMPARE(m_window->getUndoStack()->count(), before + steps);
    // Goes back over all the steps at once, to the state before the keys.
    m_window->getUndoStack()->setIndex(before);
    // The undone cut must bring the blocks back under the ids they had, in the old order.
    QCOMPARE(m_window->getDiagram()->getBlockIds(), originals);
}

void tst_Editor::clipboardWires_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("wires");
    // Of the three blocks joined in a row, the first two are copied: the wire between them
    // comes along, the one to the third does not.
    const QStringList kept{QStringLiteral("0>1"), QStringLiteral("1>2"), QStringLiteral("3>4")};
    QTest::newRow("copy, paste") << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V")}
                                 << kept;
    QTest::newRow("duplicate") << QStringList{QStringLiteral("Ctrl+D")} << kept;
    // The cut leaves the third block at place 0, and the pasted two follow at 1 and 2. The wire to
    // the third went with the cut and does not come back with the paste.
    QTest::newRow("cut, paste") << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+V")}
                                << QStringList{QStringLiteral("1>2")};
}

void tst_Editor::clipboardWires()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, wires);
    QList<CBlockItem *> blocks;
    // The blocks stand in a row at x = 40, 300 and 560.
    for (int i = 0; i < 3; ++i)
        blocks << m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40 + 260 * i, 40));
    joinEnables(blocks.at(0), blocks.at(1));
    joinEnables(blocks.at(1), blocks.at(2));
    const QStringList before = describeWires();
    const QVector<int> placed = m_window->getDiagram()->getBlockIds();
    const int steps = m_window->getUndoStack()->count();
    // The last placed block is the selection by now, so all three are set explicitly.
    blocks.at(0)->setSelected(true);
    blocks.at(1)->setSelected(true);
    blocks.at(2)->setSelected(false);

    view()->setFocus();
    for (const QString &key : keys)
        pressKeys(view(), QKeySequence::fromString(key));
    // Places go by the order after the keys, so a copied pair counts as 3 and 4.
    QCOMPARE(describeWires(), wires);
    m_window->getUndoStack()->setIndex(steps);
    QCOMPARE(m_window->getDiagram()->getBlockIds(), placed);
    // Here the places come from the list taken at the start, and the wires must join the same
    // blocks as before.
    QCOMPARE(describeWires(placed), before);
}

void tst_Editor::contextMenu_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("wires");
    // The first action is triggered: cut, delete, paste here.
    QTest::newRow("on a block") << QStringLiteral("block")
                                << QStringList{QStringLiteral("cut"), QStringLiteral("copy"),
                                               QStringLiteral("duplicate"),
                                               QStringLiteral("delete")}
                                << 1 << 0;
    QTest::newRow("on a wire") << QStringLiteral("wire") << QStringList{QStringLiteral("delete")}
                               << 2 << 0;
    QTest::newRow("on the canvas")
            << QStringLiteral("canvas")
            << QStringList{QStringLiteral("pasteHere"), QStringLiteral("selectAll"),
                           QStringLiteral("fit"), QStringLiteral("grid")}
            << 3 << 1;
}

// Opens the menu at one of three places, checks which entries it offers and then triggers the
// first of them.
void tst_Editor::contextMenu()
{
    QFETCH(QString, target);
    QFETCH(QStringList, actions);
    QFETCH(int, blocks);
    QFETCH(int, wires);
    CBlockItem *item = placeBlock();
    // Fills the clipboard, without which the paste entry would have nothing to paste.
    driver().trigger("copy");
    CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    CWireItem *wire = joinEnables(item, other);
    QVERIFY(wire);
    // Halfway between the two port positions, a point that lies on the wire.
    const QPointF middle
            = (item->mapToScene(item->findPortItem(QStringLiteral("OL"))->getPosition())
               + other->mapToScene(other->findPortItem(QStringLiteral("IL"))->getPosition()))
            / 2;
    const QPointF at = target == QLatin1String("block") ? item->sceneBoundingRect().center()
            : target == QLatin1String("wire")           ? middle
                                                        : QPointF(300, 480);
    const QPoint point = view()->mapFromScene(at);

    QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                            view()->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view()->viewport(), &event);
    // The menu is popped up without blocking, so it is open by the time sendEvent() returns.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    for (QAction *action : menu->actions()) {
        // Separators are no actions to the user. Everything else offered must be usable at this
        // place.
        if (!action->isSeparator()) {
            shown << action->objectName();
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        }
    }
    QCOMPARE(shown, actions);
    // What was clicked becomes the selection.
    if (target == QLatin1String("block"))
        QCOMPARE(m_window->getScene()->selectedItems(), QList<QGraphicsItem *>{item});
    else if (target == QLatin1String("wire"))
        QCOMPARE(m_window->getScene()->selectedItems(), QList<QGraphicsItem *>{wire});
    // Cutting the block takes its wire along, which leaves one block and no wire. Deleting the
    // wire leaves both blocks, and pasting makes a third block.
    menu->actions().first()->trigger();
    menu->close();
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocks);
    QCOMPARE(m_window->getDiagram()->getWires().size(), wires);
    // On the canvas the copy goes where it was clicked.
    if (target == QLatin1String("canvas"))
        QCOMPARE(m_window->getScene()->getBlockItems().last()->pos(), at);
}

// The block turns the choice into a text field from inside the write that the choice's own
// currentIndexChanged made; the panel deleted the choice there and then.
void tst_Editor::panelFollowsRetypedEditor()
{
    // A catalog of its own, with just the plug-in needed here. It is declared before the window
    // and so is destroyed after it.
    CPluginCatalog catalog;
    QString error;
    QVERIFY2(catalog.addFile(QStringLiteral(RETYPE_PLUGIN_PATH), &error), qPrintable(error));
    QVERIFY2(catalog.getPlugins().first()->load(&error), qPrintable(error));
    CMainWindow window(catalog);
    window.show();
    QVERIFY(window.placeBlock(QStringLiteral("fixture-retype"), QPointF(40, 40)));
    CPropertyPanel *panel = window.getPropertyPanel();
    QComboBox *choice = nullptr;
    // The assignment is repeated at each try, so choice holds the editor once the wait succeeds.
    QTRY_VERIFY((choice = panel->findChild<QComboBox *>(QStringLiteral("Kind"))));

    // Writes to the block from inside the signal of the editor that this very write makes
    // obsolete.
    choice->setCurrentIndex(choice->findText(QStringLiteral("text")));
    QCOMPARE(panel->getBlock()->property("Kind").toString(), QStringLiteral("text"));
    QLineEdit *text = nullptr;
    QTRY_VERIFY((text = panel->findChild<QLineEdit *>(QStringLiteral("Kind"))));
    QCOMPARE(text->text(), QStringLiteral("text"));
    // The old editor may stay until its signal has been handled, so its removal is waited for.
    QTRY_VERIFY(!panel->findChild<QComboBox *>());

    // The undo turns the property back, and the panel has to change its editor once more.
    window.getUndoStack()->undo();
    QTRY_VERIFY((choice = panel->findChild<QComboBox *>(QStringLiteral("Kind"))));
    QCOMPARE(choice->currentText(), QStringLiteral("list"));
}

// An empty typed column means that the count of 2 was entered and nothing is being typed. The
// count and blocks columns are what the diagram holds after the keys.
void tst_Editor::keysInThePanel_data()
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
    // The 7 has not been entered yet. Ctrl+Z then takes back the typing alone, and the block keeps
    // its 2.
    QTest::newRow("undo while typing")
            << QStringLiteral("7") << QStringList{QStringLiteral("Ctrl+Z")} << 2 << 1;
    // The first key undoes the count and the second the placing, though the focus began in the
    // panel.
    QTest::newRow("undo twice") << QString()
                                << QStringList{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Z")}
                                << 0 << 0;
    // In an editor, Del removes a character. Were it to reach the delete action, the block would
    // be gone.
    QTest::newRow("Delete edits the text")
            << QString() << QStringList{QStringLiteral("Home"), QStringLiteral("Del")} << 2 << 1;
}

void tst_Editor::keysInThePanel()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(int, count);
    QFETCH(int, blocks);
    const int id = placeBlock()->getId();
    m_window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so this has to come before
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    driver().typeCount(2);
    driver().getCountEditor()->setFocus();
    QTRY_VERIFY(driver().getCountEditor()->hasFocus());
    if (!typed.isEmpty()) {
        // Selected first, so the typed text replaces the 2 and is not added to it.
        driver().getCountEditor()->selectAll();
        QTest::keyClicks(driver().getCountEditor(), typed);
    }

    for (const QString &key : keys) {
        pressKeys(driver().getCountEditor(), QKeySequence::fromString(key));
        // The panel catches up with the block between two keys, as it does for a person.
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocks);
    QCOMPARE(m_window->getDiagram()->getBlock(id)->property("OutputNum").toInt(), count);
}

// NoButton stands for a row in which no question may appear.
void tst_Editor::newDiagram_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("saved") << true << int(QMessageBox::NoButton) << true;
    QTest::newRow("unsaved, discarded") << false << int(QMessageBox::Discard) << true;
    QTest::newRow("unsaved, cancelled") << false << int(QMessageBox::Cancel) << false;
}

void tst_Editor::newDiagram()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    placeBlock();
    // Zoomed to 125% to see whether the new diagram goes back to 100%.
    view()->zoomIn();
    if (saved)
        QVERIFY(m_window->saveDiagram(m_dir.filePath(QStringLiteral("new.json"))));
    bool asked = false;
    // Queued before the key, as the question would block it. If there is a box, its own event loop
    // runs this function and the answer is clicked.
    QTimer::singleShot(0, this, [answer, &asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        asked = box != nullptr;
        if (box)
            box->button(QMessageBox::StandardButton(answer))->click();
    });

    pressKeys(view(), QKeySequence::New);
    // Without a question nothing has run the timer yet. It must fire now, both to find that there
    // is no box and so as not to outlive the local variable it writes to.
    if (answer == QMessageBox::NoButton)
        QCoreApplication::processEvents();
    QCOMPARE(asked, !saved);
    QCOMPARE(m_window->getScene()->getBlockItems().isEmpty(), cleared);
    if (saved)
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("未命名")));
    // True just for the cancelled row, which keeps its unsaved block.
    QCOMPARE(m_window->isModified(), !cleared && !saved);
    // A new diagram starts at natural size.
    QCOMPARE(zoomShown(), cleared ? QStringLiteral("100%") : QStringLiteral("125%"));
}

void tst_Editor::recentFiles()
{
    const QStringList files{m_dir.filePath(QStringLiteral("first.json")),
                            m_dir.filePath(QStringLiteral("second.json"))};
    placeBlock();
    // Each file is saved twice, by name and by the action, but must be listed once. The latest
    // comes first.
    for (const QString &file : files) {
        QVERIFY(m_window->saveDiagram(file));
        driver().trigger("save");
    }
    QMenu *menu = m_window->findChild<QMenu *>(QStringLiteral("recentFiles"));
    QStringList shown;
    // The full path is kept in the action's data, so it can be compared without regard to the text
    // shown.
    for (QAction *action : menu->actions())
        shown << action->data().toString();
    QCOMPARE(shown, QStringList({files.at(1), files.at(0)}));

    // Kept for the next window, which opens them from its menu.
    m_window.reset(new CMainWindow(m_catalog));
    menu = m_window->findChild<QMenu *>(QStringLiteral("recentFiles"));
    QCOMPARE(menu->actions().size(), 2);
    // The second entry is first.json, the older file. Opening it moves it to the top, which the
    // check after the event loop looks for.
    menu->actions().at(1)->trigger();
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("first.json")));
    QCOMPARE(m_window->getScene()->getBlockItems().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(menu->actions().first()->data().toString(), files.at(0));

    // A file that went away leaves the list when it cannot be opened.
    QVERIFY(QFile::remove(files.at(1)));
    // second.json is now the second entry. The attempt fails, and both the menu and the stored
    // list lose it.
    menu->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList(),
             QStringList{files.at(0)});

    // What another editor adds shows the next time the File menu opens.
    QSettings().setValue(QStringLiteral("recentFiles"), QStringList{files.at(1), files.at(0)});
    // The list is a submenu of the File menu and has that as its parent widget.
    auto *fileMenu = qobject_cast<QMenu *>(menu->parentWidget());
    QVERIFY(fileMenu);
    // Opening the menu is enough to have the list read again; it is closed at once so that no
    // popup stays open.
    fileMenu->popup(m_window->mapToGlobal(QPoint(10, 10)));
    fileMenu->close();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().first()->data().toString(), files.at(1));
}

void tst_Editor::standardKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    // Besides the platform's own: each key must reach its action, bound to no other.
    QTest::newRow("Save As") << QStringLiteral("saveAs") << QStringLiteral("Ctrl+Shift+S");
    QTest::newRow("Redo, Ctrl+Y") << QStringLiteral("redo") << QStringLiteral("Ctrl+Y");
    QTest::newRow("Redo, Ctrl+Shift+Z") << QStringLiteral("redo") << QStringLiteral("Ctrl+Shift+Z");
    QTest::newRow("Zoom In, Ctrl+=") << QStringLiteral("zoomIn") << QStringLiteral("Ctrl+=");
    QTest::newRow("Fit") << QStringLiteral("fit") << QStringLiteral("Ctrl+0");
    QTest::newRow("Duplicate") << QStringLiteral("duplicate") << QStringLiteral("Ctrl+D");
    QTest::newRow("Select All") << QStringLiteral("selectAll") << QStringLiteral("Ctrl+A");
    QTest::newRow("Delete") << QStringLiteral("delete") << QStringLiteral("Del");
    QTest::newRow("New") << QStringLiteral("new") << QStringLiteral("Ctrl+N");
    QTest::newRow("Quit") << QStringLiteral("quit") << QStringLiteral("Ctrl+Q");
}

void tst_Editor::standardKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    CBlockItem *item = placeBlock();
    // Placed and taken back at once, so that redo has something to do; the first block leaves
    // something to undo.
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    driver().trigger("undo");
    // Delete and duplicate are enabled only with a selection, which the undone placing may have
    // taken away.
    item->setSelected(true);
    QAction *found = m_window->findChild<QAction *>(action);
    QVERIFY(found && found->isEnabled());
    // Counts the action's own signal, whatever the action then does.
    QSignalSpy triggered(found, &QAction::triggered);
    // Whatever the action asks, the answer is no.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });

    // From the palette: the keys reach their actions wherever the focus is.
    m_window->getPalette()->setFocus();
    pressKeys(m_window->getPalette(), QKeySequence::fromString(keys));
    // A shortcut that two actions share triggers neither of them in Qt, so exactly one signal also
    // shows that the key is not taken twice.
    QCOMPARE(triggered.count(), 1);
}

// The texts stand in the order in which languages() collects them: menus, docks, panel title, undo
// text, title for two blocks, undo text after a move, and the buttons of the question.
void tst_Editor::languages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Chinese by default") << false
                                        << QStringList{QStringLiteral("文件(&F) 编辑(&E) 视图(&V)"),
                                                       QStringLiteral("功能块"),
                                                       QStringLiteral("属性"),
                                                       QStringLiteral("未选择功能块"),
                                                       QStringLiteral("撤销(&U) 放置 告警拆分"),
                                                       QStringLiteral("已选择 2 个功能块"),
                                                       QStringLiteral("撤销(&U) 移动"),
                                                       QStringLiteral("保存(&S) 不保存(&D) 取消")};
    QTest::newRow("English") << true << QStringList{QStringLiteral("&File &Edit &View"),
                                                    QStringLiteral("Blocks"),
                                                    QStringLiteral("Properties"),
                                                    QStringLiteral("No block selected"),
                                                    QStringLiteral("&Undo Place 告警拆分"),
                                                    QStringLiteral("2 blocks selected"),
                                                    QStringLiteral("&Undo Move"),
                                                    QStringLiteral("&Save &Discard Cancel")};
}

void tst_Editor::languages()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    // The editor's own translation only: the block keeps its Chinese name.
    QTranslator translator;
    // The window takes its texts when it is built, so the translator is installed first and the
    // window from init() is replaced.
    if (english) {
        QVERIFY(translator.load(QStringLiteral(FBD_EDITOR_TRANSLATION)));
        QCoreApplication::installTranslator(&translator);
        m_window.reset(new CMainWindow(m_catalog));
    }
    QStringList shown;
    QStringList menus;
    for (QAction *menu : m_window->menuBar()->actions())
        menus << menu->text();
    shown << menus.join(QLatin1Char(' '));
    // Checked in both languages, because a translation can bring two equal access keys into one
    // menu.
    QCOMPARE(sharedAccessKeys(m_window->menuBar()), QStringList());
    for (const char *dock : {"palette", "properties"})
        shown << m_window->findChild<QDockWidget *>(QLatin1String(dock))->windowTitle();
    const auto *title = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("title"));
    shown << title->text();
    CBlockItem *first = placeBlock();
    shown << m_window->findChild<QAction *>(QStringLiteral("undo"))->text();
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // With both blocks selected the title needs its plural form with a number.
    first->setSelected(true);
    shown << title->text();
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Left);
    shown << m_window->findChild<QAction *>(QStringLiteral("undo"))->text();
    // The buttons are read while the question is open, and Cancel then closes it without a change.
    QTimer::singleShot(0, this, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QStringList buttons;
        for (QMessageBox::StandardButton button :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        shown << buttons.join(QLatin1Char(' '));
        box->button(QMessageBox::Cancel)->click();
    });
    // The diagram has unsaved blocks, so New has to ask.
    driver().trigger("new");
    // The window goes before the translator is removed, and the comparison comes last, because a
    // failing one leaves the function on the spot.
    m_window.reset();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
}

// The first script also holds a comment and an empty line, which are to be skipped. A refused edit
// ends with 1.
void tst_Editor::screenshot_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("typical road") << QByteArray(
            "# typical road\nOutputNum=2\n\nOutputData2=4-优先级ID\n")
                                  << 0;
    QTest::newRow("refused count") << QByteArray("OutputNum=40\n") << 1;
}

void tst_Editor::screenshot()
{
    QFETCH(QByteArray, script);
    QFETCH(int, exitCode);
    const QString scriptName = m_dir.filePath(QStringLiteral("road.edits"));
    const QString imageName = m_dir.filePath(QStringLiteral("road.png"));
    // An image left by the row before must not pass for this one.
    QFile::remove(imageName);
    QVERIFY(writeFile(scriptName, script));

    QProcess editor;
    editor.start(QStringLiteral(FBD_EDITOR_PATH),
                 {QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                  QStringLiteral("--screenshot"), imageName, QStringLiteral("--script"),
                  scriptName});
    // Up to a minute for a process that has to load Qt and draw a window.
    QVERIFY(editor.waitForFinished(60000));
    QCOMPARE(editor.exitCode(), exitCode);

    // Checked in the refused row too: the picture is written even if an edit was refused.
    const QImage image(imageName);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 800 && image.height() >= 500);
    std::set<QRgb> colors;
    // Every fourth pixel in both directions is enough: 800 by 500 pixels still give 25000 samples.
    // An empty or plain window would show just a few colours.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colors.insert(image.pixel(x, y));
    }
    QVERIFY2(colors.size() > 20, "the window rendered next to nothing");
}

// Runs the editor to its end and returns its exit code, or -1 if it crashed or took more than a
// minute. In that case err is left untouched.
int tst_Editor::runEditor(const QStringList &arguments, QString *err, bool guarded) const
{
    QStringList expanded;
    // Taken by value, as replace() changes the string. Test data can thus name files in a folder
    // whose path is not known when the table is written.
    for (QString argument : arguments)
        expanded.append(argument.replace(QLatin1String("@tmp"), m_dir.path()));
    QProcess editor;
#ifdef GRAPHICS_GUARD_PATH
    if (guarded) {
        // Starts from the present environment, since setting one replaces the inherited one as a
        // whole and the editor still needs its display and library paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GRAPHICS_GUARD_PATH));
        editor.setProcessEnvironment(environment);
    }
#else
    Q_UNUSED(guarded)
#endif
    editor.start(QStringLiteral(FBD_EDITOR_PATH), expanded);
    if (!editor.waitForFinished(60000) || editor.exitStatus() != QProcess::NormalExit)
        return -1;
    // Only the editor's own lines: Qt's platform plug-ins have their say too.
    const QStringList lines
            = QString::fromUtf8(editor.readAllStandardError()).split(QLatin1Char('\n'));
    err->clear();
    for (const QString &line : lines) {
        // Lines are collected by their prefix, each with its newline put back. The empty piece
        // after the last newline has no prefix and drops out.
        if (line.startsWith(QLatin1String("fbd-editor: "))
            || line.startsWith(QLatin1String("graphicsguard: ")))
            *err += line + QLatin1Char('\n');
    }
    return editor.exitCode();
}

// All rows end with 2, the code for a start that cannot go ahead. The err column is the beginning
// of the output, in which "@tmp" stands for the temporary folder.
void tst_Editor::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    const QString plugin = QStringLiteral("--plugin");
    QTest::newRow("--plugin of no file")
            << QStringList{plugin, QStringLiteral("@tmp/libnone.so")} << 2
            << QStringLiteral("fbd-editor: @tmp/libnone.so: no such file\n");
    // A single dash has to work just like two.
    QTest::newRow("-plugin of no file")
            << QStringList{QStringLiteral("-plugin"), QStringLiteral("@tmp/libnone.so")} << 2
            << QStringLiteral("fbd-editor: @tmp/libnone.so: no such file\n");
    // The version is that of the Qt in use with the minor number raised by one. The %5 appears
    // twice in the text and is filled in both times by the last argument.
    QTest::newRow("--plugin built against a newer Qt")
            << QStringList{plugin, newerQtPluginPath()} << 2
            << QStringLiteral("fbd-editor: %1: built against Qt %2.%3.%4, but this host runs Qt "
                              "%5: build it against Qt %5 or older\n")
                       .arg(QDir::toNativeSeparators(newerQtPluginPath()))
                       .arg(QT_VERSION_MAJOR)
                       .arg(QT_VERSION_MINOR + 1)
                       .arg(QT_VERSION_PATCH)
                       .arg(QString::fromLatin1(qVersion()));
    QTest::newRow("--plugin without a file")
            << QStringList{plugin} << 2 << QStringLiteral("fbd-editor: --plugin needs a value\n");
    QTest::newRow("--plugin of a folder")
            << QStringList{plugin, QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: @tmp: a folder, not a file\n");
    QTest::newRow("--plugin-dir of a file")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/road.edits")} << 2
            << QStringLiteral("fbd-editor: @tmp/road.edits: a file, not a folder\n");
    QTest::newRow("--script without a file")
            << QStringList{QStringLiteral("--script=")} << 2
            << QStringLiteral("fbd-editor: --script needs a value\n");
    QTest::newRow("--script of a folder")
            << QStringList{QStringLiteral("--script"), QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: @tmp: a folder, not a file\n");
    // Reading this device would never end, so the kind of file has to be checked before reading.
    QTest::newRow("--script of a device")
            << QStringList{QStringLiteral("--script"), QStringLiteral("/dev/zero")} << 2
            << QStringLiteral("fbd-editor: /dev/zero: not a regular file\n");
    // The same number as in brokenFile_data(), now coming from a script, whose message also names
    // the file and its line.
    QTest::newRow("--script with a count beyond int")
            << QStringList{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                           QStringLiteral("--script"), QStringLiteral("@tmp/wide.edits")}
            << 2
            << QStringLiteral("fbd-editor: @tmp/wide.edits:1: OutputNum=4294967298: "
                              "\"4294967298\" does not convert to int");
    QTest::newRow("diagram of more than 16 MiB")
            << QStringList{QStringLiteral("@tmp/large.json")} << 2
            << QStringLiteral("fbd-editor: 无法读取 @tmp/large.json：larger than the limit "
                              "of 16 MiB\n");
    QTest::newRow("diagram that is a folder")
            << QStringList{QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: 无法读取 @tmp：a folder, not a file\n");
    QTest::newRow("--plugin-dir without plug-ins")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: no block plug-in found in @tmp\n");
    // Ends in the middle of the message, because the folder that follows depends on the build.
    QTest::newRow("--lang without translation")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << 2
            << QStringLiteral("fbd-editor: no fr translation in ");
    QTest::newRow("--block of no type")
            << QStringList{plugin,
                           QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                           QStringLiteral("--script"),
                           QStringLiteral("@tmp/road.edits"),
                           QStringLiteral("--block"),
                           QStringLiteral("nosuch")}
            << 2 << QStringLiteral("fbd-editor: no block of type \"nosuch\" can be made\n");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2
                                    << QStringLiteral("fbd-editor: Unknown option 'frobnicate'.\n");
    QTest::newRow("two diagrams") << QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")}
                                  << 2
                                  << QStringLiteral("fbd-editor: give at most one diagram file\n");
}

void tst_Editor::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    // Both scripts are written for every row, though just some rows name them.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("road.edits")), "OutputNum=2\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("wide.edits")), "OutputNum=4294967298\n"));
    // Sparse: one byte over the limit costs no disk.
    QFile large(m_dir.filePath(QStringLiteral("large.json")));
    QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 16 * 1024 * 1024 + 1 = 16777217 bytes, the smallest size over the limit.
    QVERIFY(large.resize(16 * 1024 * 1024 + 1));
    large.close();

    QString printed;
    // Every run ends without a window: a screenshot is the last thing each would do.
    const QStringList shot{QStringLiteral("--screenshot"), QStringLiteral("@tmp/shot.png")};
    QCOMPARE(runEditor(shot + arguments, &printed), exitCode);
    // The placeholder is replaced in a copy, in the same way as runEditor() did for the arguments.
    QVERIFY2(printed.startsWith(QString(err).replace(QLatin1String("@tmp"), m_dir.path())),
             qPrintable(printed));
}

// Exit codes: 0 for success, 1 for a refused edit, 2 for a call that does not fit the diagram, 3
// for a failed save. An empty saved list means that no file may be written at all.
void tst_Editor::batch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("edits");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("saved");

    const QStringList script{QStringLiteral("--script"), QStringLiteral("@tmp/batch.edits")};
    const QStringList toOut{QStringLiteral("--save"), QStringLiteral("@tmp/out.json")};
    const QStringList block1
            = script + QStringList{QStringLiteral("--block-index"), QStringLiteral("1")};
    // Each line gives the count and the last value of a block, for the two blocks that batch()
    // writes to its input file.
    const QStringList unchanged{QStringLiteral("alarmsplit OutputNum=2 OutputData2=4-优先级ID"),
                                QStringLiteral("alarmsplit OutputNum=1 OutputData1=0-时间")};
    QTest::newRow("open and save") << toOut << QByteArray() << 0 << unchanged;
    QTest::newRow("--plugin-dir") << QStringList{QStringLiteral("--plugin-dir"),
                                                 QStringLiteral("@tmp/plugins")}
                    + toOut << QByteArray()
                                  << 0 << unchanged;
    // Indexes start at 0, so block 1 is the second. The first block has to come out unchanged.
    QTest::newRow("edits of block 1")
            << block1 + toOut << QByteArray("OutputNum=2\nOutputData2=5-内容\n") << 0
            << QStringList{unchanged.first(),
                           QStringLiteral("alarmsplit OutputNum=2 OutputData2=5-内容")};
    QTest::newRow("refused edit") << block1 + toOut << QByteArray("OutputNum=40\n") << 1
                                  << QStringList();
    // The diagram has blocks 0 and 1, so 2 is the first index past the end.
    QTest::newRow("no block 2") << script
                    + QStringList{QStringLiteral("--block-index"), QStringLiteral("2")} + toOut
                                << QByteArray("OutputNum=3\n") << 2 << QStringList();
    // With a diagram opened from a file, the script alone does not say which block it is for.
    QTest::newRow("script without block index")
            << script + toOut << QByteArray("OutputNum=3\n") << 2 << QStringList();
    QTest::newRow("save fails") << QStringList{QStringLiteral("--save"),
                                               QStringLiteral("@tmp/missing/out.json")}
                                << QByteArray() << 3 << QStringList();
}

void tst_Editor::batch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, edits);
    QFETCH(int, exitCode);
    QFETCH(QStringList, saved);
    QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("plugins")));
    // From the second row on the copy is already there; QFile::copy() does not overwrite, and the
    // first copy is as good.
    QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                dir.filePath(QStringLiteral("plugins/")
                             + QFileInfo(QStringLiteral(ALARMSPLIT_PLUGIN_PATH)).fileName()));
    // Whether this file exists afterwards is one of the checks, so one from an earlier row has to
    // go.
    QFile::remove(dir.filePath(QStringLiteral("out.json")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("batch.json")),
                      diagram(alarmSplit(R"("OutputNum": 2, "OutputData2": "4-优先级ID")") + ", "
                              + alarmSplit(R"("OutputNum": 1)"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("batch.edits")), edits));

    QString err;
    // The row that names a plug-in folder must get its block type from there, so the plug-in is
    // not given a second time.
    const QStringList plugin = arguments.contains(QStringLiteral("--plugin-dir"))
            ? QStringList()
            : QStringList{QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH)};
    // No canvas: a batch run makes no graphics scene and no graphics item.
    QCOMPARE(runEditor(plugin + QStringList{QStringLiteral("@tmp/batch.json")} + arguments, &err,
                       true),
             exitCode);
    // Success is silent, and each failure has to say something.
    QCOMPARE(err.isEmpty(), exitCode == 0);

    CMainWindow reopened(m_catalog);
    QStringList problems;
    const QString out = dir.filePath(QStringLiteral("out.json"));
    // A failed run must not leave an output file, not even a partial one.
    QCOMPARE(QFile::exists(out), !saved.isEmpty());
    if (saved.isEmpty())
        return;
    QVERIFY(reopened.openDiagram(out, &problems));
    QStringList blocks;
    for (CBlockItem *item : reopened.getScene()->getBlockItems()) {
        const QVector<CBlockState::SValue> values
                = CBlockState::capture(item->getBlock()).getValues();
        // The first captured value is the count and the last one the data of the last output, for
        // example "alarmsplit OutputNum=2 OutputData2=5-内容".
        blocks << QStringLiteral("%1 OutputNum=%2 %3=%4")
                          .arg(item->getBlock()->getBlockType())
                          .arg(values.first().second.toInt())
                          .arg(values.last().first, values.last().second.toString());
    }
    QCOMPARE(blocks, saved);
}

// The guard that batch() runs under does catch a canvas.
void tst_Editor::graphicsGuard()
{
#ifdef GRAPHICS_GUARD_PATH
    QString err;
    // A screenshot needs the canvas, so the guard has to stop this run with its own exit code and
    // message. If it did not, a clean result in batch() would prove nothing.
    QCOMPARE(runEditor({QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        QStringLiteral("--screenshot"), QStringLiteral("@tmp/guarded.png")},
                       &err, true),
             97);
    QCOMPARE(err, QStringLiteral("graphicsguard: a QGraphicsScene was made\n"));
#else
    // Where the build has no guard, runEditor() ignores its last argument, and this test is
    // skipped rather than passed.
    QSKIP("no graphics guard on this platform");
#endif
}

// A file stores the text of a choice and, under itemIndexes, its position among the items. The
// texts depend on the language and the positions do not, so the position can find the same choice
// in another language. A savedIndex of -1 means that no position is written.
void tst_Editor::choicesAcrossLanguages_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saved");
    // Saved only for a value among the items.
    QTest::addColumn<int>("savedIndex");

    // Left open after itemIndexes: each row adds the value and the closing brace of the record.
    const QByteArray chinese = R"({"type": "alarmsplit", "x": 0, "y": 0,
        "properties": {"OutputNum": 2, "OutputData2": "4-优先级ID"}, "itemIndexes": )";
    // The Chinese text is not among the English items, so position 4 decides and gives the English
    // text of the same choice.
    QTest::newRow("Chinese in English")
            << chinese + R"({"OutputData2": 4}})" << QStringLiteral("en")
            << QStringLiteral("4-Priority ID") << 4;
    QTest::newRow("English in Chinese") << QByteArray(
            R"({"type": "alarmsplit", "x": 0, "y": 0, "itemIndexes": {"OutputData2": 4},
                "properties": {"OutputNum": 2, "OutputData2": "4-Priority ID"}})")
                                        << QString() << QStringLiteral("4-优先级ID") << 4;
    // Text and position disagree here. The text is among the items and wins, and the position is
    // saved as 4, not as the 7 that was read.
    QTest::newRow("Chinese in Chinese")
            << chinese + R"({"OutputData2": 7}})" << QString() << QStringLiteral("4-优先级ID") << 4;
    // With nothing to translate by, the text is kept as it was read. It is not one of the English
    // items, so it has no position to save.
    QTest::newRow("without positions")
            << chinese + "{}}" << QStringLiteral("en") << QStringLiteral("4-优先级ID") << -1;
    // The items end at position 11, so 12 finds none, and the text is kept.
    QTest::newRow("position past the items")
            << chinese + R"({"OutputData2": 12}})" << QStringLiteral("en")
            << QStringLiteral("4-优先级ID") << -1;
    // 4.5 must not be cut down to 4, which would find an item.
    QTest::newRow("position not whole")
            << chinese + R"({"OutputData2": 4.5}})" << QStringLiteral("en")
            << QStringLiteral("4-优先级ID") << -1;
}

// Opens the file in a run of its own and saves it again at once, so that the language can be
// chosen on the command line. The result is read as plain JSON.
void tst_Editor::choicesAcrossLanguages()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, language);
    QFETCH(QString, saved);
    QFETCH(int, savedIndex);
    const QString fileName = m_dir.filePath(QStringLiteral("language.json"));
    QVERIFY(writeFile(fileName, diagram(block)));
    const QString out = m_dir.filePath(QStringLiteral("language-out.json"));
    QStringList arguments{QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                          fileName, QStringLiteral("--save"), out};
    // Without the option the editor runs in its default language, Chinese.
    if (!language.isEmpty())
        arguments << QStringLiteral("--lang") << language;

    QString err;
    // A text that is not among the items is no error either: the run succeeds and the value is
    // kept.
    QCOMPARE(runEditor(arguments, &err), 0);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(written.readAll())
                                       .object()
                                       .value(QLatin1String("blocks"))
                                       .toArray()
                                       .first()
                                       .toObject();
    const QJsonObject properties = record.value(QLatin1String("properties")).toObject();
    QCOMPARE(properties.value(QLatin1String("OutputData2")).toString(), saved);
    const QJsonObject indexes = record.value(QLatin1String("itemIndexes")).toObject();
    // The file does not mention output 1, which therefore has the first choice, saved with
    // position 0. The default of -1 tells a missing entry from a real 0.
    QCOMPARE(indexes.value(QLatin1String("OutputData1")).toInt(-1), 0);
    QCOMPARE(indexes.value(QLatin1String("OutputData2")).toInt(-1), savedIndex);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Editor)
#include "tst_editor.moc"
