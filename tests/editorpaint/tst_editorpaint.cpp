/*
 * Reads the canvas twice after every edit, once as the X server holds it and once as a full fresh
 * rendering, and expects the two images to be equal. A region that changed but was not repainted
 * keeps its old pixels on the server and so shows up as a difference. The plugin catalog is filled
 * once before the tests, while each test and data row gets its own window. Gestures go in through
 * EditorDriver or directly sent Qt events, and most comparisons retry, since painting reaches the
 * server only after events are handled.
 */
#include "editordriver.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cmainwindow.h"
#include "cpropertypanel.h"

#include <cplugincatalog.h>

#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QGraphicsView>

// The canvas as a user sees it: on a real X server, where Qt repaints only what it is told
// has changed. What the server shows after an edit must be what the canvas renders afresh.
class tst_EditorPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noTrailsAfterMove_data();
    void noTrailsAfterMove();
    void farOut_data();
    void farOut();
    void gridAfterNavigation_data();
    void gridAfterNavigation();
    void paintedBeforeOpening();
    void focusShown();
    void overviewFollowsAndMoves();

private:
    QImage getShownCanvas() const;
    QImage getRenderedCanvas() const;

    // Declared before m_window, so it is destroyed after the window that was built from it.
    CPluginCatalog m_catalog;
    QScopedPointer<CMainWindow> m_window;
    // Belongs to the window, so it dangles once m_window is reset; whoever makes a new window must
    // look it up again, as init() and paintedBeforeOpening() do.
    QGraphicsView *m_view = nullptr;
};

void tst_EditorPaint::initTestCase()
{
    // Only on xcb is there a server-side picture to read back. A failure here makes Qt Test skip
    // the test functions.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    CHostReason refusal;
    QVERIFY2(m_catalog.addFile(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), &refusal),
             qPrintable(refusal.describe()));
    CHostReason error;
    QVERIFY2(m_catalog.getPlugins().first()->load(&error), qPrintable(error.describe()));
}

void tst_EditorPaint::init()
{
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1000, 700);
    m_window->show();
    // Until the window is exposed, the server has no painted content for getShownCanvas() to read.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    // The overview is a QGraphicsView too, so this unnamed search depends on reaching the canvas
    // first.
    m_view = m_window->findChild<QGraphicsView *>();
    QVERIFY(m_view);
}

void tst_EditorPaint::cleanup()
{
    m_window.reset();
}

// The canvas's pixels as the X server holds them.
QImage tst_EditorPaint::getShownCanvas() const
{
    QWidget *viewport = m_view->viewport();
    // grabWindow() takes offsets relative to the window whose id it gets, so the viewport's corner
    // is mapped into the top-level window.
    const QPoint origin = viewport->mapTo(m_window.data(), QPoint(0, 0));
    QScreen *screen = m_window->windowHandle()->screen();
    return screen
            ->grabWindow(m_window->winId(), origin.x(), origin.y(), viewport->width(),
                         viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
}

// grab() has the widget paint itself whole into a pixmap, whatever regions were marked as changed,
// which makes it the reference for the screen.
QImage tst_EditorPaint::getRenderedCanvas() const
{
    return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_EditorPaint::noTrailsAfterMove_data()
{
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("wired");
    // The two directions uncover opposite sides of the old place: (60, 60) goes to (230, 150),
    // (360, 300) to (160, 160).
    QTest::newRow("right and down") << QPointF(60, 60) << QPoint(170, 90) << false << false;
    QTest::newRow("left and up") << QPointF(360, 300) << QPoint(-200, -140) << false << false;
    QTest::newRow("back by undo") << QPointF(60, 60) << QPoint(170, 90) << true << false;
    QTest::newRow("with a wire") << QPointF(60, 60) << QPoint(170, 90) << false << true;
}

void tst_EditorPaint::noTrailsAfterMove()
{
    QFETCH(QPointF, place);
    QFETCH(QPoint, offset);
    QFETCH(bool, undo);
    QFETCH(bool, wired);
    EditorDriver driver(m_window.data());
    // A new block has ports on both edges and its warning badge on a corner.
    CBlockItem *item = m_window->placeBlock(QStringLiteral("alarmsplit"), place);
    QVERIFY(item);
    // The wire hangs on the moved block, so its old path, well outside the block's own rectangle,
    // has to be repainted as well.
    if (wired) {
        CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 380));
        driver.drag(EditorDriver::getPortPosition(item, QStringLiteral("OL")),
                    EditorDriver::getPortPosition(other, QStringLiteral("IL")));
    }
    // Both pictures must agree before the gesture, so that a later mismatch can be put down to the
    // move.
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());

    const QPointF header = item->mapToScene(QPointF(50, 8));
    driver.drag(header, header + offset);
    // Without this check a drag that moved nothing would pass the image comparison. The block must
    // land exactly: 60 + 170 = 230, with no rounding.
    QCOMPARE(item->pos(), place + QPointF(offset));
    if (undo) {
        driver.trigger("undo");
        QCOMPARE(item->pos(), place);
    }
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
}

void tst_EditorPaint::farOut_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("block moved") << QStringLiteral("move");
    QTest::newRow("move undone") << QStringLiteral("undo");
    QTest::newRow("wire drawn") << QStringLiteral("wire");
    QTest::newRow("rubber band") << QStringLiteral("band");
}

// Far out the canvas draws its blocks and wires as a map, not item by item: what it shows
// while and after a gesture must still be what it renders afresh, the wire being drawn and the
// band included.
void tst_EditorPaint::farOut()
{
    QFETCH(QString, gesture);
    EditorDriver driver(m_window.data());
    CBlockItem *item = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(300, 300));
    CBlockItem *other = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(1400, 900));
    QVERIFY(item && other);
    driver.drag(EditorDriver::getPortPosition(item, QStringLiteral("OL")),
                EditorDriver::getPortPosition(other, QStringLiteral("IL")));
    m_window->getScene()->clearSelection();
    CDiagramView *view = m_window->getView();
    view->resetView();
    // Coming from the reset view, the factor 0.2 must give a zoom of 0.2. One pixel then spans
    // five scene units, so the blocks' corners, 1100 by 600 units apart, are 220 by 120 pixels
    // apart.
    view->zoomAt(0.2, QPoint(0, 0));
    QCOMPARE(view->getZoom(), 0.2);
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
    const QImage before = getShownCanvas();
    // Stops at the first pixel that differs from the reference. The bounds are inclusive, as
    // QRect::bottom() and right() name the last row and column. The area must lie inside both
    // images; an empty one yields false.
    const auto changedIn = [&before](const QImage &image, const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != before.pixel(x, y))
                    return true;
            }
        }
        return false;
    };

    const QPointF body = item->sceneBoundingRect().center();
    // Inside the canvas: a line Qt draws out of a widget may step a pixel aside where it is cut,
    // differently on the screen and in a grab.
    const QPointF away(1900, 2200);
    const QRect held = view->mapFromScene(QRectF(body, away).normalized()).boundingRect();
    if (gesture == QLatin1String("move") || gesture == QLatin1String("undo")) {
        driver.drag(body, away);
        // Asks only that the block moved, since at this zoom a single pixel is already five units.
        QVERIFY(item->pos() != QPointF(300, 300));
        if (gesture == QLatin1String("undo")) {
            driver.trigger("undo");
            QCOMPARE(item->pos(), QPointF(300, 300));
        }
        QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
        return;
    }
    // The wire has to start on a port, the band on bare canvas away from both blocks.
    const QPointF from = gesture == QLatin1String("wire")
            ? EditorDriver::getPortPosition(item, QStringLiteral("OL"))
            : QPointF(2000, 1200);
    driver.press(from);
    // The button stays down, so the comparison catches the wire or band while it is still being
    // drawn.
    driver.moveTo(away);
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
    // The band runs from x 2000 back to 1900, a negative width until normalized() swaps the sides;
    // the result is about 20 by 200 pixels.
    const QRect drawn = gesture == QLatin1String("wire")
            ? held
            : view->mapFromScene(QRectF(from, away).normalized()).boundingRect();
    // Equal pictures would also result if neither showed the wire or band, so something must
    // differ from the reference where it belongs.
    QVERIFY(changedIn(getShownCanvas(), drawn.intersected(before.rect())));
    // Escape comes before the release: the gesture is abandoned with the button still down, and
    // letting go must then leave no wire, band or selection mark behind.
    QTest::keyClick(view, Qt::Key_Escape);
    driver.release();
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
    QCOMPARE(getShownCanvas(), before);
}

void tst_EditorPaint::gridAfterNavigation_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("shown") << QString();
    QTest::newRow("panned") << QStringLiteral("pan");
    QTest::newRow("zoomed in") << QStringLiteral("zoomIn");
    QTest::newRow("zoomed out") << QStringLiteral("zoomOut");
    QTest::newRow("block nudged") << QStringLiteral("nudge");
}

// The grid is drawn behind the blocks in scene coordinates; a view that scrolls or scales what
// it shows must still show the grid it would draw afresh.
void tst_EditorPaint::gridAfterNavigation()
{
    QFETCH(QString, action);
    EditorDriver driver(m_window.data());
    CDiagramView *view = m_window->getView();
    CBlockItem *item = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(200, 140));
    QVERIFY(item);
    const QImage plain = getShownCanvas();
    driver.trigger("grid");
    QTRY_VERIFY(getShownCanvas() != plain);
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());

    const QPoint middle = view->viewport()->rect().center();
    if (action == QLatin1String("pan")) {
        view->setFocus();
        QTest::mousePress(view->viewport(), Qt::MiddleButton, Qt::NoModifier, middle);
        // Built by hand to state the buttons exactly: no button caused the move, while the middle
        // one is held. The uneven offset matters too, as scrolling by whole grid steps would lay
        // the grid over its old image and hide a missed repaint.
        QMouseEvent move(QEvent::MouseMove, middle - QPoint(37, 23), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::MiddleButton, Qt::NoModifier,
                            middle - QPoint(37, 23));
    } else if (action == QLatin1String("zoomIn")) {
        view->zoomAt(1.25, middle);
    } else if (action == QLatin1String("zoomOut")) {
        view->zoomAt(0.8, middle);
    } else if (action == QLatin1String("nudge")) {
        view->setFocus();
        // No step here selects the block after placeBlock(), so the key works only if placing it
        // left it selected. One press moves it 20 units, from 200 to 220.
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(item->pos(), QPointF(220, 140));
    }
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
}

// The window a diagram given on the command line opens in is on screen with its empty
// canvas before the open starts, with no event handled in between.
void tst_EditorPaint::paintedBeforeOpening()
{
    // Replaces the window from init(), which has already been shown and has handled events; this
    // case needs one that was never on screen.
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(900, 600);
    m_view = m_window->findChild<QGraphicsView *>();
    m_window->showPainted();
    const QImage shown = getShownCanvas();
    QVERIFY(!shown.isNull());
    // Deliberately compared once: a retrying macro would run the event loop and let a late paint
    // catch up unnoticed.
    QCOMPARE(shown, getRenderedCanvas());
}

// The canvas with the focus is framed, and the block Tab went to is outlined: both in the
// frame's colour, which neither the canvas nor a selected block has of its own.
void tst_EditorPaint::focusShown()
{
    CBlockItem *item = m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(200, 140));
    QVERIFY(item);
    const QColor frame(0x1e, 0x78, 0xd7);
    // Counts exact matches only; pixels blended with a neighbouring colour do not count.
    const auto countFrame = [&frame](const QImage &image, const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y) == frame;
        }
        return count;
    };
    // A widget has the keyboard focus only while its window is active, so the hasFocus() checks
    // below depend on this.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    QWidget *other = m_window->getPropertyPanel();
    other->setFocusPolicy(Qt::StrongFocus);
    other->setFocus();
    QTRY_VERIFY(!m_view->hasFocus());
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());
    const QRect edge(0, 0, m_view->viewport()->width(), 3);
    const QRect block = m_view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    // Zero without focus shows that the top strip has none of this colour by itself, which gives
    // the later count its meaning.
    QCOMPARE(countFrame(getShownCanvas(), edge), 0);

    m_view->setFocus();
    QTRY_VERIFY(m_view->hasFocus());
    // With the selection emptied, the block can be selected afterwards only through Tab.
    m_window->getScene()->clearSelection();
    QTest::keyClick(m_view, Qt::Key_Tab);
    QVERIFY(item->isSelected());
    QTRY_VERIFY(countFrame(getShownCanvas(), edge) > m_view->viewport()->width() / 2);
    // More pixels than the block is wide means that the outline covers more than one horizontal
    // side.
    QVERIFY(countFrame(getShownCanvas(), block) > block.width());
    QTRY_COMPARE(getShownCanvas(), getRenderedCanvas());

    other->setFocus();
    // The selection is not cleared here, so the outline has to vanish with the focus alone. The
    // first check waits for the repaint, the second reads the settled picture.
    QTRY_COMPARE(countFrame(getShownCanvas(), edge), 0);
    QCOMPARE(countFrame(getShownCanvas(), block), 0);
}

// The overview outlines what the canvas shows, and a press on it centres the canvas there.
void tst_EditorPaint::overviewFollowsAndMoves()
{
    CDiagramView *view = m_window->getView();
    QVERIFY(m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(1400, 1000)));
    // The toggling action carries the same object name; the type given to findChild() tells them
    // apart.
    auto *overview = m_window->findChild<QGraphicsView *>(QStringLiteral("overview"));
    QVERIFY(overview && overview->isVisible());
    QCOMPARE(overview->scene(), view->scene());
    const auto outline = [overview, view] {
        return overview->mapFromScene(view->getVisibleRect()).boundingRect();
    };
    const QImage before = overview->viewport()->grab().toImage();

    view->centerOn(1400, 1000);
    QTRY_VERIFY(overview->viewport()->grab().toImage() != before);
    QVERIFY(outline().contains(overview->mapFromScene(QPointF(1400, 1000))));

    const QPoint target = overview->mapFromScene(QPointF(300, 200));
    QTest::mousePress(overview->viewport(), Qt::LeftButton, Qt::NoModifier, target);
    QVERIFY(view->getVisibleRect().contains(QPointF(300, 200)));
    // Mapped only after the press, so that any shift of the overview's own mapping caused by it is
    // taken into account.
    const QPoint further = overview->mapFromScene(QPointF(700, 600));
    QMouseEvent drag(QEvent::MouseMove, further, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overview->viewport(), &drag);
    QTest::mouseRelease(overview->viewport(), Qt::LeftButton, Qt::NoModifier, further);
    const QPointF centre = view->getVisibleRect().center();
    // An overview pixel can span several scene units, so the centre may be slightly off: (703,
    // 604) is 5 away and passes, (706, 608) is 10 away and fails.
    QVERIFY2(QLineF(centre, QPointF(700, 600)).length() < 10,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    // Both views share one scene, so dragging in the overview must navigate without carrying the
    // block along.
    QVERIFY(m_window->getScene()->getBlockItems().first()->pos() == QPointF(1400, 1000));
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("overview"))->text().isEmpty());
    m_window->findChild<QAction *>(QStringLiteral("overview"))->trigger();
    QVERIFY(!overview->isVisible());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below,
// after the definition.
QTEST_MAIN(tst_EditorPaint)
#include "tst_editorpaint.moc"
