/*
 * Builds the editor's window around one diagram with its scene and view, and turns what the user
 * does in the menus, palette, canvas and dialogs into undo commands, file operations and messages.
 * Placing, moving, wiring and removing blocks end as commands on the diagram's undo stack, while
 * opening, saving and plug-in reloading go through the document file object. The scene's selection
 * is shared state: it feeds the property panels, the log dock and the commands that act on blocks.
 * Menu commands end a gesture in progress before they run. The docks have to be built before the
 * menus, because the View menu takes over their toggle actions.
 */
#include "cmainwindow.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "ccheckresultdialog.h"
#include "cdiagram.h"
#include "cdiagramclipboard.h"
#include "cdiagramexporter.h"
#include "cdiagramfile.h"
#include "cdocumentfile.h"
#include "cdiagramproblems.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cerrorwords.h"
#include "cexportdialog.h"
#include "cfilewatch.h"
#include "cgesturecontroller.h"
#include "cmoveblockscommand.h"
#include "cnotificationlog.h"
#include "cnotificationlogview.h"
#include "coverviewview.h"
#include "cplaceblockscommand.h"
#include "cplugincheck.h"
#include "cpluginwatcher.h"
#include "cportstyle.h"
#include "cproblemspanel.h"
#include "cpropertypanel.h"
#include "crawpropertyview.h"
#include "crecentfiles.h"
#include "cwireitem.h"
#include "cwiremenu.h"
#include "cwirescommand.h"
#include "cwiretool.h"

#include <cblock.h>
#include <cblockplugin.h>
#include <cinputfile.h>
#include <cplugincatalog.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Milliseconds a status message stays, unless another message or a move in the undo history clears
// it sooner.
const int messageTimeout = 8000;
// Milliseconds that showPainted() waits for the platform to expose the window; after that it
// repaints and goes on anyway.
const qint64 exposeTimeout = 5000;
// The docks' widths when there is room, and the share of a narrow window that they keep.
const qreal docksShare = 0.6;
// Starting widths in pixels, until keepDockWidths() replaces them with what the user drags.
// Together they want 560, which 0.6 of the window covers from a width of 933 up; in a window 800
// wide the two docks share 480.
const int paletteWidth = 200;
const int panelWidth = 360;
// Asked for once, when the bottom dock is created; unlike the widths it is not applied again as
// the window is resized.
const int problemsHeight = 110;

// Used by both the Open and the Save dialog. The double semicolon is what QFileDialog splits the
// filters at.
QString diagramFilter()
{
    return CMainWindow::tr("功能块图 (*.json);;所有文件 (*)");
}

// Some platforms bind no keys to a standard action (Save As and Quit on Windows); the
// editor offers the usual ones everywhere. A key bound twice to one action would be ambiguous
// and do nothing.
QList<QKeySequence> keysFor(QKeySequence::StandardKey key, const QList<QKeySequence> &usual)
{
    // The platform's bindings stay in front, since the first shortcut of an action is its primary
    // one, shown in the menu. With no binding for Save As the result is just Ctrl+Shift+S; where
    // the platform already has that key, it still comes out once.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &sequence : usual) {
        if (!keys.contains(sequence))
            keys.append(sequence);
    }
    return keys;
}

// Qt names its standard buttons through its own translations, which the editor does not
// install; they speak the editor's language instead.
void nameButtons(QMessageBox *box)
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools, under the context that
    // CMainWindow::tr() looks them up in when the loop below runs.
    const struct
    {
        QMessageBox::StandardButton button;
        const char *text;
    } names[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("CMainWindow", "确定")},
                 {QMessageBox::Save, QT_TRANSLATE_NOOP("CMainWindow", "保存(&S)")},
                 {QMessageBox::Discard, QT_TRANSLATE_NOOP("CMainWindow", "不保存(&D)")},
                 {QMessageBox::Cancel, QT_TRANSLATE_NOOP("CMainWindow", "取消")}};
    // button() gives null for a standard button the box does not have, so one table serves all the
    // boxes. Buttons added with their own text are not in it and keep that text.
    for (const auto &name : names) {
        if (QAbstractButton *button = box->button(name.button))
            button->setText(CMainWindow::tr(name.text));
    }
}

// Makes rich text for a QLabel, with one coloured dot and description per port type. The
// description is escaped because it goes into HTML, where a "<" would start a tag. Both values go
// in through a single arg() call, so a "%1" inside a description is not replaced.
QString legendText()
{
    QStringList entries;
    for (EPortDataType type : CPortStyle::getKnownTypes()) {
        entries.append(QStringLiteral("<span style=\"color:%1\">\u25cf</span> %2")
                               .arg(CPortStyle::getColor(type).name(),
                                    CPortStyle::getDescription(type).toHtmlEscaped()));
    }
    return entries.join(QStringLiteral("<br>"));
}

} // namespace

// The diagram is created ahead of the file, scene, panel and clipboard because they are built on
// it. The view, palette, panels and labels made here without a parent get one when they are put
// into the central area, a dock or the status bar. The null pointers are filled in by the create
// functions called in the body.
CMainWindow::CMainWindow(CPluginCatalog &catalog, QWidget *parent)
    : QMainWindow(parent)
    , m_catalog(catalog)
    , m_diagram(new CDiagram(CDiagramFile::getFactory(catalog), this))
    , m_file(new CDocumentFile(m_diagram, this))
    , m_scene(new CDiagramScene(m_diagram, this))
    , m_view(new CDiagramView(m_scene))
    , m_palette(new CBlockPalette)
    , m_panel(new CPropertyPanel(m_diagram))
    , m_rawProperties(new CRawPropertyView(m_diagram))
    , m_zoomLabel(new QLabel)
    , m_clipboard(new CDiagramClipboard(m_diagram, this))
    , m_gestures(new CGestureController(m_view, m_panel, this))
    , m_recentFiles(nullptr)
    , m_pasteAction(nullptr)
    , m_deleteAction(nullptr)
    , m_selectAllAction(nullptr)
    , m_checkAction(nullptr)
    , m_reloadOffer(new QLabel)
    , m_overviewDock(nullptr)
    , m_problems(new CDiagramProblems(m_diagram, this))
    , m_problemsDock(nullptr)
    , m_log(new CNotificationLog(m_diagram, this))
    , m_logDock(nullptr)
    , m_dockWidths({paletteWidth, panelWidth})
    , m_movingSeparator(false)
{
    setCentralWidget(m_view);
    // With this policy a mouse request arrives as customContextMenuRequested. The event filter
    // installed next sees the view's events before the view does, and takes the keyboard requests
    // out for showSelectionMenu().
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    // The order matters: createOverview() stacks its dock under the properties dock,
    // createNotificationLog() tabs its dock with the problems dock, and createActions() needs the
    // overview, problems and log docks as well as m_rawProperties in place.
    createPalette();
    createPropertyPanel();
    createOverview();
    createProblemsPanel();
    createNotificationLog();
    createActions();
    statusBar()->addPermanentWidget(m_reloadOffer);
    statusBar()->addPermanentWidget(m_zoomLabel);
    m_reloadOffer->setObjectName(QStringLiteral("reloadOffer"));
    m_reloadOffer->hide();
    QStringList pluginFiles;
    for (CBlockPlugin *plugin : m_catalog.getPlugins())
        pluginFiles.append(plugin->getFileName());
    connect(new CPluginWatcher(pluginFiles, this), &CPluginWatcher::signalChanged, this,
            &CMainWindow::offerPluginReload);

    connect(m_scene, &QGraphicsScene::selectionChanged, this, &CMainWindow::showSelectedBlock);
    connect(new CFileWatch(m_file, this), &CFileWatch::signalChangedOnDisk, this,
            &CMainWindow::offerFileReload);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &CMainWindow::updateSelectionActions);
    connect(m_view, &QWidget::customContextMenuRequested, this, &CMainWindow::showContextMenu);
    connect(m_diagram, &CDiagram::signalBlockMessage, this, [this](int id, const QString &message) {
        showMessage(tr("%1：%2").arg(m_diagram->getBlockTitle(id), message));
    });
    connect(m_clipboard, &CDiagramClipboard::signalProblem, this, &CMainWindow::showMessage);
    connect(m_panel, &CPropertyPanel::signalWiresRemoved, this, &CMainWindow::showMessage);
    // placeBlock() takes a position as it is given, so the drop is passed through the view's
    // snapping here.
    connect(m_scene, &CDiagramScene::signalBlockDropped, this,
            [this](const QString &blockType, const QPointF &position) {
                placeBlock(blockType, m_view->snapToGrid(position));
            });
    // Both sets of positions are keyed by block id and go into one command, so a drag of several
    // blocks is a single undo step.
    connect(m_scene, &CDiagramScene::signalBlocksMoved, this,
            [this](const QHash<int, QPointF> &oldPositions,
                   const QHash<int, QPointF> &newPositions) {
                getUndoStack()->push(new CMoveBlocksCommand(m_diagram, oldPositions, newPositions));
            });
    // The view says whether a nudge continues the one before it, and the kind hands that on to the
    // command.
    connect(m_view, &CDiagramView::signalBlocksNudged, this,
            [this](const QHash<int, QPointF> &oldPositions, const QHash<int, QPointF> &newPositions,
                   bool continued) {
                getUndoStack()->push(
                        new CMoveBlocksCommand(m_diagram, oldPositions, newPositions,
                                               continued ? CMoveBlocksCommand::KindHeldNudge
                                                         : CMoveBlocksCommand::KindNudge));
            });
    // The zoom is a factor: 1.256 is shown as "126%". The second percent sign of the pattern is
    // plain text, as no digit follows it.
    connect(m_view, &CDiagramView::signalZoomChanged, this, [this](qreal zoom) {
        m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
    });
    connect(m_palette, &CBlockPalette::signalBlockRequested, this, &CMainWindow::placeBlockInView);
    // Removed and added wires travel in one command, so moving a wire from one port to another is
    // undone in one step.
    connect(m_gestures->getWireTool(), &CWireTool::signalWiresRequested, this,
            [this](const QVector<CWire> &removed, const QVector<CWire> &added) {
                getUndoStack()->push(new CWiresCommand(m_diagram, removed, added));
            });
    connect(m_gestures->getWireTool(), &CWireTool::signalWireRefused, this,
            &CMainWindow::showMessage);
    connect(m_file, &CDocumentFile::signalChanged, this, &CMainWindow::updateTitle);
    // What a message said, "Saved" for one, is stale once the diagram changes.
    connect(getUndoStack(), &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);
    m_zoomLabel->setObjectName(QStringLiteral("zoom"));
    // After this the label is written only when the zoom changes, so it needs a text to start
    // with.
    m_zoomLabel->setText(QStringLiteral("100%"));
    updateTitle();
}

// Qt deletes the children only once this class's part is gone; the diagram goes first, while
// its views can still hear it take its blocks away.
CMainWindow::~CMainWindow()
{
    // Ended first, while the diagram, scene and view that a gesture works on all still exist.
    m_gestures->endGesture();
    // Deleting the diagram takes its blocks away, which can change the selection and the undo
    // stack; slots of this window such as showSelectedBlock() would then ask a diagram that is
    // half gone. Only the connections to this window are cut, so the views keep theirs and can
    // follow the removal.
    m_diagram->disconnect(this);
    m_diagram->getUndoStack()->disconnect(this);
    m_scene->disconnect(this);
    // The docks hide as the window goes, after the diagram.
    m_logDock->toggleViewAction()->disconnect(this);
    delete m_diagram;
}

// The stack is the diagram's own, so the commands pushed here and the Undo and Redo actions share
// one history.
QUndoStack *CMainWindow::getUndoStack() const
{
    return m_diagram->getUndoStack();
}

// Returns null when the block could not be made; createBlock() has shown the reason by then. The
// position is used as given, without snapping or a search for free room.
CBlockItem *CMainWindow::placeBlock(const QString &blockType, const QPointF &position)
{
    const int id = createBlock(blockType, position);
    return id < 0 ? nullptr : pushPlacement(id);
}

CBlockItem *CMainWindow::placeBlockInView(const QString &blockType)
{
    // Made at the origin for now: a free place can only be looked for once the block's size is
    // known, and measuring needs a block that exists.
    const int id = createBlock(blockType, QPointF());
    if (id < 0)
        return nullptr;
    // Measured before it is placed, so that it does not stand in its own way.
    const QSizeF size = m_scene->measureBlock(id);
    // Set on the diagram directly and not through a move command. The block has no undo step yet,
    // so the one pushed by pushPlacement() covers making and positioning it together.
    m_diagram->setPosition(id, m_scene->getFreePosition(m_view->getVisibleRect(), size));
    CBlockItem *item = pushPlacement(id);
    // The zero margins let the view scroll no farther than it takes to show the whole item.
    m_view->ensureVisible(item, 0, 0);
    return item;
}

void CMainWindow::removeSelectedBlocks()
{
    const QVector<int> ids = m_scene->getSelectedBlockIds();
    // The wires of the blocks go with the blocks.
    QVector<CWire> wires;
    // A wire with either end on a selected block is left to the removal of that block, so that it
    // is not removed twice. With blocks 1 and 2 selected, a selected wire from 1 to 3 is skipped
    // here, while one from 3 to 4 is collected.
    for (const CWire &wire : m_scene->getSelectedWires()) {
        if (!ids.contains(wire.getFrom().block) && !ids.contains(wire.getTo().block))
            wires.append(wire);
    }
    if (ids.isEmpty() && wires.isEmpty())
        return;
    // The two commands below attach themselves to this one through their parent argument, so it
    // owns them and they form one undo step. QUndoCommand runs children in the order they were
    // added and undoes them in reverse: wires go before blocks, and blocks are back before their
    // wires.
    auto *command = new QUndoCommand;
    if (!wires.isEmpty())
        new CWiresCommand(CWiresCommand::ActionRemove, m_diagram, wires, command);
    if (!ids.isEmpty())
        new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionRemove, m_diagram, ids, command);
    // The last child names the step: the block removal if there is one, otherwise the wire
    // removal. The return above guarantees at least one child.
    command->setText(command->child(command->childCount() - 1)->text());
    getUndoStack()->push(command);
}

// Returns whether the diagram was saved, under this name or under another that the user picked
// along the way. Each question comes before anything is written, so declining one leaves the file
// as it is.
bool CMainWindow::saveDiagram(const QString &fileName)
{
    // What the panel holds typed is part of what is saved.
    m_gestures->endGesture();
    // Content that the blocks did not accept is not part of the diagram, so writing the file would
    // drop it; the user has to agree first.
    if (!m_file->getLosses().isEmpty() && !confirmLosses())
        return false;
    // An empty text means there is nothing to ask about. Otherwise there are three ways on:
    // overwriting goes ahead below; saving elsewhere has already run a whole save, whose outcome
    // is in savedAs and becomes the result; cancelling leaves savedAs false.
    const QString change = CDiagramFile::checkUnchanged(fileName, *m_file);
    bool savedAs = false;
    if (!change.isEmpty() && !confirmOverwrite(change, &savedAs))
        return savedAs;
    QString error;
    // Overwriting a changed file is asked for only when the user has just agreed to it. In the
    // other case the save is told to refuse a changed file.
    if (!m_file->save(fileName, &error, change.isEmpty() ? CDiagramFile::RefuseChanged
                                                            : CDiagramFile::OverwriteChanged)) {
        showMessage(error);
        showReport(tr("未保存"), error, QString());
        return false;
    }
    showMessage(tr("已保存 %1").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

// The list must not be null: it is read on success and gets the error appended on failure. Unsaved
// changes are not asked about here; openRecent() and openFromDialog() do so before they call, and
// offerFileReload() warns of the loss in its question.
bool CMainWindow::openDiagram(const QString &fileName, QStringList *problems)
{
    m_gestures->endGesture();
    QString error;
    QProgressDialog progress(tr("正在打开 %1").arg(QDir::toNativeSeparators(fileName)), tr("取消"),
                             0, 100, this);
    progress.setObjectName(QStringLiteral("openProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelay);
    // Reported in whole percent: a report for each block would cost more than small blocks
    // take to make. A value taken by the dialog on screen repaints it at once, so it then takes
    // one every 50 ms at most; the events in between are let through all the same, as the
    // dialog itself would.
    int shown = -1;
    // Measures the time since the dialog last took a value; started with each setValue().
    QElapsedTimer sinceValue;
    const auto report = [&progress, &shown, &sinceValue](int done, int total) {
        // Blocks 35 to 37 of 250 all come to 14 percent, so the last two return at once. The
        // product is taken in 64 bits because done * 100 overflows an int from about 21 million
        // on. A total of zero counts as finished.
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
        if (percent == shown)
            return true;
        shown = percent;
        // While the dialog is hidden it has nothing to repaint, and it needs the values to judge
        // whether the work will last long enough to show itself. Once it is visible, a percent
        // that comes too soon only lets events through, which is what gets a click on Cancel
        // noticed.
        if (progress.isVisible() && sinceValue.elapsed() < 50) {
            QCoreApplication::processEvents();
        } else {
            sinceValue.start();
            progress.setValue(percent);
        }
        // Read after the events have run, so a click handled just now already counts. A false
        // answer is how Cancel reaches the code that is opening the file.
        return !progress.wasCanceled();
    };
    if (!m_file->open(fileName, problems, &error, report)) {
        // The error goes into the list as well, so that a caller finds the reason there whether or
        // not a box is shown.
        problems->append(error);
        showMessage(error);
        // A cancelled open is the user's own doing and needs no report.
        if (!progress.wasCanceled())
            showReport(tr("无法打开"), error, QString());
        return false;
    }
    // Put away before the report below can appear, since the dialog is modal to this window.
    progress.reset();
    // Kept with the problems object, from which reloadPlugins() reads them back to carry them over
    // a reload.
    m_problems->setFileProblems(fileName, *problems);
    m_view->fitDiagram();
    // Reported before the overlaps are spread: if blocks have to be moved, the message about that
    // replaces this one in the status bar, while a report box stays open.
    showOpenProblems(fileName, *problems);
    spreadOverlaps(fileName);
    return true;
}

bool CMainWindow::event(QEvent *event)
{
    // The separators between the docks and the canvas are the window's own, between its
    // children.
    if (event->type() == QEvent::MouseButtonPress)
        m_movingSeparator = !childAt(static_cast<QMouseEvent *>(event)->pos());
    // The base class does the resizing, so it gets the release before the widths are read below;
    // then they are the ones the user has settled on.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::MouseButtonRelease && m_movingSeparator) {
        m_movingSeparator = false;
        keepDockWidths();
    }
    return handled;
}

bool CMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the event from the view, which would otherwise answer the Menu key by
    // asking for a menu at its text cursor.
    if (watched == m_view && isMenuRequest(event)) {
        showSelectionMenu();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The Menu key, which Qt turns into a menu request at the view's text cursor, and Shift+F10,
// which X11 does not turn into one.
bool CMainWindow::isMenuRequest(const QEvent *event)
{
    // A request by mouse is left to the view, which passes it to showContextMenu() with the
    // position of the click.
    if (event->type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent *>(event)->reason()
                == QContextMenuEvent::Keyboard;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // The modifiers have to be Shift alone; Ctrl+Shift+F10 is not a menu request.
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

void CMainWindow::closeEvent(QCloseEvent *event)
{
    // What the user is asked about is what the canvas shows.
    m_gestures->endGesture();
    // The Quit command calls close() and so passes through this question too. A cancelled question
    // or a save that did not succeed ignores the event, and the window stays open.
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

void CMainWindow::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the window first; fitDocks() then corrects the widths it gave the
    // docks.
    QMainWindow::resizeEvent(event);
    fitDocks();
}

void CMainWindow::createPalette()
{
    fillPalette();
    auto *legend = new QLabel(legendText());
    legend->setToolTip(tr("端口颜色按数据类型区分"));
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->addWidget(m_palette);
    layout->addWidget(legend);
    // The first dock added, so it is entry 0 in m_docks and takes the first width in m_dockWidths;
    // the properties dock comes next and takes the second.
    addDock(tr("功能块"), QStringLiteral("palette"), contents, Qt::LeftDockWidgetArea);
}

// Only adds to the palette, so reloadPlugins() clears it before calling this again. A plug-in
// without a root object is skipped.
void CMainWindow::fillPalette()
{
    for (CBlockPlugin *plugin : m_catalog.getPlugins()) {
        CBlock *root = plugin->getPluginObject();
        // A type that other plug-ins offer too comes once, from the plug-in that makes it.
        if (root && m_catalog.findPlugin(root->getBlockType()) == plugin)
            m_palette->addBlockType(root);
    }
    // Shown without a timeout, unlike showMessage(), so it stays until something replaces or
    // clears it.
    if (m_palette->count() == 0)
        statusBar()->showMessage(tr("未找到功能块插件"));
}

void CMainWindow::createPropertyPanel()
{
    auto *scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(m_panel);
    // Below the editors, so that an author sees the keys change as the block is edited.
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(scrollArea);
    splitter->addWidget(m_rawProperties);
    // Hidden to match the raw properties action, which starts unchecked and from then on shows and
    // hides the view.
    m_rawProperties->hide();
    addDock(tr("属性"), QStringLiteral("properties"), splitter, Qt::RightDockWidgetArea);
}

// Below the panel, sharing its width: the docks' widths are the palette's and the panel's.
void CMainWindow::createOverview()
{
    // Not made through addDock(): it keeps the default features, so it can be closed, and it stays
    // out of m_docks.
    m_overviewDock = new QDockWidget(tr("概览"), this);
    m_overviewDock->setObjectName(QStringLiteral("overviewDock"));
    m_overviewDock->setWidget(new COverviewView(m_view));
    addDockWidget(Qt::RightDockWidgetArea, m_overviewDock, Qt::Vertical);
}

// Below the canvas only, leaving the side docks their height, and outside the docks whose
// widths the window keeps.
void CMainWindow::createProblemsPanel()
{
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    auto *panel = new CProblemsPanel(m_problems);
    connect(panel, &CProblemsPanel::signalBlockActivated, this, &CMainWindow::showBlock);
    m_problemsDock = new QDockWidget(tr("问题"), this);
    m_problemsDock->setObjectName(QStringLiteral("problemsDock"));
    m_problemsDock->setWidget(panel);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    resizeDocks({m_problemsDock}, {problemsHeight}, Qt::Vertical);
    auto *count = new QLabel;
    count->setObjectName(QStringLiteral("problemCount"));
    statusBar()->addPermanentWidget(count);
    // The count fills %n, which also lets a translation choose the plural form.
    const auto showCount = [this, count] {
        count->setText(tr("%n 个问题", nullptr, m_problems->getCount()));
    };
    // The label is the receiver of the connection, so the lambda that writes to it is no longer
    // called once the label is gone.
    connect(m_problems, &CDiagramProblems::signalChanged, count, showCount);
    showCount();
}

// Beside the problems, hidden until asked for; it follows the selected block only while shown.
void CMainWindow::createNotificationLog()
{
    m_logDock = new QDockWidget(tr("通知记录"), this);
    m_logDock->setObjectName(QStringLiteral("notificationLogDock"));
    m_logDock->setWidget(new CNotificationLogView(m_log));
    addDockWidget(Qt::BottomDockWidgetArea, m_logDock);
    tabifyDockWidget(m_problemsDock, m_logDock);
    // The dock added to a tab group last would be in front, so the problems are brought forward
    // again.
    m_problemsDock->raise();
    m_logDock->hide();
    // The action is checked before the dock shows or hides.
    connect(m_logDock->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        // Raised once it is shown, in front of the problems.
        if (shown)
            QTimer::singleShot(0, m_logDock, &QWidget::raise);
        followLoggedBlock();
    });
}

void CMainWindow::followLoggedBlock()
{
    const QVector<int> ids = m_scene->getSelectedBlockIds();
    // Read from the action and not from the dock, which has not yet changed its visibility when
    // the toggled signal calls this.
    const bool shown = m_logDock->toggleViewAction()->isChecked();
    // The id -1 stands for no block. It is passed when the log is off, and when none or several
    // blocks are selected.
    m_log->setBlock(shown && ids.size() == 1 ? ids.first() : -1);
}

void CMainWindow::showBlock(int id)
{
    // An id without an item on the canvas leaves the selection and the view as they are.
    CBlockItem *item = m_scene->findBlockItem(id);
    if (!item)
        return;
    m_scene->selectBlocks({id});
    m_view->centerOn(item);
}

QDockWidget *CMainWindow::addDock(const QString &title, const QString &name, QWidget *contents,
                                  Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(name);
    // Leaving out DockWidgetClosable takes the close button away: these docks can be moved and
    // floated but not closed, and they have no menu entry to bring them back.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(contents);
    addDockWidget(area, dock);
    // m_docks runs parallel to m_dockWidths: fitDocks() and keepDockWidths() use one index for
    // both. A dock added here therefore needs its width in the constructor's list, at the same
    // place.
    m_docks.append(dock);
    return dock;
}

void CMainWindow::createActions()
{
    createFileActions();
    createEditActions();
    createViewActions();
    createToolActions();
}

// Menu clicks and shortcuts both arrive as triggered, so they take the same path. The slot is
// copied into the connection and must only use what lives as long as the window. Checkable entries
// pass an empty slot and do their work from toggled.
QAction *CMainWindow::addCommand(QMenu *menu, const QString &text, const QString &name,
                                 const QList<QKeySequence> &keys, const std::function<void()> &slot)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // A command acts on the document: a drag still held would leave the canvas showing what
    // the document does not hold, or push a half-made move after it.
    connect(action, &QAction::triggered, this, [this, slot] {
        m_gestures->endGesture();
        slot();
    });
    return action;
}

void CMainWindow::createFileActions()
{
    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    addCommand(file, tr("新建(&N)"), QStringLiteral("new"),
               QKeySequence::keyBindings(QKeySequence::New), [this] { newDiagram(); });
    addCommand(file, tr("打开(&O)..."), QStringLiteral("open"),
               QKeySequence::keyBindings(QKeySequence::Open), [this] { openFromDialog(); });
    QMenu *recent = file->addMenu(tr("最近打开(&R)"));
    recent->setObjectName(QStringLiteral("recentFiles"));
    m_recentFiles = new CRecentFiles(recent, this);
    connect(m_recentFiles, &CRecentFiles::signalOpenRequested, this, &CMainWindow::openRecent);
    addCommand(file, tr("保存(&S)"), QStringLiteral("save"),
               QKeySequence::keyBindings(QKeySequence::Save), [this] { save(); });
    addCommand(file, tr("另存为(&A)..."), QStringLiteral("saveAs"),
               keysFor(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S)}),
               [this] { saveAs(); });
    addCommand(file, tr("导出(&E)..."), QStringLiteral("export"),
               {QKeySequence(Qt::CTRL + Qt::Key_E)}, [this] { exportDiagram(); });
    file->addSeparator();
    addCommand(file, tr("重新加载插件(&L)"), QStringLiteral("reloadPlugins"),
               {QKeySequence(Qt::Key_F5)}, [this] { reloadPlugins(); });
    file->addSeparator();
    addCommand(file, tr("退出(&Q)"), QStringLiteral("quit"),
               keysFor(QKeySequence::Quit, {QKeySequence(Qt::CTRL + Qt::Key_Q)}),
               [this] { close(); });
}

void CMainWindow::createEditActions()
{
    QMenu *edit = menuBar()->addMenu(tr("编辑(&E)"));
    QAction *undo = addHistoryAction(edit, true);
    QAction *redo = addHistoryAction(edit, false);
    m_panel->setHistoryActions({undo, redo});
    edit->addSeparator();
    // Where the focus is in a text editor, the editor takes the keys it has a use for.
    m_selectionActions = {addCommand(edit, tr("剪切(&T)"), QStringLiteral("cut"),
                                     QKeySequence::keyBindings(QKeySequence::Cut),
                                     [this] { m_clipboard->cut(m_scene->getSelectedBlockIds()); }),
                          addCommand(edit, tr("复制(&C)"), QStringLiteral("copy"),
                                     QKeySequence::keyBindings(QKeySequence::Copy), [this] {
                                         m_clipboard->copy(m_scene->getSelectedBlockIds());
                                     })};
    // Kept out of m_selectionActions because pasting depends on what the clipboard holds and not
    // on the selection.
    m_pasteAction = addCommand(edit, tr("粘贴(&P)"), QStringLiteral("paste"),
                               QKeySequence::keyBindings(QKeySequence::Paste),
                               [this] { showPasted(m_clipboard->paste()); });
    // The list also serves as the context menu of a block, so the order of appending is the order
    // there: Cut, Copy, Duplicate, Wire, Delete.
    m_selectionActions.append(addCommand(
            edit, tr("创建副本(&L)"), QStringLiteral("duplicate"),
            {QKeySequence(Qt::CTRL + Qt::Key_D)},
            [this] { showPasted(m_clipboard->duplicate(m_scene->getSelectedBlockIds())); }));
    m_selectionActions.append(addCommand(edit, tr("连线(&W)..."), QStringLiteral("wire"),
                                         {QKeySequence(Qt::CTRL + Qt::Key_L)},
                                         [this] { showWireMenu(); }));
    // Not the platform's Delete keys: on X11 they hold Ctrl+D, which is Duplicate's.
    m_deleteAction = addCommand(edit, tr("删除(&D)"), QStringLiteral("delete"),
                                {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                                [this] { removeSelectedBlocks(); });
    // Held in its own member as well, because the context menu of a wire offers this action alone.
    m_selectionActions.append(m_deleteAction);
    edit->addSeparator();
    m_selectAllAction = addCommand(edit, tr("全选(&A)"), QStringLiteral("selectAll"),
                                   QKeySequence::keyBindings(QKeySequence::SelectAll),
                                   [this] { selectAll(); });
    // The signal connected next tells only of later changes, so the state to start from is read
    // once here.
    m_pasteAction->setEnabled(m_clipboard->canPaste());
    connect(m_clipboard, &CDiagramClipboard::signalPasteAvailable, m_pasteAction,
            &QAction::setEnabled);
    // Sets the first state, since nothing has announced a selection yet.
    updateSelectionActions();
}

QAction *CMainWindow::addHistoryAction(QMenu *menu, bool undo)
{
    // As QUndoStack's own actions, but ending a drag first, as every command does.
    const QString prefix = undo ? tr("撤销(&U)") : tr("重做(&R)");
    // Ctrl+Y and Ctrl+Shift+Z both redo, whatever the platform's own choice.
    const QList<QKeySequence> keys = undo
            ? QKeySequence::keyBindings(QKeySequence::Undo)
            : keysFor(QKeySequence::Redo,
                      {QKeySequence(Qt::CTRL + Qt::Key_Y),
                       QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)});
    QUndoStack *stack = getUndoStack();
    QAction *action
            = addCommand(menu, prefix, undo ? QStringLiteral("undo") : QStringLiteral("redo"), keys,
                         [stack, undo] {
                             if (undo)
                                 stack->undo();
                             else
                                 stack->redo();
                         });
    // With no step to name, the action shows the bare prefix; otherwise the text of the step
    // follows it after a space, as with the one that spreadOverlaps() sets on its command.
    const auto setText = [action, prefix](const QString &text) {
        action->setText(text.isEmpty() ? prefix : QStringLiteral("%1 %2").arg(prefix, text));
    };
    // The stack's signals speak of changes only, and nothing has been pushed while the menus are
    // built, so both actions start out disabled.
    action->setEnabled(false);
    if (undo) {
        connect(stack, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
        connect(stack, &QUndoStack::undoTextChanged, action, setText);
    } else {
        connect(stack, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
        connect(stack, &QUndoStack::redoTextChanged, action, setText);
    }
    return action;
}

void CMainWindow::showWireMenu()
{
    const QVector<int> ids = m_scene->getSelectedBlockIds();
    // A wire starts at one block, so none or several selected blocks get a hint in the status bar
    // in place of a menu.
    if (ids.size() != 1) {
        showMessage(tr("请只选中一个功能块，再从它的输出连线"));
        return;
    }
    auto *menu = new CWireMenu(m_scene, ids.first(), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The choice goes to the same wire tool whose requests the constructor turns into undoable
    // commands and whose refusals it shows as messages.
    connect(menu, &CWireMenu::signalWireChosen, m_gestures->getWireTool(),
            &CWireTool::requestWire);
    // The id comes from the current selection, so its item is on the canvas and the lookup needs
    // no test.
    const QRectF block = m_scene->findBlockItem(ids.first())->sceneBoundingRect();
    // popup() wants screen coordinates, reached from the scene by way of the viewport. It returns
    // at once, which is why the menu lives on the heap and deletes itself on closing.
    menu->popup(m_view->viewport()->mapToGlobal(m_view->mapFromScene(block.topRight())));
}

void CMainWindow::showPasted(const QVector<int> &ids)
{
    // An empty list means nothing was pasted; the selection then stays as it was.
    if (ids.isEmpty())
        return;
    m_scene->selectBlocks(ids);
    // Uniting a null rectangle with another gives the other, so the bounds start at the first
    // block and are not stretched to the origin.
    QRectF bounds;
    for (int id : ids)
        bounds |= m_scene->findBlockItem(id)->sceneBoundingRect();
    m_view->ensureVisible(bounds, 0, 0);
}

void CMainWindow::createViewActions()
{
    QMenu *view = menuBar()->addMenu(tr("视图(&V)"));
    // Ctrl+= is where Ctrl++ is without Shift on most keyboards.
    addCommand(view, tr("放大(&I)"), QStringLiteral("zoomIn"),
               keysFor(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL + Qt::Key_Equal)}),
               [this] { m_view->zoomIn(); });
    addCommand(view, tr("缩小(&O)"), QStringLiteral("zoomOut"),
               QKeySequence::keyBindings(QKeySequence::ZoomOut), [this] { m_view->zoomOut(); });
    // The entries in m_viewActions appear a second time in the context menu of the empty canvas.
    m_viewActions.append(addCommand(view, tr("显示全图(&F)"), QStringLiteral("fit"),
                                    {QKeySequence(Qt::CTRL + Qt::Key_0)},
                                    [this] { m_view->fitDiagram(); }));
    view->addSeparator();
    QAction *grid = addCommand(view, tr("对齐网格(&G)"), QStringLiteral("grid"),
                               {QKeySequence(Qt::CTRL + Qt::Key_Apostrophe)}, [] {});
    grid->setCheckable(true);
    // Connected to toggled, which carries the new state, while the slot of a command gets no
    // argument.
    connect(grid, &QAction::toggled, m_view, &CDiagramView::setGridShown);
    m_viewActions.append(grid);
    // The dock's own toggle action stays in step when the dock is closed by its button. It only
    // gets a text and a name here, and does not pass through addCommand().
    QAction *overview = m_overviewDock->toggleViewAction();
    overview->setText(tr("概览(&V)"));
    overview->setObjectName(QStringLiteral("overview"));
    view->addAction(overview);
    QAction *problems = m_problemsDock->toggleViewAction();
    problems->setText(tr("问题(&P)"));
    problems->setObjectName(QStringLiteral("problems"));
    problems->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_M));
    view->addAction(problems);
    QAction *log = m_logDock->toggleViewAction();
    log->setText(tr("通知记录(&N)"));
    log->setObjectName(QStringLiteral("notificationLog"));
    view->addAction(log);
    QAction *raw = addCommand(view, tr("原始属性(&R)"), QStringLiteral("rawProperties"), {}, [] {});
    raw->setCheckable(true);
    connect(raw, &QAction::toggled, m_rawProperties, &QWidget::setVisible);
}

void CMainWindow::createToolActions()
{
    QMenu *tools = menuBar()->addMenu(tr("工具(&T)"));
    m_checkAction = addCommand(tools, tr("检查插件(&C)..."), QStringLiteral("checkPlugin"), {},
                               [this] { checkPlugin(); });
}

// Starts a check that runs on after this returns; its outcome arrives through signalFinished.
// Exactly one block has to be selected, and the plug-in is the one the catalogue names for that
// block's type.
void CMainWindow::checkPlugin()
{
    const QVector<int> ids = m_scene->getSelectedBlockIds();
    CBlock *block = ids.size() == 1 ? m_diagram->getBlock(ids.first()) : nullptr;
    CBlockPlugin *plugin = block ? m_catalog.findPlugin(block->getBlockType()) : nullptr;
    if (!plugin) {
        // Tells apart the two ways to get here: a block whose type no plug-in offers, and a
        // selection that is not a single block.
        showMessage(block ? tr("没有插件提供这个功能块") : tr("请只选中一个功能块，再检查它的插件"));
        return;
    }
    const QString fileName = QDir::toNativeSeparators(plugin->getFileName());
    auto *check = new CPluginCheck(this);
    QString error;
    if (!check->start(plugin->getFileName(), &error)) {
        // A check that did not start is deleted right here, as the handler that would dispose of
        // it is not connected yet.
        delete check;
        showReport(tr("未检查插件"), error, QString());
        return;
    }
    // Equal minimum and maximum make the bar a busy indicator, as the check reports no progress to
    // show.
    auto *progress = new QProgressDialog(tr("正在检查 %1").arg(fileName), tr("取消"), 0, 0, this);
    progress->setObjectName(QStringLiteral("checkProgress"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress, &QProgressDialog::canceled, check, &CPluginCheck::cancel);
    // Off until the handler below turns it on again, so that only one check runs at a time.
    m_checkAction->setEnabled(false);
    // Escape closes the dialog, which deletes itself, before the child has ended.
    const QPointer<QProgressDialog> shown(progress);
    connect(check, &CPluginCheck::signalFinished, this, [this, check, shown, fileName] {
        m_checkAction->setEnabled(true);
        // A progress dialog that closes says it was cancelled.
        if (shown) {
            // Closing the dialog emits canceled, so without this a finished check would be
            // cancelled and its report lost.
            shown->disconnect(check);
            shown->close();
        }
        // Deleted later and not at once, because this runs inside a signal the object is still
        // emitting.
        check->deleteLater();
        // There are three outcomes: a cancelled check gets a message only, one without a report
        // gets a warning with its error, and one with a report gets the result dialog.
        if (check->isCanceled()) {
            showMessage(tr("已取消检查 %1").arg(fileName));
        } else if (check->getReport().isEmpty()) {
            showReport(tr("未检查插件"), check->getError(), QString());
        } else {
            auto *dialog = new CCheckResultDialog(check->getReport(), this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
        }
    });
    progress->show();
}

void CMainWindow::showContextMenu(const QPoint &viewportPosition)
{
    // Its entries are commands, and it may change the selection first; ended, a wire drawn
    // takes its item off the canvas, which must not be the one the menu is for.
    m_gestures->endGesture();
    // For a scroll area such as this view, Qt gives the request's position in viewport
    // coordinates, so it maps to the scene without going through the view's frame.
    const QPointF position = m_view->mapToScene(viewportPosition);
    showMenuFor(m_scene->getShownItem(m_scene->findItemAt(position)), viewportPosition);
}

// Asked for from the keyboard: the menu of the selection, at the selected block or wire that
// the user sees, or the canvas's menu in its middle.
void CMainWindow::showSelectionMenu()
{
    m_gestures->endGesture();
    QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Moves blocks ahead of wires and otherwise keeps the order, so a block is the target whenever
    // one is selected. On an empty selection value(0) gives null, which leads to the canvas menu.
    std::stable_partition(selected.begin(), selected.end(), [](const QGraphicsItem *item) {
        return item->type() == CBlockItem::Type;
    });
    QGraphicsItem *target = selected.value(0);
    const QRect viewport = m_view->viewport()->rect();
    if (!target) {
        showMenuFor(nullptr, viewport.center());
        return;
    }
    // Scrolled before the position is worked out, since scrolling changes how the scene maps to
    // the viewport.
    m_view->ensureVisible(target, 0, 0);
    // A block larger than the viewport still sticks out after scrolling, so the menu goes to the
    // middle of the part on view. One that spans -100 to 300 across is cut to 0 to 300, and the
    // menu opens near 150.
    const QRect shown = m_view->mapFromScene(target->sceneBoundingRect()).boundingRect();
    showMenuFor(target, shown.intersected(viewport).center());
}

// A null target, or an item that is neither block nor wire, gets the canvas menu. Both callers
// have ended the gesture before this.
void CMainWindow::showMenuFor(QGraphicsItem *target, const QPoint &viewportPosition)
{
    const bool onBlock = target && target->type() == CBlockItem::Type;
    const bool onWire = target && target->type() == CWireItem::Type;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("contextMenu"));
    // The menu goes when it closes, but the actions put into it belong to the menu bar's menus and
    // outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (onBlock || onWire) {
        // What is clicked outside the selection becomes the selection, as on a left click.
        if (!target->isSelected()) {
            m_scene->clearSelection();
            target->setSelected(true);
        }
        // Cut, copy, duplicate and wiring work on block ids, so a wire is offered only the
        // removal.
        if (onBlock)
            menu->addActions(m_selectionActions);
        else
            menu->addAction(m_deleteAction);
    } else {
        // Taken when the menu opens and captured by value, so the paste lands where the menu was
        // asked for and not where the pointer is when the entry is chosen.
        const QPointF position = m_view->mapToScene(viewportPosition);
        QAction *paste = menu->addAction(tr("粘贴到此处(&P)"), this, [this, position] {
            showPasted(m_clipboard->pasteAt(m_view->snapToGrid(position)));
        });
        paste->setObjectName(QStringLiteral("pasteHere"));
        paste->setEnabled(m_clipboard->canPaste());
        menu->addAction(m_selectAllAction);
        menu->addSeparator();
        menu->addActions(m_viewActions);
    }
    menu->popup(m_view->viewport()->mapToGlobal(viewportPosition));
}

void CMainWindow::showPainted()
{
    show();
    // The platform maps a window when it will; only a window on screen can be painted.
    QElapsedTimer waited;
    waited.start();
    // windowHandle() is null until the native window exists, so it is tested first. Events have to
    // be processed in the loop, because the expose event arrives as one of them.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < exposeTimeout) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Keeps the loop from taking a whole processor core while there is nothing to process.
        QThread::msleep(5);
    }
    // Paints at once, where update() would only queue the painting for the event loop.
    repaint();
}

void CMainWindow::updateSelectionActions()
{
    // Counts selected wires too, as Delete works on them; the block commands are then enabled as
    // well and get an empty list of ids.
    const bool selected = !m_scene->selectedItems().isEmpty();
    for (QAction *action : m_selectionActions)
        action->setEnabled(selected);
}

void CMainWindow::selectAll()
{
    // Selects the blocks alone; a wire that is already selected stays selected.
    for (CBlockItem *item : m_scene->getBlockItems())
        item->setSelected(true);
}

void CMainWindow::newDiagram()
{
    // Reached through the New command, so a gesture has been ended by the time the unsaved changes
    // are looked at.
    if (!confirmDiscard())
        return;
    m_file->clear();
    m_view->resetView();
}

void CMainWindow::openRecent(const QString &fileName)
{
    // Nothing to ask about for a file that is gone.
    const CHostReason reason = CInputFile::check(fileName);
    if (!reason.isNone()) {
        // A file that cannot be read also leaves the recent list, and the changes in the open
        // diagram are not touched.
        m_recentFiles->removeFile(fileName);
        const QString error = tr("无法打开 %1：%2")
                                      .arg(QDir::toNativeSeparators(fileName),
                                           CErrorWords::describe(reason));
        showMessage(error);
        showReport(tr("无法打开"), error, QString());
        return;
    }
    // The recent files menu arrives by its own signal and not through addCommand(), so the gesture
    // is ended here, before confirmDiscard() asks whether anything is unsaved.
    m_gestures->endGesture();
    if (!confirmDiscard())
        return;
    QStringList problems;
    if (openDiagram(fileName, &problems))
        m_recentFiles->addFile(fileName);
    else
        m_recentFiles->removeFile(fileName);
}

void CMainWindow::fitDocks()
{
    // The window would take all it loses from the canvas and give all it gains to it; the
    // docks are narrowed with the window instead, and widened again up to the user's widths.
    // A dock held at its minimum leaves the others to give up what it cannot.
    int wanted = 0;
    for (int dockWidth : m_dockWidths)
        wanted += dockWidth;
    const int budget = qRound(docksShare * width());
    // Capped at 1, so the docks do not grow past the widths the user gave them. At the starting
    // widths a window of 700 has a budget of 420 for a wanted 560, a scale of 0.75, which makes
    // 150 and 270. The 1 in max() guards against dividing by zero.
    const qreal scale = std::min(qreal(1), qreal(budget) / std::max(wanted, 1));
    QList<int> widths;
    QList<int> minimums;
    int total = 0;
    for (int i = 0; i < m_docks.size(); ++i) {
        minimums.append(m_docks.at(i)->minimumSizeHint().width());
        widths.append(std::max(minimums.at(i), qRound(m_dockWidths.at(i) * scale)));
        total += widths.at(i);
    }
    // Takes from docks that still have room what the minimums added. If the palette in the example
    // cannot go below 180, the total is 450, which is 30 too many; the palette can give nothing,
    // so the panel drops to 240. With every dock at its minimum the total stays above the budget.
    for (int i = 0; i < widths.size() && total > budget; ++i) {
        const int cut = std::min(widths.at(i) - minimums.at(i), total - budget);
        widths[i] -= cut;
        total -= cut;
    }
    resizeDocks(m_docks, widths, Qt::Horizontal);
}

void CMainWindow::keepDockWidths()
{
    // The widths on screen become the ones wanted from now on, in a narrow window too, so they are
    // the most that fitDocks() gives when the window grows.
    for (int i = 0; i < m_docks.size(); ++i)
        m_dockWidths[i] = m_docks.at(i)->width();
}

// Makes the block in the diagram without an undo step, so a caller has to follow up with
// pushPlacement(). A negative id means failure, already shown in the status bar.
int CMainWindow::createBlock(const QString &blockType, const QPointF &position)
{
    QString error;
    const int id = m_diagram->createBlock(blockType, position, &error);
    if (id < 0)
        showMessage(error);
    return id;
}

CBlockItem *CMainWindow::pushPlacement(int id)
{
    // push() runs the command at once, so the block is in place when it is selected and looked up
    // below.
    getUndoStack()->push(
            new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, m_diagram, {id}));
    m_scene->selectBlocks({id});
    return m_scene->findBlockItem(id);
}

void CMainWindow::showSelectedBlock()
{
    m_panel->setBlocks(m_scene->getSelectedBlockIds());
    m_rawProperties->setBlocks(m_scene->getSelectedBlockIds());
    followLoggedBlock();
}

// Opening can bring in blocks that lie on one another. They are moved by a command, so Undo
// restores the layout of the file; an empty result means that nothing overlaps.
void CMainWindow::spreadOverlaps(const QString &fileName)
{
    const QHash<int, QPointF> newPositions = m_scene->getPositionsApart();
    if (newPositions.isEmpty())
        return;
    // Holds only the blocks that move, with the same ids as the new positions, so that undoing
    // leaves the others alone.
    QHash<int, QPointF> oldPositions;
    for (auto it = newPositions.cbegin(); it != newPositions.cend(); ++it)
        oldPositions.insert(it.key(), m_diagram->getPosition(it.key()));
    auto *command = new CMoveBlocksCommand(m_diagram, oldPositions, newPositions);
    // Set before the push, which is when the stack announces the text that the Undo entry shows.
    command->setText(tr("布局"));
    getUndoStack()->push(command);
    // The view was fitted to the layout in the file, and the blocks moved since can lie outside
    // it.
    m_view->fitDiagram();
    showMessage(tr("已打开 %1；%n 个功能块与其他功能块重叠，已移开（可撤销）", nullptr,
                   newPositions.size())
                        .arg(QDir::toNativeSeparators(fileName)));
}

void CMainWindow::showOpenProblems(const QString &fileName, const QStringList &problems)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (problems.isEmpty()) {
        showMessage(tr("已打开 %1").arg(shownName));
        return;
    }
    // The status bar gives only the number, as its message times out; the box lists the problems
    // one to a line.
    showMessage(tr("已打开 %1，有 %n 个问题", nullptr, problems.size()).arg(shownName));
    showReport(tr("打开时有问题"), tr("%1 中有部分内容无法打开：").arg(shownName),
               problems.join(QLatin1Char('\n')));
}

void CMainWindow::showReport(const QString &title, const QString &text, const QString &details)
{
    // Shown without a local event loop: the user reads it while working on.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("openReport"));
    box->setInformativeText(details);
    nameButtons(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CMainWindow::showMessage(const QString &message)
{
    statusBar()->showMessage(message, messageTimeout);
}

bool CMainWindow::isModified() const
{
    return m_file->isModified();
}

// True means the caller may go on and replace or close the diagram. An unmodified diagram is not
// asked about.
bool CMainWindow::confirmDiscard()
{
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("未保存的更改"), tr("图中有尚未保存的更改。"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmDiscard"));
    nameButtons(&box);
    const int answer = box.exec();
    // Choosing Save counts only if the save succeeds: an error, or backing out of the Save dialog,
    // keeps the changes and stops the caller. Closing the box with Escape answers Cancel.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

bool CMainWindow::confirmLosses()
{
    QMessageBox box(QMessageBox::Warning, tr("保存并丢弃"),
                    tr("文件中有功能块没有接受的内容，保存时将丢弃："),
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmLosses"));
    box.setInformativeText(m_file->getLosses().join(QLatin1Char('\n')));
    // Pressing Enter without reading must not drop content from the file, so Cancel is the
    // default.
    box.setDefaultButton(QMessageBox::Cancel);
    nameButtons(&box);
    return box.exec() == QMessageBox::Save;
}

void CMainWindow::openFromDialog()
{
    // Asked before the dialog, so that nobody picks a file only to turn back over unsaved changes.
    if (!confirmDiscard())
        return;
    // Starts in the folder of the current diagram. A cancelled dialog gives an empty name, and
    // nothing is opened.
    const QString fileName = QFileDialog::getOpenFileName(
            this, tr("打开图"), QFileInfo(m_file->getFileName()).path(), diagramFilter());
    QStringList problems;
    if (!fileName.isEmpty() && openDiagram(fileName, &problems))
        m_recentFiles->addFile(fileName);
}

// Files the user opens and saves through the menus are the recent ones; those named on the
// command line or by a caller are not.
bool CMainWindow::save()
{
    const QString fileName = m_file->getFileName();
    // A diagram without a file yet goes through saveAs(), which adds the chosen file to the recent
    // ones itself.
    if (fileName.isEmpty())
        return saveAs();
    const bool saved = saveDiagram(fileName);
    if (saved)
        m_recentFiles->addFile(fileName);
    return saved;
}

bool CMainWindow::saveAs()
{
    // Any name gets the suffix that the Open dialog shows, "plant.v2" too, so the editor and
    // not the dialog asks whether to replace the file of the name it saves to.
    QFileDialog dialog(this, tr("保存图"), m_file->getFileName(), diagramFilter());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString fileName = dialog.selectedFiles().first();
    // "plant" becomes "plant.json" and "plant.v2" becomes "plant.v2.json", while "Plant.JSON"
    // stays as it is. This comes before confirmReplace(), so the question is about the name really
    // written.
    if (!fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        fileName += QLatin1String(".json");
    const bool saved = confirmReplace(fileName, tr("另存为")) && saveDiagram(fileName);
    // Read back from the document and not taken from fileName: if the file had been changed on
    // disk, confirmOverwrite() may have led through a second saveAs() to another name.
    if (saved)
        m_recentFiles->addFile(m_file->getFileName());
    return saved;
}

void CMainWindow::exportDiagram()
{
    m_gestures->endGesture();
    const QString diagramName = m_file->getFileName();
    const QFileInfo diagramFile(diagramName);
    // "plant.v2.json" suggests "plant.v2.png" in the same folder, since completeBaseName() drops
    // only the last suffix. A diagram without a file suggests nothing.
    const QString suggested = diagramName.isEmpty()
            ? QString()
            : diagramFile.absoluteDir().filePath(diagramFile.completeBaseName()
                                                  + QLatin1String(".png"));
    // Read once, before the dialog, which is told whether there is a selection to offer; the same
    // ids are used for the export afterwards.
    const QVector<int> selected = m_scene->getSelectedBlockIds();
    CExportDialog dialog(suggested, !selected.isEmpty(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString fileName = dialog.getFileName();
    if (!confirmReplace(fileName, tr("导出")))
        return;
    QString error;
    // The empty list is passed when the export is not limited to the selection.
    if (!CDiagramExporter::exportScene(m_scene, dialog.isSelectionOnly() ? selected : QVector<int>(),
                                       dialog.getScale(), fileName, &error)) {
        showMessage(error);
        showReport(tr("未导出"), error, QString());
        return;
    }
    showMessage(tr("已导出 %1").arg(QDir::toNativeSeparators(fileName)));
}

// Only makes an offer: a reload rebuilds the blocks and empties the undo history, so it waits for
// the user's command. The label stays until reloadPlugins() hides it.
void CMainWindow::offerPluginReload(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    m_reloadOffer->setText(tr("插件已改变：%1；按 F5 重新加载").arg(names.join(tr("、"))));
    m_reloadOffer->show();
}

void CMainWindow::reloadPlugins()
{
    m_gestures->endGesture();
    m_reloadOffer->hide();
    // Blocks come back in the diagram's order under new ids.
    const QVector<int> before = m_diagram->getBlockIds();
    // Remembers places in the block order, since the ids do not survive. With ids 4, 7, 9 before
    // and 7 selected, the place is 1; if the blocks come back as 12, 13, 14, the selection becomes
    // 13. This relies on the rebuild keeping both order and number of the blocks.
    QVector<int> selected;
    for (int id : m_scene->getSelectedBlockIds())
        selected.append(before.indexOf(id));
    // The scene point in the middle of the view, restored at the end so that the user keeps
    // looking at the same spot.
    const QPointF center = m_view->mapToScene(m_view->viewport()->rect().center());
    // Read before the rebuild and put back with its new problems added, so that what was found on
    // opening the file stays listed.
    QStringList fileProblems = m_problems->getFileProblems();
    QVector<CHostReason> reloadErrors;
    QStringList problems;
    QString error;
    // The catalogue is reloaded inside the callback, so rebuild() decides when the plug-ins may be
    // exchanged. Within it the order counts: palette and cache are emptied, then the plug-ins
    // change, and the palette is filled from the new ones.
    const bool rebuilt = m_file->rebuild(
            [this, &reloadErrors] {
                // The palette's icons may be drawn by the plug-in's code or resources.
                m_palette->clear();
                m_scene->clearCache();
                m_catalog.reload(&reloadErrors);
                fillPalette();
            },
            &problems, &error);
    if (!rebuilt) {
        showMessage(error);
        showReport(tr("未重新加载插件"), error, QString());
        return;
    }
    // A block still without its plug-in is listed once, however often it is reloaded.
    for (const QString &problem : problems) {
        if (!fileProblems.contains(problem))
            fileProblems.append(problem);
    }
    m_problems->setFileProblems(m_file->getFileName(), fileProblems);
    const QVector<int> after = m_diagram->getBlockIds();
    QVector<int> ids;
    for (int place : selected)
        ids.append(after.value(place, -1));
    m_scene->selectBlocks(ids);
    m_view->centerOn(center);
    showMessage(tr("已重新加载插件；撤销历史已清空：其中的步骤属于重新加载前的功能块"));
    QStringList errors;
    // Errors from the catalogue come out through the callback and problems of single blocks
    // through the rebuild; one box shows both, the catalogue's first.
    for (const CHostReason &reloadError : reloadErrors)
        errors.append(CErrorWords::describe(reloadError));
    if (!errors.isEmpty() || !problems.isEmpty())
        showReport(tr("重新加载插件时有问题"), tr("有的插件或功能块未能照原样重新加载："),
                   (errors + problems).join(QLatin1Char('\n')));
}

bool CMainWindow::confirmReplace(const QString &fileName, const QString &title)
{
    // With no file of that name there is nothing to replace, and the caller goes on without a
    // question.
    if (!QFileInfo::exists(fileName))
        return true;
    QMessageBox box(QMessageBox::Warning, title,
                    tr("%1 已存在。要替换它吗？").arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmReplace"));
    QPushButton *replace = box.addButton(tr("替换(&R)"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    nameButtons(&box);
    box.exec();
    // A button with its own text has no standard code to compare, so the clicked button itself is
    // checked. Escape ends on Cancel and so counts as no.
    return box.clickedButton() == replace;
}

// Returns true only for overwriting. Saving elsewhere runs here in full and leaves its outcome in
// saved, which is also set to false for the other answers, so the caller can tell the three apart.
bool CMainWindow::confirmOverwrite(const QString &reason, bool *saved)
{
    // The box runs an event loop in which the file watch can report the same change. The flag
    // makes offerFileReload() stay silent meanwhile, and its former value comes back however this
    // function is left.
    const QScopedValueRollback<bool> asking(m_askingAboutChange, true);
    QMessageBox box(QMessageBox::Warning, tr("文件已被改动"), reason, QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmOverwrite"));
    box.setInformativeText(tr("保存会用本窗口中的图替换其他程序写入的内容。"));
    QPushButton *overwrite = box.addButton(tr("覆盖(&O)"), QMessageBox::DestructiveRole);
    QPushButton *elsewhere = box.addButton(tr("另存为(&A)..."), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    nameButtons(&box);
    box.exec();
    *saved = box.clickedButton() == elsewhere && saveAs();
    return box.clickedButton() == overwrite;
}

void CMainWindow::offerFileReload(const QString &fileName)
{
    // The user is already answering a question about a changed file, so a second box is not put on
    // top.
    if (m_askingAboutChange)
        return;
    // Holds until this function returns, so it also covers the opening below, which lets events
    // through while it reports progress.
    const QScopedValueRollback<bool> asking(m_askingAboutChange, true);
    QMessageBox box(QMessageBox::Question, tr("文件已被改动"),
                    tr("其他程序改动了 %1。要重新载入它吗？").arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("offerReload"));
    if (isModified())
        box.setInformativeText(tr("重新载入将丢弃本窗口中未保存的修改。"));
    QPushButton *reload = box.addButton(tr("重新载入(&R)"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    nameButtons(&box);
    box.exec();
    // Needed because openDiagram() writes into it; the problems are shown there, so the list is
    // dropped here.
    QStringList problems;
    if (box.clickedButton() == reload)
        openDiagram(fileName, &problems);
}

void CMainWindow::updateTitle()
{
    const QString fileName = m_file->getFileName();
    const QString name = fileName.isEmpty() ? tr("未命名") : QFileInfo(fileName).fileName();
    // Qt shows "[*]" as a modified marker while setWindowModified() is true and hides it
    // otherwise, so the title of a changed "plant.json" begins "plant.json*" on platforms that
    // mark it with an asterisk.
    setWindowTitle(QStringLiteral("%1[*] - fbd-editor").arg(name));
    setWindowModified(isModified());
}
