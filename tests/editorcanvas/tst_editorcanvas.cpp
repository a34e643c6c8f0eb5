/*
 * Drives a live editor window with simulated mouse, wheel, key, drop and menu input and checks
 * that canvas, document, property panel and undo history agree afterwards. The window is opened
 * before a test row and closed after it, so a row counts blocks and undo steps from nothing. Most
 * tests place blocks, act through the driver or through raw events sent to the view, and then
 * compare what the scene shows with what the diagram holds. Tables of rows supply the input and
 * the expected result, so one test body covers several ways to reach the same behaviour.
 */
#include "editortestcase.h"

// QObject has to come first among the bases, because moc reads the first one as the QObject
// parent. Qt Test finds the tests as private slots and runs them in the order declared here.
class tst_EditorCanvas : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    // Runs before every data row, not once per test function. Exact counts rely on that: pan()
    // expects one undo step after placing one block, which would fail in its second row if the
    // window were kept.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once for
    // each row that one adds. Renaming one of the two breaks the pair.
    void placeFromPalette_data();
    void placeFromPalette();
    void countThenField();
    void deleteAndUndo();
    void growingBlockOverlaps_data();
    void growingBlockOverlaps();
    void zoom_data();
    void zoom();
    void fitShowsEveryBlock_data();
    void fitShowsEveryBlock();
    void fitBlocksBeyondReach();
    void pan_data();
    void pan();
    void dragSnapsToGrid();
    void historyDuringDrag_data();
    void historyDuringDrag();
    void escapeCancelsDrag_data();
    void escapeCancelsDrag();
    void clickSelection_data();
    void clickSelection();
    void tabBetweenBlocks_data();
    void tabBetweenBlocks();
    void nudge_data();
    void nudge();
    void newBlocksInSight();
    void contextMenu_data();
    void contextMenu();
};

// Both points stay empty for the double-click, where the exact position is not compared. On the
// grid the drop goes to the nearest multiple of 20: 243 becomes 240 and 207 becomes 200.
void tst_EditorCanvas::placeFromPalette_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QPointF>("dropAt");
    QTest::addColumn<QPointF>("placedAt");
    QTest::newRow("double-click") << false << false << QPointF() << QPointF();
    QTest::newRow("drop") << true << false << QPointF(243, 207) << QPointF(243, 207);
    QTest::newRow("drop on the grid") << true << true << QPointF(243, 207) << QPointF(240, 200);
}

// Places one block by drop or by double-click and then runs the same checks for both, so the two
// ways cannot drift apart in selection, ports, badge or panel.
void tst_EditorCanvas::placeFromPalette()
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

    if (drop) {
        // Through the canvas widget, as a drag from the palette arrives.
        QScopedPointer<QMimeData> data(palette->model()->mimeData({palette->model()->index(0, 0)}));
        auto *view = m_window->findChild<QGraphicsView *>();
        // Drag events carry viewport pixels, while the expected position is in scene coordinates,
        // so the drop point is converted first.
        const QPoint at = view->mapFromScene(dropAt);
        // The enter event has to come first and be accepted: Qt offers a drop to a widget that has
        // accepted the drag before.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.data(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data.data(), Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &dropped);
        QVERIFY(dropped.isAccepted());
        // Both copy and move are offered, and copy must win. An item view removes the dragged rows
        // from its own model when a drag ends as a move, which would empty the palette.
        QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    } else {
        // A widget's double-click event comes after the first click's press and release.
        const QPoint center = palette->visualItemRect(entry).center();
        QTest::mouseClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QTest::mouseDClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    }

    const QList<CBlockItem *> items = m_window->getScene()->getBlockItems();
    // Exactly one block also shows that the plain click before the double-click placed nothing of
    // its own.
    QCOMPARE(items.size(), 1);
    CBlockItem *item = items.first();
    if (drop)
        QCOMPARE(item->pos(), placedAt);
    const QGraphicsView *view = m_window->findChild<QGraphicsView *>();
    // Mapping a rectangle to the scene gives a polygon, hence the bounding rectangle before the
    // containment check.
    QVERIFY(view->mapToScene(view->viewport()->rect())
                    .boundingRect()
                    .contains(item->sceneBoundingRect()));
    QVERIFY(item->isSelected());
    QCOMPARE(item->getTitle(), QStringLiteral("告警拆分"));
    // With an output count of 0 the block has no numbered outputs yet, just its data input and the
    // enable pair. The same zero makes the count invalid, which is why the badge must show and
    // name the reason.
    QCOMPARE(drawnPorts(item),
             QStringList({QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
                          QStringLiteral("out OL 使能")}));
    QVERIFY(item->getBadge()->isVisible());
    QCOMPARE(item->getBadge()->toolTip(), QStringLiteral("拆分个数必须大于0"));
    QCOMPARE(panelRows(), QStringList{QStringLiteral("OutputNum 输出个数 0")});
}

// Follows one edit through every place that shows it: the block's property, the drawn ports, the
// badge, the panel rows and the marker colours. The second edit then has to change output 2 and
// leave output 1 alone.
void tst_EditorCanvas::countThenField()
{
    CBlockItem *item = placeBlock();
    CBlock *block = item->getBlock();

    driver().typeCount(2);
    QCOMPARE(block->property("OutputNum").toInt(), 2);
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("时间")));
    // The QTRY checks keep the event loop running until they hold or time out, so the badge and
    // the panel may catch up after the edit. The property and the ports are compared at once and
    // must be right by then.
    QTRY_VERIFY(!item->getBadge()->isVisible());
    QTRY_COMPARE(panelRows(),
                 QStringList({QStringLiteral("OutputNum 输出个数 2"),
                              QStringLiteral("OutputData1 输出端口1数据 0-时间"),
                              QStringLiteral("OutputData2 输出端口2数据 0-时间")}));
    QCOMPARE(driver().getChoiceEditor(2)->count(), 12);
    // Kept before the field is changed, as the old colour is needed twice: O2 must leave it and O1
    // must keep it.
    const QColor timeColor = item->findDrawnPort(QStringLiteral("O2"))->getMarkerColor();

    driver().choose(2, QStringLiteral("4-优先级ID"));
    QCOMPARE(block->property("OutputData2").toString(), QStringLiteral("4-优先级ID"));
    QCOMPARE(drawnPorts(item), twoOutputPorts(QStringLiteral("优先级ID")));
    const QColor idColor = item->findDrawnPort(QStringLiteral("O2"))->getMarkerColor();
    QVERIFY(idColor != timeColor);
    // Output ports count from 0 here, so index 1 is the port drawn as O2.
    QCOMPARE(idColor, CPortStyle::getColor(block->getOutPortDataType(1)));
    QCOMPARE(item->findDrawnPort(QStringLiteral("O1"))->getMarkerColor(), timeColor);
    QCOMPARE(panelRows().last(), QStringLiteral("OutputData2 输出端口2数据 4-优先级ID"));
    QCOMPARE(panelMessage(), QString());
}

// Deletes an edited block and expects one undo to bring back the block together with its edits,
// under the same id.
void tst_EditorCanvas::deleteAndUndo()
{
    // The id is kept rather than the item, because the deletion takes the item off the scene and
    // undo may show the block with another one.
    const int id = placeBlock()->getId();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    // Taken after both edits, so an undo that restored a block with default values would not
    // match.
    const QStringList before = describeDiagram(*m_window);

    driver().trigger("delete");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
    // QCOMPARE needs both sides to have the same type, so the null pointer is cast to the panel's
    // return type.
    QCOMPARE(m_window->getPropertyPanel()->getBlock(), static_cast<CBlock *>(nullptr));

    driver().trigger("undo");
    QCOMPARE(m_window->getDiagram()->getBlockIds(), QVector<int>{id});
    QCOMPARE(describeDiagram(*m_window), before);
    driver().trigger("redo");
    QVERIFY(m_window->getScene()->getBlockItems().isEmpty());
}

// The three ways in which an overlap can end: the block shrinks again, it moves off, or the
// neighbour goes.
void tst_EditorCanvas::growingBlockOverlaps_data()
{
    QTest::addColumn<QString>("clearing");
    QTest::newRow("undo") << QStringLiteral("undo");
    QTest::newRow("moved away") << QStringLiteral("move");
    QTest::newRow("neighbour deleted") << QStringLiteral("delete");
}

// A block whose new outputs reach over the block below is marked and, while selected, drawn
// above it, so that those outputs can be seen and wired; the mark goes once it is clear.
void tst_EditorCanvas::growingBlockOverlaps()
{
    QFETCH(QString, clearing);
    CBlockItem *grown = placeBlock();
    // Placed 30 below the block while that has no outputs yet, and 80 to the right. The two share
    // some width but do not touch until the first one grows downwards.
    CBlockItem *below = m_window->placeBlock(
            QStringLiteral("alarmsplit"),
            grown->pos() + QPointF(80, grown->sceneBoundingRect().height() + 30));
    // The count is typed for the block in the panel, and the panel holds a block when exactly one
    // is selected, so the grown block is selected again after the second placement.
    driver().select(grown);
    driver().typeCount(12);
    QTRY_VERIFY(grown->isOverlapping());
    // The mark belongs to the block that grew, not to the neighbour it reached.
    QVERIFY(!below->isOverlapping());
    // O5 has to lie inside the lower block's rectangle. Otherwise its tool tip could be read
    // whatever the drawing order, and the two tip checks around the cleared selection would prove
    // nothing.
    const QPointF hidden = EditorDriver::getPortPosition(grown, QStringLiteral("O5"));
    QVERIFY(below->sceneBoundingRect().contains(hidden));
    QVERIFY(driver().getToolTipAt(hidden).startsWith(QStringLiteral("O5 ")));
    // A point near the block's own top edge, above the neighbour, so it stays reachable for the
    // tip and for the drag whichever block is drawn on top.
    const QPointF title = grown->mapToScene(QPointF(50, 8));
    QVERIFY(driver().getToolTipAt(title).endsWith(
            QStringLiteral("与其他功能块重叠：移开它，端口才不会被遮住")));
    // Without the selection the grown block loses its place on top and O5 is covered again, but
    // the overlap itself remains, and so does the mark.
    m_window->getScene()->clearSelection();
    QVERIFY(grown->isOverlapping());
    QVERIFY(!driver().getToolTipAt(hidden).startsWith(QStringLiteral("O5 ")));

    if (clearing == QLatin1String("undo")) {
        driver().trigger("undo");
    } else if (clearing == QLatin1String("move")) {
        driver().drag(title, title + QPointF(400, 0));
    } else {
        driver().select(below);
        driver().trigger("delete");
    }
    QTRY_VERIFY(!grown->isOverlapping());
    QVERIFY(!driver().getToolTipAt(title).contains(QStringLiteral("重叠")));
    // Redo brings the twelve outputs back, so the mark has to return with them and not just follow
    // typed edits.
    if (clearing == QLatin1String("undo")) {
        driver().trigger("redo");
        QTRY_VERIFY(grown->isOverlapping());
    }
}

// One wheel step is 120 units and scales by 1.25, and other amounts scale by a power of it: -240
// gives 1 / 1.5625 = 0.64, and 60 gives the square root, about 1.118. A wheel value of 0 selects
// the keyboard branch.
void tst_EditorCanvas::zoom_data()
{
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<qreal>("factor");
    const qreal step = 1.25;
    QTest::newRow("wheel up") << 120 << QKeySequence() << step;
    QTest::newRow("wheel down") << -240 << QKeySequence() << 1 / (step * step);
    QTest::newRow("touchpad half step") << 60 << QKeySequence() << qSqrt(step);
    QTest::newRow("Ctrl++") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Plus) << step;
    QTest::newRow("Ctrl+=") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Equal) << step;
    QTest::newRow("Ctrl+-") << 0 << QKeySequence(Qt::CTRL + Qt::Key_Minus) << 1 / step;
}

void tst_EditorCanvas::zoom()
{
    QFETCH(int, wheel);
    QFETCH(QKeySequence, keys);
    QFETCH(qreal, factor);
    placeBlock();
    // Starting at scale 2 shows that zooming multiplies the current scale instead of setting one.
    // One step up gives 2.5, shown as 250%; two steps down give 1.28, shown as 128%.
    view()->setTransform(QTransform::fromScale(2, 2));
    view()->centerOn(800, 600);
    // Off the centre on purpose: a zoom that held the middle of the view in place, not the point
    // under the mouse, would shift this one and be noticed.
    const QPoint at = view()->viewport()->rect().center() + QPoint(-60, 40);
    const QPointF under = view()->mapToScene(at);

    if (wheel) {
        sendControlWheel(view()->viewport(), at, wheel);
    } else {
        view()->setFocus();
        // A key sequence packs key and modifiers into one integer, while keyClick wants them
        // apart, so the mask splits them.
        QTest::keyClick(view(), Qt::Key(keys[0] & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(keys[0] & Qt::KeyboardModifierMask));
    }
    QVERIFY(qAbs(view()->transform().m11() - 2 * factor) < 1e-9);
    QCOMPARE(view()->transform().m22(), view()->transform().m11());
    QCOMPARE(zoomShown(), QStringLiteral("%1%").arg(qRound(200 * factor)));
    // Scroll bars hold whole pixels, so the point under the mouse may be off by up to 2 pixels.
    // The keys have no mouse position to keep, so this is checked for the wheel alone.
    if (wheel)
        QVERIFY((view()->mapFromScene(under) - at).manhattanLength() <= 2);
}

// "smaller" tells whether the fitted scale must be below 1. Where it is false, the two scale
// checks together demand exactly 1, also for a canvas with no blocks.
void tst_EditorCanvas::fitShowsEveryBlock_data()
{
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("smaller");
    const QList<QPointF> farApart{{40, 40}, {2400, 1900}, {60, 1500}};
    const QList<QPointF> oneBlock{{900, 700}};
    // As wide as the largest diagrams opened in their time target: beyond the 10 % floor.
    QList<QPointF> thousand;
    // 40 columns 800 apart and 25 rows 600 apart, so the last block is at (31200, 14400). Even at
    // a tenth of the size that is 3120 pixels wide.
    for (int i = 0; i < 1000; ++i)
        thousand.append(QPointF((i % 40) * 800, (i / 40) * 600));
    QTest::newRow("far apart") << farApart << false << true;
    QTest::newRow("one block") << oneBlock << false << false;
    QTest::newRow("none") << QList<QPointF>() << false << false;
    QTest::newRow("far apart, opened") << farApart << true << true;
    QTest::newRow("one block, opened") << oneBlock << true << false;
    QTest::newRow("a thousand blocks, opened") << thousand << true << true;
}

// Fitted with Ctrl+0, or as a diagram opens: every block in sight, centred.
void tst_EditorCanvas::fitShowsEveryBlock()
{
    QFETCH(QList<QPointF>, positions);
    QFETCH(bool, opened);
    QFETCH(bool, smaller);
    if (opened) {
        // Builds the JSON list of blocks, with a separator before each entry except the first.
        // QString::arg writes a double with six significant digits by default, which keeps 31200
        // whole but would round longer coordinates.
        QByteArray blocks;
        for (const QPointF &position : positions)
            blocks += QStringLiteral(R"(%1{"type": "alarmsplit", "x": %2, "y": %3})")
                              .arg(blocks.isEmpty() ? QString() : QStringLiteral(", "))
                              .arg(position.x())
                              .arg(position.y())
                              .toUtf8();
        const QString fileName = m_dir.filePath(QStringLiteral("fit.json"));
        QVERIFY(writeFile(fileName, diagram(blocks)));
        QStringList problems;
        QVERIFY(m_window->openDiagram(fileName, &problems));
    } else {
        for (const QPointF &position : positions)
            m_window->placeBlock(QStringLiteral("alarmsplit"), position);
        // Starts magnified three times, so Ctrl+0 has to bring the scale down even for one block
        // or none.
        view()->setTransform(QTransform::fromScale(3, 3));
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_0, Qt::ControlModifier);
    }
    // Fitting never magnifies: a lone block is shown at its natural size.
    QCOMPARE(view()->transform().m11() < 1, smaller);
    QVERIFY(view()->transform().m11() <= 1);
    const QRectF visible = view()->getVisibleRect();
    for (CBlockItem *item : m_window->getScene()->getBlockItems())
        QVERIFY(visible.contains(item->sceneBoundingRect()));
    // With no blocks there is no bounding rectangle whose centre could be compared.
    if (positions.isEmpty())
        return;
    const QPoint centre = view()->mapFromScene(m_window->getScene()->itemsBoundingRect().center());
    // The tolerance of 4 pixels, across and down added together, leaves room for rounding to whole
    // pixels.
    QVERIFY((centre - view()->viewport()->rect().center()).manhattanLength() <= 4);
}

// Blocks as far apart as a double reaches cannot all be shown, but opening them still fits
// some zoom.
void tst_EditorCanvas::fitBlocksBeyondReach()
{
    const QString fileName = m_dir.filePath(QStringLiteral("far.json"));
    // The blocks are about 1.7e308 apart on both axes, close to the largest double of about
    // 1.8e308, so little more than a margin or a doubling overflows to infinity.
    QVERIFY(writeFile(fileName,
                      diagram(R"({"type": "alarmsplit", "x": 1e300, "y": -1e300},
                                 {"type": "alarmsplit", "x": -1.7e308, "y": 1.7e308})")));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QCOMPARE(m_window->getScene()->getBlockItems().size(), 2);
    // A scale of 0 could not be inverted, and the view could no longer map pixels back to the
    // scene.
    QVERIFY(view()->transform().m11() > 0);
}

void tst_EditorCanvas::pan_data()
{
    QTest::addColumn<bool>("space");
    QTest::newRow("middle button") << false;
    QTest::newRow("Space and left button") << true;
}

void tst_EditorCanvas::pan()
{
    QFETCH(bool, space);
    CBlockItem *item = placeBlock();
    // Scrolls away from the edge so that both bars have room to move by the full distance of the
    // drag.
    view()->centerOn(800, 600);
    const QPoint scroll(view()->horizontalScrollBar()->value(),
                        view()->verticalScrollBar()->value());
    // Started on the block, which neither moves nor starts a rubber band.
    const QPoint from = view()->mapFromScene(item->sceneBoundingRect().center());
    view()->setFocus();
    if (space)
        QTest::keyPress(view(), Qt::Key_Space);
    // Dragging 100 left and 80 up pulls the canvas along, so both scroll values grow by those
    // amounts. Space has to be down before the button is pressed and stays down until the drag is
    // over.
    drag(view()->viewport(), space ? Qt::LeftButton : Qt::MiddleButton, from,
         from - QPoint(100, 80));
    if (space)
        QTest::keyRelease(view(), Qt::Key_Space);

    QCOMPARE(QPoint(view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value()),
             scroll + QPoint(100, 80));
    QCOMPARE(item->pos(), QPointF(40, 40));
    // The single step is the placement; panning must not enter the history.
    QCOMPARE(m_window->getUndoStack()->count(), 1);
}

// Drags two selected blocks by the first one. That one snaps to the grid and the other follows by
// the same offset, even if it ends up off the grid.
void tst_EditorCanvas::dragSnapsToGrid()
{
    CBlockItem *item = placeBlock();
    CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(305, 47));
    other->setSelected(true);
    item->setSelected(true);
    driver().trigger("grid");
    const QPoint from = view()->mapFromScene(item->sceneBoundingRect().center());

    // Unsnapped, the held block would land on (73, 92); the nearest grid point is (80, 100). It
    // has then moved by (40, 60), which takes the other from (305, 47) to (345, 107).
    drag(view()->viewport(), Qt::LeftButton, from, from + QPoint(33, 52));
    QCOMPARE(item->pos(), QPointF(80, 100));
    // The other block keeps its distance to the one held.
    QCOMPARE(other->pos(), QPointF(345, 107));
    // One undo has to bring both blocks back, so the drag of a selection is a single step.
    driver().trigger("undo");
    QCOMPARE(item->pos(), QPointF(40, 40));
    QCOMPARE(other->pos(), QPointF(305, 47));
}

// "steps" is the size of the whole undo stack, including steps that were undone. The undone
// placement therefore still counts 1 although nothing is left to undo, while New and Open leave an
// empty stack.
void tst_EditorCanvas::historyDuringDrag_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("blocksLeft");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("undoable");
    // Undo took the placement while the block was held, and the release pushed a move of a
    // block that the push then freed; New deleted the blocks the release still moved.
    QTest::newRow("undo of the placement") << false << QStringLiteral("undo") << 0 << 1 << false;
    QTest::newRow("new") << true << QStringLiteral("new") << 0 << 0 << false;
    QTest::newRow("open") << true << QStringLiteral("open") << 2 << 0 << false;
    // Any other command ends the drag first: no half-dragged move in the history, nor a copy
    // made where the canvas showed the block but the document did not have it.
    QTest::newRow("delete") << true << QStringLiteral("delete") << 1 << 1 << true;
    QTest::newRow("duplicate") << true << QStringLiteral("duplicate") << 3 << 1 << true;
}

// Presses and moves the mouse, runs a command with the button still down, then moves and releases.
// The late events must neither touch deleted items nor add a step.
void tst_EditorCanvas::historyDuringDrag()
{
    QFETCH(bool, opened);
    QFETCH(QString, action);
    QFETCH(int, blocksLeft);
    QFETCH(int, steps);
    QFETCH(bool, undoable);
    const QString fileName = m_dir.filePath(QStringLiteral("held.json"));
    QVERIFY(writeFile(fileName,
                      diagram(alarmSplit("") + R"(, {"type": "alarmsplit", "x": 300, "y": 20})")));
    QStringList problems;
    if (opened)
        QVERIFY(m_window->openDiagram(fileName, &problems));
    else
        placeBlock();
    // The last block is the one at (300, 20) when the file was opened, or else the single placed
    // one.
    CBlockItem *held = m_window->getScene()->getBlockItems().last();
    const QPoint from = view()->mapFromScene(held->sceneBoundingRect().center());
    // A move event names no button of its own and reports the held one in the button state.
    // Without that state the scene would not take the move as part of a drag.
    sendMouse(view()->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    sendMouse(view()->viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
              from + QPoint(30, 30));
    QCOMPARE(m_window->getScene()->mouseGrabberItem(), held);
    // During the drag the item runs ahead of the document, which shows that the move is still
    // uncommitted when the command comes.
    QVERIFY(held->pos() != m_window->getDiagram()->getPosition(held->getId()));

    if (action == QLatin1String("open"))
        QVERIFY(m_window->openDiagram(fileName, &problems));
    else
        driver().trigger(qPrintable(action));
    // The command may have deleted the held item, so from here on the checks fetch the items from
    // the scene again and leave the old pointer alone.
    sendMouse(view()->viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
              from + QPoint(60, 60));
    sendMouse(view()->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
              from + QPoint(60, 60));

    // The drag ended with the action: no step moves a block that is gone.
    QCOMPARE(m_window->getUndoStack()->count(), steps);
    QCOMPARE(m_window->getUndoStack()->canUndo(), undoable);
    QCOMPARE(m_window->getDiagram()->getBlockCount(), blocksLeft);
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocksLeft);
    QVERIFY(!m_window->getScene()->mouseGrabberItem());
    // Canvas and document must agree again for whatever blocks are left; a half-finished drag
    // would show up here.
    for (const CBlockItem *item : m_window->getScene()->getBlockItems())
        QCOMPARE(item->pos(), m_window->getDiagram()->getPosition(item->getId()));
    // After delete or duplicate, one undo gives back both blocks, the held one at its file
    // position (300, 20) and not at the place it was dragged to.
    if (undoable) {
        driver().trigger("undo");
        QCOMPARE(m_window->getDiagram()->getBlockCount(), 2);
        QCOMPARE(m_window->getScene()->getBlockItems().last()->pos(), QPointF(300, 20));
        return;
    }
    if (blocksLeft > 0)
        QCOMPARE(m_window->getScene()->getBlockItems().first()->pos(), QPointF(10, 20));
    // The placement comes back at (40, 40), where it was made, untouched by the drag that was
    // under way when it was undone.
    if (action == QLatin1String("undo")) {
        driver().trigger("redo");
        QCOMPARE(m_window->getScene()->getBlockItems().first()->pos(), QPointF(40, 40));
    }
}

void tst_EditorCanvas::escapeCancelsDrag_data()
{
    QTest::addColumn<bool>("wire");
    QTest::newRow("a block") << false;
    QTest::newRow("a wire") << true;
}

// The first block is dragged, over the second one placed after it, or a wire is drawn from
// its enable output to the second block's enable input; Escape before the release leaves
// the diagram as it was and no step in the history.
void tst_EditorCanvas::escapeCancelsDrag()
{
    QFETCH(bool, wire);
    CBlockItem *held = placeBlock();
    CBlockItem *later = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 40));
    // release() takes no position, so press, moves and release go through one driver kept for the
    // whole gesture.
    EditorDriver mouse = driver();
    const QPointF from = wire ? EditorDriver::getPortPosition(held, QStringLiteral("OL"))
                              : held->sceneBoundingRect().center();
    const QPointF to = wire ? EditorDriver::getPortPosition(later, QStringLiteral("IL"))
                            : later->sceneBoundingRect().center();
    const int steps = m_window->getUndoStack()->count();

    mouse.press(from);
    mouse.moveTo(to);
    if (!wire) {
        QVERIFY(held->pos() != QPointF(40, 40));
        // The later block would normally lie on top; while dragged, the held one has to be above
        // it.
        QCOMPARE(m_window->getScene()->itemAt(to, view()->transform()), held);
    }
    QTest::keyClick(view(), Qt::Key_Escape);
    // Checked before the release too, so Escape itself puts the block back. The move and release
    // that follow must not pick it up again.
    QCOMPARE(held->pos(), QPointF(40, 40));
    mouse.moveTo(to + QPointF(5, 5));
    mouse.release();

    QCOMPARE(held->pos(), QPointF(40, 40));
    QCOMPARE(m_window->getDiagram()->getPosition(held->getId()), QPointF(40, 40));
    QCOMPARE(m_window->getDiagram()->getWires().size(), 0);
    QCOMPARE(m_window->getUndoStack()->count(), steps);
    // Put back, the block lies under the later one again.
    QCOMPARE(m_window->getScene()->itemAt(later->sceneBoundingRect().center(), view()->transform()),
             later);
}

// Numbers in the rows are places in the order of placement, 0 to 2, not block ids. An unmodified
// click on a selected block reduces the selection to that block.
void tst_EditorCanvas::clickSelection_data()
{
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QVector<int>>("expected");
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("click") << QVector<int>{0, 1} << 2 << 0 << QVector<int>{2};
    QTest::newRow("click on a selected block") << QVector<int>{0, 1} << 1 << 0 << QVector<int>{1};
    QTest::newRow("Shift adds") << QVector<int>{0} << 2 << shift << QVector<int>{0, 2};
    QTest::newRow("Shift keeps") << QVector<int>{0, 1} << 1 << shift << QVector<int>{0, 1};
    QTest::newRow("Ctrl adds") << QVector<int>{0} << 2 << control << QVector<int>{0, 2};
    QTest::newRow("Ctrl takes off") << QVector<int>{0, 1} << 1 << control << QVector<int>{0};
}

void tst_EditorCanvas::clickSelection()
{
    QFETCH(QVector<int>, selected);
    QFETCH(int, clicked);
    QFETCH(int, modifiers);
    QFETCH(QVector<int>, expected);
    QVector<int> ids;
    // The blocks start at x = 40, 290 and 540 on one line, and the click goes to the middle of the
    // one chosen.
    for (int i = 0; i < 3; ++i)
        ids.append(m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40 + 250 * i, 40))
                           ->getId());
    QVector<int> selectedIds;
    for (int i : selected)
        selectedIds.append(ids.at(i));
    m_window->getScene()->selectBlocks(selectedIds);

    const CBlockItem *item = m_window->getScene()->findBlockItem(ids.at(clicked));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                      view()->mapFromScene(item->sceneBoundingRect().center()));
    // Ids are turned back into places to compare with the row. The comparison includes the order,
    // so the selection has to be reported as the rows list it.
    QVector<int> shown;
    for (int id : m_window->getScene()->getSelectedBlockIds())
        shown.append(ids.indexOf(id));
    QCOMPARE(shown, expected);
    // The panel shows a block when exactly one is selected and none when there are several.
    QCOMPARE(m_window->getPropertyPanel()->getBlock() != nullptr, expected.size() == 1);
}

// Tab goes on from the last selected block and so reaches 2 from 0 and 1 together. With nothing
// selected it starts at the first block, and Shift+Tab at the last one.
void tst_EditorCanvas::tabBetweenBlocks_data()
{
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<bool>("back");
    // -1: none, and the focus has left the canvas.
    QTest::addColumn<int>("expected");
    QTest::newRow("Tab from none") << QVector<int>() << false << 0;
    QTest::newRow("Tab") << QVector<int>{0} << false << 1;
    QTest::newRow("Tab from several") << QVector<int>{0, 1} << false << 2;
    QTest::newRow("Tab from the last") << QVector<int>{2} << false << -1;
    QTest::newRow("Shift+Tab from none") << QVector<int>() << true << 2;
    QTest::newRow("Shift+Tab") << QVector<int>{2} << true << 1;
    QTest::newRow("Shift+Tab from the first") << QVector<int>{0} << true << -1;
}

void tst_EditorCanvas::tabBetweenBlocks()
{
    QFETCH(QVector<int>, selected);
    QFETCH(bool, back);
    QFETCH(int, expected);
    QVector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.append(m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40 + 250 * i, 40))
                           ->getId());
    QVector<int> selectedIds;
    for (int i : selected)
        selectedIds.append(ids.at(i));
    m_window->getScene()->selectBlocks(selectedIds);
    // A widget has focus only while its window is active, and activation can take a moment, hence
    // the wait before the key is sent.
    m_window->activateWindow();
    view()->setFocus();
    QTRY_VERIFY(view()->hasFocus());

    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set. It goes to
    // whatever widget has the focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(m_window->getScene()->getSelectedBlockIds(),
             expected < 0 ? QVector<int>() : QVector<int>{ids.at(expected)});
    // Past either end the selection is cleared and the focus moves on, so the canvas does not trap
    // keyboard users.
    QCOMPARE(view()->hasFocus(), expected >= 0);
}

// "repeats" holds one entry per key event, true for an auto-repeat. Repeats join the step of the
// press before them, so a held key gives 1 step and two separate presses give 2. On the grid an
// event moves by 20, so two of them make 40.
void tst_EditorCanvas::nudge_data()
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
    QTest::newRow("on the grid") << QList<bool>{false, true} << false << true << 40.0 << 1;
}

void tst_EditorCanvas::nudge()
{
    QFETCH(QList<bool>, repeats);
    QFETCH(bool, shift);
    QFETCH(bool, grid);
    QFETCH(qreal, distance);
    QFETCH(int, steps);
    CBlockItem *first = placeBlock();
    CBlockItem *second = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // This adds to the selection: the block placed just before is still selected, which is why
    // both are expected to move.
    first->setSelected(true);
    if (grid)
        driver().trigger("grid");
    const int before = m_window->getUndoStack()->count();

    view()->setFocus();
    for (bool repeat : repeats) {
        // Built by hand because QTest::keyClick cannot mark a key event as an auto-repeat.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, shift ? Qt::ShiftModifier : Qt::NoModifier,
                        QString(), repeat);
        QCoreApplication::sendEvent(view(), &press);
    }
    QCOMPARE(first->pos(), QPointF(40 + distance, 40));
    QCOMPARE(second->pos(), QPointF(400 + distance, 300));
    QCOMPARE(m_window->getUndoStack()->count(), before + steps);
    // Undoing exactly as many steps as were counted must end at the start, so a joined step has to
    // take back its whole distance at once.
    for (int i = 0; i < steps; ++i)
        driver().trigger("undo");
    QCOMPARE(first->pos(), QPointF(40, 40));
    QCOMPARE(second->pos(), QPointF(400, 300));
}

void tst_EditorCanvas::newBlocksInSight()
{
    // Scrolled away from the top left: new blocks go where the user looks, not where the canvas
    // starts.
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40, 40));
    // Moves the first block away from the middle of the view, so a position near it would no
    // longer count as where the user looks.
    view()->centerOn(1000, 800);
    CBlockPalette *palette = m_window->getPalette();
    palette->setCurrentRow(0);
    palette->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(palette, Qt::Key_Return);

    const QList<CBlockItem *> items = m_window->getScene()->getBlockItems();
    QCOMPARE(items.size(), 5);
    const QRectF visible = view()->getVisibleRect();
    // Starts at 1 because the first block was placed before scrolling and need not be in sight. It
    // still takes part in the overlap check, where each new block is compared with all earlier
    // ones.
    for (int i = 1; i < items.size(); ++i) {
        QVERIFY(visible.contains(items.at(i)->sceneBoundingRect()));
        for (int j = 0; j < i; ++j)
            QVERIFY(!items.at(i)->sceneBoundingRect().intersects(items.at(j)->sceneBoundingRect()));
    }
}

// "blocks" and "wires" are what remains after the first menu entry has run on two joined blocks.
// Cutting one block takes its wire along (1 and 0), deleting the wire keeps both blocks (2 and 0),
// and pasting adds one (3 and 1).
void tst_EditorCanvas::contextMenu_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("wires");
    // The first action is triggered: cut, delete, paste here.
    QTest::newRow("on a block") << QStringLiteral("block")
                                << QStringList{QStringLiteral("cut"), QStringLiteral("copy"),
                                               QStringLiteral("duplicate"), QStringLiteral("wire"),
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

void tst_EditorCanvas::contextMenu()
{
    QFETCH(QString, target);
    QFETCH(QStringList, actions);
    QFETCH(int, blocks);
    QFETCH(int, wires);
    CBlockItem *item = placeBlock();
    // Copied before the second block exists, so that "paste here" has one block to paste and is
    // enabled on the canvas.
    driver().trigger("copy");
    CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    CWireItem *wire = joinEnables(item, other);
    QVERIFY(wire);
    // Halfway between the two joined ports, used as a point on the wire.
    const QPointF middle
            = (item->mapToScene(item->findDrawnPort(QStringLiteral("OL"))->getPosition())
               + other->mapToScene(other->findDrawnPort(QStringLiteral("IL"))->getPosition()))
            / 2;
    // The last case, (300, 480), is a spot clear of both blocks and of the wire between them.
    const QPointF at = target == QLatin1String("block") ? item->sceneBoundingRect().center()
            : target == QLatin1String("wire")           ? middle
                                                        : QPointF(300, 480);
    const QPoint point = view()->mapFromScene(at);

    QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                            view()->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view()->viewport(), &event);
    // The menu is read after the event has returned, so it has to be open without blocking. A menu
    // run in its own event loop would hold the test up inside sendEvent.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    // Separators are part of the action list but are no commands, so they are left out. The names
    // are then compared in menu order, and every command shown has to be enabled.
    for (QAction *action : menu->actions()) {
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
    // Triggering an action from code does not close its menu, so it is closed explicitly before
    // the window goes.
    menu->actions().first()->trigger();
    menu->close();
    QCOMPARE(m_window->getScene()->getBlockItems().size(), blocks);
    QCOMPARE(m_window->getDiagram()->getWires().size(), wires);
    // On the canvas the copy goes where it was clicked.
    if (target == QLatin1String("canvas"))
        QCOMPARE(m_window->getScene()->getBlockItems().last()->pos(), at);
}

// Supplies main() with an application object and runs the class. As the class is declared in a
// .cpp file, its moc code has to be included below it, or its slots and meta-object would be
// undefined.
QTEST_MAIN(tst_EditorCanvas)
#include "tst_editorcanvas.moc"
