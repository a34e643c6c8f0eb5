/*
 * Ties the canvas, palette, property panel and diagram file together around one undo stack.
 * Placing, moving, wiring and deleting push commands, and the stack's signals then flush the block
 * watchers, clear stale messages and refresh the title. Opening a file goes round the stack: it
 * reads into local lists and replaces the diagram only when the read succeeded. Whether there is
 * something to save follows from the stack's clean state together with m_losses, so a save resets
 * both.
 */
#include "cmainwindow.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "cblockwatcher.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cmoveblockscommand.h"
#include "cplaceblockscommand.h"
#include "cportstyle.h"
#include "cpropertypanel.h"
#include "cwiremodel.h"
#include "cwirescommand.h"
#include "cwiretool.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QVBoxLayout>

namespace {

// In milliseconds, as QStatusBar::showMessage() takes it.
const int messageTimeout = 8000;
// The docks' widths when there is room, and the share of a narrow window that they keep.
const qreal docksShare = 0.6;
// Only starting values: keepDockWidths() replaces them once the user has dragged a separator.
const int paletteWidth = 200;
const int panelWidth = 360;

QString diagramFilter()
{
    return CMainWindow::tr("Diagrams (*.json);;All files (*)");
}

// Some platforms bind no keys to a standard action (Save As and Quit on Windows); the
// editor offers the usual ones everywhere. A key bound twice to one action would be ambiguous
// and do nothing.
QList<QKeySequence> keysFor(QKeySequence::StandardKey key, const QList<QKeySequence> &usual)
{
    // The platform's own keys stay in front, because a menu shows the first shortcut of an action.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &sequence : usual) {
        if (!keys.contains(sequence))
            keys.append(sequence);
    }
    return keys;
}

// Rich text with a line for each known port type: a dot in the type's colour, then its
// description, escaped because the label reads the text as HTML.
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

// Members are initialised in the order of the header, which puts the scene before the view and the
// undo stack before the panel that take them. The view, palette, panel and zoom label start
// without a parent and get one when they are put into the window.
CMainWindow::CMainWindow(const CPluginCatalog &catalog, QWidget *parent)
    : QMainWindow(parent)
    , m_catalog(catalog)
    , m_undoStack(new QUndoStack(this))
    , m_scene(new CDiagramScene(this))
    , m_view(new CDiagramView(m_scene))
    , m_palette(new CBlockPalette)
    , m_panel(new CPropertyPanel(m_undoStack))
    , m_zoomLabel(new QLabel)
    , m_dockWidths({paletteWidth, panelWidth})
    , m_movingSeparator(false)
{
    setCentralWidget(m_view);
    // The palette's dock must be added before the panel's: fitDocks() and keepDockWidths() match
    // m_docks to m_dockWidths by index, and the widths start as palette, then panel.
    createPalette();
    createPropertyPanel();
    createActions();
    statusBar()->addPermanentWidget(m_zoomLabel);

    connect(m_scene, &QGraphicsScene::selectionChanged, this, &CMainWindow::showSelectedBlock);
    connect(m_scene, &CDiagramScene::signalBlockDropped, this, &CMainWindow::placeBlock);
    connect(m_scene, &CDiagramScene::signalBlocksMoved, this,
            [this](const QHash<CBlockItem *, QPointF> &oldPositions) {
                m_undoStack->push(new CMoveBlocksCommand(oldPositions));
            });
    connect(m_view, &CDiagramView::signalBlocksNudged, this,
            [this](const QHash<CBlockItem *, QPointF> &oldPositions, bool continued) {
                m_undoStack->push(new CMoveBlocksCommand(oldPositions,
                                                         continued
                                                                 ? CMoveBlocksCommand::KindHeldNudge
                                                                 : CMoveBlocksCommand::KindNudge));
            });
    connect(m_view, &CDiagramView::signalZoomChanged, this, [this](qreal zoom) {
        // The zoom is a factor: 1.25 shows as "125%".
        m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
    });
    connect(m_palette, &CBlockPalette::signalBlockRequested, this, &CMainWindow::placeBlockInView);
    auto *wireTool = new CWireTool(m_scene, this);
    connect(wireTool, &CWireTool::signalWireRequested, this, [this](const CWire &wire) {
        // The tool only asks for the wire; push() calls the command's redo(), and that adds it.
        m_undoStack->push(
                new CWiresCommand(CWiresCommand::ActionAdd, m_scene->getWireModel(), {wire}));
    });
    connect(wireTool, &CWireTool::signalWireRefused, this, &CMainWindow::showMessage);
    // Emitted only when the clean state flips, so code that changes m_fileName or m_losses calls
    // updateTitle() itself.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CMainWindow::updateTitle);
    // An undo or redo is over once the stack moves: the blocks it edited show it at once.
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] {
        for (CBlockItem *item : m_scene->getBlockItems())
            item->getWatcher()->flush();
    });
    // What a message said, "Saved" for one, is stale once the diagram changes.
    connect(m_undoStack, &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);
    m_zoomLabel->setText(QStringLiteral("100%"));
    updateTitle();
}

// Qt deletes the children only once this class's part is gone, and the undo stack and the
// scene still signal as they clear themselves then.
CMainWindow::~CMainWindow()
{
    // Cuts every connection from the stack to this window, the lambdas included, since they were
    // connected with this window as their context.
    m_undoStack->disconnect(this);
    m_scene->disconnect(this);
}

// Returns null when the block cannot be made; createItem() has then shown the reason in the status
// bar.
CBlockItem *CMainWindow::placeBlock(const QString &blockType, const QPointF &position)
{
    CBlockItem *item = createItem(blockType);
    if (item) {
        // Set before the push, so the position is part of the placement and undo has no separate
        // move to take back.
        item->setPos(position);
        pushPlacement(item);
    }
    return item;
}

CBlockItem *CMainWindow::placeBlockInView(const QString &blockType)
{
    CBlockItem *item = createItem(blockType);
    if (item) {
        const QRectF area = m_view->getVisibleRect();
        item->setPos(m_scene->getFreePosition(area, item->boundingRect().size()));
        pushPlacement(item);
        // Scrolls only if the block is not wholly in view, and with margins of 0 no further than
        // needed.
        m_view->ensureVisible(item, 0, 0);
    }
    return item;
}

// Removes the selected blocks and the selected wires as one undo step.
void CMainWindow::removeSelectedBlocks()
{
    const QList<CBlockItem *> items = m_scene->getSelectedBlockItems();
    // The wires of the blocks go with the blocks.
    QVector<CWire> wires;
    for (const CWire &wire : m_scene->getWireModel()->getSelectedWires()) {
        // A wire with an end on a selected block is left to the removal of that block, or it would
        // be removed twice. With block A selected and the wires A-B and C-D too, only C-D is
        // collected here.
        if (!items.contains(wire.getFrom().block) && !items.contains(wire.getTo().block))
            wires.append(wire);
    }
    // An empty command would still add a step to the undo history.
    if (items.isEmpty() && wires.isEmpty())
        return;
    // The parent redoes its children in the order they were made and undoes them in reverse, so
    // the wires go before the blocks and come back after them.
    auto *command = new QUndoCommand;
    if (!wires.isEmpty())
        new CWiresCommand(CWiresCommand::ActionRemove, m_scene->getWireModel(), wires, command);
    if (!items.isEmpty())
        new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionRemove, m_scene, items, command);
    // The step takes the name of its last child: that of the blocks if there are some, otherwise
    // that of the wires. The return above ensures there is at least one child.
    command->setText(command->child(command->childCount() - 1)->text());
    m_undoStack->push(command);
}

bool CMainWindow::saveDiagram(const QString &fileName)
{
    // Asked before anything is written. A refusal returns false, which also stops a close or open
    // that was waiting for the save.
    if (!m_losses.isEmpty() && !confirmLosses())
        return false;
    QString error;
    // After a failure the file name, the losses and the clean state stay as they were, so the
    // diagram still counts as modified.
    if (!CDiagramFile::save(fileName, m_scene->getBlockItems(), m_scene->getWireModel()->getWires(),
                            &error)) {
        showMessage(error);
        showReport(tr("Not saved"), error, QString());
        return false;
    }
    m_fileName = fileName;
    // Cleared before setClean(), whose cleanChanged signal runs updateTitle() and so reads
    // m_losses through isModified().
    m_losses.clear();
    m_undoStack->setClean();
    // Needed although setClean() can signal: a stack that was clean already stays silent, as when
    // an unchanged diagram is saved under a new name.
    updateTitle();
    showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

// Does not ask about unsaved changes; openFromDialog() does that before it calls this. The
// problems pointer must not be null.
bool CMainWindow::openDiagram(const QString &fileName, QStringList *problems)
{
    QList<CBlockItem *> items;
    QVector<CWire> wires;
    QStringList losses;
    QString error;
    // Everything is read into local lists first, so a file that cannot be opened leaves the
    // present diagram untouched.
    if (!CDiagramFile::open(fileName, CDiagramFile::getFactory(m_catalog), &items, &wires, problems,
                            &losses, &error)) {
        problems->append(error);
        showMessage(error);
        showReport(tr("Cannot open"), error, QString());
        return false;
    }
    clearDiagram();
    // The items go straight into the scene without commands, so opening cannot be undone and the
    // stack stays clean. The blocks come before the wires that refer to them.
    for (CBlockItem *item : items) {
        adoptItem(item);
        m_scene->addItem(item);
    }
    m_scene->getWireModel()->addWires(wires);
    m_fileName = fileName;
    m_losses = losses;
    // Clearing a stack that was clean emits no cleanChanged, and the new name and losses both show
    // in the title.
    updateTitle();
    showOpenProblems(fileName, *problems);
    return true;
}

// Notices when the user has dragged a separator, so that only widths chosen by hand are remembered
// and not those set by fitDocks().
bool CMainWindow::event(QEvent *event)
{
    // The separators between the docks and the canvas are the window's own, between its
    // children.
    if (event->type() == QEvent::MouseButtonPress)
        m_movingSeparator = !childAt(static_cast<QMouseEvent *>(event)->pos());
    // The base class does the resizing, so the widths are read only after it has handled the
    // release.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::MouseButtonRelease && m_movingSeparator) {
        m_movingSeparator = false;
        keepDockWidths();
    }
    return handled;
}

// Ignoring the event keeps the window open, also when the user chose to save and that save failed
// or was cancelled.
void CMainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

// The base class handles the new size first; the docks are then fitted within it.
void CMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitDocks();
}

void CMainWindow::createPalette()
{
    for (CBlockPlugin *plugin : m_catalog.getPlugins()) {
        // A plug-in without a root block is passed over.
        if (CBlock *root = plugin->getRoot())
            m_palette->addBlockType(root);
    }
    // Shown without the usual timeout, so it stays until another message replaces it or a change
    // of the undo stack clears it.
    if (m_palette->count() == 0)
        statusBar()->showMessage(tr("No block plug-ins were found"));
    auto *legend = new QLabel(legendText());
    legend->setToolTip(tr("Port colours by data type"));
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->addWidget(m_palette);
    layout->addWidget(legend);
    addDock(tr("Blocks"), QStringLiteral("palette"), contents, Qt::LeftDockWidgetArea);
}

void CMainWindow::createPropertyPanel()
{
    auto *scrollArea = new QScrollArea;
    // Lets the panel follow the width of the dock instead of keeping a size of its own.
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(m_panel);
    addDock(tr("Properties"), QStringLiteral("properties"), scrollArea, Qt::RightDockWidgetArea);
}

// The order of the calls fixes each dock's index in m_docks, which must match its entry in
// m_dockWidths.
QDockWidget *CMainWindow::addDock(const QString &title, const QString &name, QWidget *contents,
                                  Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(name);
    // DockWidgetClosable is left out, so the title bar offers no close button.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(contents);
    addDockWidget(area, dock);
    m_docks.append(dock);
    return dock;
}

void CMainWindow::createActions()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), this, &CMainWindow::openFromDialog, QKeySequence::Open);
    file->addAction(tr("&Save"), this, &CMainWindow::save, QKeySequence::Save);
    QAction *saveAs = file->addAction(tr("Save &As..."), this, &CMainWindow::saveAs);
    saveAs->setObjectName(QStringLiteral("saveAs"));
    saveAs->setShortcuts(
            keysFor(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S)}));
    file->addSeparator();
    // Quitting goes through close(), so closeEvent() still asks about unsaved changes.
    QAction *quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcuts(keysFor(QKeySequence::Quit, {QKeySequence(Qt::CTRL + Qt::Key_Q)}));

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // The stack enables and disables this action itself and adds the text of the next command to
    // the prefix: "Undo Move" after a drag.
    QAction *undo = m_undoStack->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_undoStack->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    // Ctrl+Y and Ctrl+Shift+Z both, whatever the platform's own choice.
    redo->setShortcuts(keysFor(
            QKeySequence::Redo,
            {QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)}));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction *remove = edit->addAction(tr("&Delete"), this, &CMainWindow::removeSelectedBlocks);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setShortcut(QKeySequence::Delete);
    // Only on the canvas: in an editor of the panel the key deletes text.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context looks at the widgets that hold the action, so the canvas must hold it
    // besides the menu, or the key would do nothing there.
    m_view->addAction(remove);
    createViewActions();
}

void CMainWindow::createViewActions()
{
    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *zoomIn = view->addAction(tr("Zoom &In"), m_view, &CDiagramView::zoomIn);
    zoomIn->setObjectName(QStringLiteral("zoomIn"));
    // Ctrl+= is where Ctrl++ is without Shift on most keyboards.
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL + Qt::Key_Equal)});
    QAction *zoomOut = view->addAction(tr("Zoom &Out"), m_view, &CDiagramView::zoomOut,
                                       QKeySequence::ZoomOut);
    zoomOut->setObjectName(QStringLiteral("zoomOut"));
    QAction *fit = view->addAction(tr("&Fit Diagram"), m_view, &CDiagramView::fitDiagram,
                                   QKeySequence(Qt::CTRL + Qt::Key_0));
    fit->setObjectName(QStringLiteral("fit"));
    view->addSeparator();
    QAction *grid = view->addAction(tr("Snap to &Grid"), m_view, &CDiagramView::setGridShown,
                                    QKeySequence(Qt::CTRL + Qt::Key_Apostrophe));
    grid->setObjectName(QStringLiteral("grid"));
    // Being checkable, the action passes its new state along with triggered() to the slot.
    grid->setCheckable(true);
}

void CMainWindow::fitDocks()
{
    // The window would take all it loses from the canvas and give all it gains to it; the
    // docks are narrowed with the window instead, and widened again up to the user's widths.
    int wanted = 0;
    for (int dockWidth : m_dockWidths)
        wanted += dockWidth;
    // The scale never exceeds 1, so the docks do not grow past the wanted widths. With 200 + 360 =
    // 560 wanted, a window 1000 wide gives 600 / 560, cut to 1; one 700 wide gives 420 / 560 =
    // 0.75, so 150 and 270. The inner max keeps a sum of 0 from being a divisor.
    const qreal scale = std::min(qreal(1), docksShare * width() / std::max(wanted, 1));
    QList<int> widths;
    for (int i = 0; i < m_docks.size(); ++i) {
        // The minimum wins over the scaled width, so in a very narrow window the docks can take
        // more than their share.
        const int minimum = m_docks.at(i)->minimumSizeHint().width();
        widths.append(std::max(minimum, qRound(m_dockWidths.at(i) * scale)));
    }
    // m_dockWidths is left unscaled, which is what lets the docks grow back when the window does.
    resizeDocks(m_docks, widths, Qt::Horizontal);
}

// Called only at the end of a separator drag; after a plain resize it would store the scaled
// widths as the user's own.
void CMainWindow::keepDockWidths()
{
    for (int i = 0; i < m_docks.size(); ++i)
        m_dockWidths[i] = m_docks.at(i)->width();
}

// Makes an item that is in no scene yet; the caller has to hand it on, as pushPlacement() does
// with its command. Returns null after showing the error if the factory gives no block.
CBlockItem *CMainWindow::createItem(const QString &blockType)
{
    QString error;
    CBlock *block = CDiagramFile::getFactory(m_catalog)(blockType, &error);
    if (!block) {
        showMessage(error);
        return nullptr;
    }
    auto *item = new CBlockItem(block);
    adoptItem(item);
    return item;
}

void CMainWindow::pushPlacement(CBlockItem *item)
{
    // The push puts the item into the scene, which has to come before selecting it: the scene
    // signals no selection change for an item outside it.
    m_undoStack->push(new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, m_scene, {item}));
    // Leaves the new block as the only one selected, so the panel shows its properties.
    m_scene->clearSelection();
    item->setSelected(true);
}

// Needed for each new item, placed or read from a file, or the errors of its block would not reach
// the status bar.
void CMainWindow::adoptItem(CBlockItem *item)
{
    CBlock *block = item->getBlock();
    // The title is read when the error arrives, so it is the current one. The lambda keeps a bare
    // pointer, so the item must live as long as its block can signal.
    connect(block, &CBlock::signalErrorDisplay, this, [this, item](const QString &message) {
        showMessage(QStringLiteral("%1: %2").arg(item->getTitle(), message));
    });
}

void CMainWindow::clearDiagram()
{
    // Commands own the blocks that are off the canvas; the canvas owns the rest.
    m_undoStack->clear();
    // The wires refer to the blocks, so they go before the blocks are deleted.
    m_scene->getWireModel()->clear();
    // Deleting a graphics item also takes it out of its scene.
    for (CBlockItem *item : m_scene->getBlockItems())
        delete item;
}

// Runs on every change of the selection; with no block selected the panel gets an empty list.
void CMainWindow::showSelectedBlock()
{
    QList<CBlockWatcher *> watchers;
    for (CBlockItem *item : m_scene->getSelectedBlockItems())
        watchers.append(item->getWatcher());
    m_panel->setBlocks(watchers);
}

void CMainWindow::showOpenProblems(const QString &fileName, const QStringList &problems)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (problems.isEmpty()) {
        showMessage(tr("Opened %1").arg(shownName));
        return;
    }
    // tr() fills in %n and picks the plural form from the count; arg() then fills in the name.
    showMessage(tr("Opened %1 with %n problem(s)", nullptr, problems.size()).arg(shownName));
    showReport(tr("Opened with problems"), tr("Some of %1 could not be opened:").arg(shownName),
               problems.join(QLatin1Char('\n')));
}

void CMainWindow::showReport(const QString &title, const QString &text, const QString &details)
{
    // Shown without a local event loop: the user reads it while working on.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("openReport"));
    box->setInformativeText(details);
    // No pointer to the box is kept, so it deletes itself when closed; as a child of the window it
    // goes with the window at the latest.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CMainWindow::showMessage(const QString &message)
{
    statusBar()->showMessage(message, messageTimeout);
}

// The losses count too: a file just opened has a clean stack, yet saving it would change what it
// holds.
bool CMainWindow::isModified() const
{
    return !m_undoStack->isClean() || !m_losses.isEmpty();
}

// Returns true when the present diagram may be given up. Choosing Save counts only if the save
// succeeds, so a failed or cancelled one keeps the diagram.
bool CMainWindow::confirmDiscard()
{
    if (!isModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Unsaved changes"), tr("The diagram has changes that are not saved."),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

bool CMainWindow::confirmLosses()
{
    QMessageBox box(QMessageBox::Warning, tr("Save and drop"),
                    tr("The file held things that the blocks did not take. Saving drops them:"),
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmLosses"));
    box.setInformativeText(m_losses.join(QLatin1Char('\n')));
    // Pressing Enter without reading must not drop anything.
    box.setDefaultButton(QMessageBox::Cancel);
    // Unlike showReport(), this waits, because the answer decides whether the file is written.
    return box.exec() == QMessageBox::Save;
}

void CMainWindow::openFromDialog()
{
    if (!confirmDiscard())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
            this, tr("Open diagram"), QFileInfo(m_fileName).path(), diagramFilter());
    // The list is not used afterwards, as openDiagram() shows the problems itself. A cancelled
    // dialog gives an empty name and changes nothing.
    QStringList problems;
    if (!fileName.isEmpty())
        openDiagram(fileName, &problems);
}

// True only if the file was written; a diagram without a name goes through the dialog first.
bool CMainWindow::save()
{
    return m_fileName.isEmpty() ? saveAs() : saveDiagram(m_fileName);
}

bool CMainWindow::saveAs()
{
    // The dialog adds the suffix before it asks whether to replace a file of that name.
    QFileDialog dialog(this, tr("Save diagram"), m_fileName, diagramFilter());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    // m_fileName changes only in saveDiagram() once the write succeeded, so a cancelled dialog or
    // a failed save keeps the old name.
    return dialog.exec() == QDialog::Accepted && saveDiagram(dialog.selectedFiles().value(0));
}

void CMainWindow::updateTitle()
{
    const QString name = m_fileName.isEmpty() ? tr("untitled") : QFileInfo(m_fileName).fileName();
    // Qt puts its modified mark in place of [*] and hides it otherwise; the title must hold it
    // before setWindowModified() is called.
    setWindowTitle(QStringLiteral("%1[*] - fbd-editor").arg(name));
    setWindowModified(isModified());
}
