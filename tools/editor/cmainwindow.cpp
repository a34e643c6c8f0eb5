#include "cmainwindow.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "cblockwatcher.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cmoveblockscommand.h"
#include "cplaceblockscommand.h"
#include "cportstyle.h"
#include "cpropertypanel.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QVBoxLayout>

namespace {

QString diagramFilter()
{
    return CMainWindow::tr("Diagrams (*.json);;All files (*)");
}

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

CMainWindow::CMainWindow(const CPluginCatalog &catalog, QWidget *parent)
    : QMainWindow(parent)
    , m_catalog(catalog)
    , m_undoStack(new QUndoStack(this))
    , m_scene(new CDiagramScene(this))
    , m_view(new QGraphicsView(m_scene))
    , m_palette(new CBlockPalette)
    , m_panel(new CPropertyPanel(m_undoStack))
{
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A view keeps the point it was last centred on, at first the canvas's middle; new
    // blocks are placed from the top left.
    m_view->centerOn(0, 0);
    setCentralWidget(m_view);
    createPalette();
    createPropertyPanel();
    createActions();
    statusBar();

    connect(m_scene, &QGraphicsScene::selectionChanged, this, &CMainWindow::showSelectedBlock);
    connect(m_scene, &CDiagramScene::signalBlockDropped, this, &CMainWindow::placeBlock);
    connect(m_scene, &CDiagramScene::signalBlocksMoved, this,
            [this](const QHash<CBlockItem *, QPointF> &oldPositions) {
                m_undoStack->push(new CMoveBlocksCommand(oldPositions));
            });
    connect(m_palette, &CBlockPalette::signalBlockRequested, this,
            [this](const QString &blockType) {
                placeBlock(blockType, m_scene->getFreePosition());
            });
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CMainWindow::updateTitle);
    // An undo or redo is over once the stack moves: the blocks it edited show it at once.
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] {
        for (CBlockItem *item : m_scene->getBlockItems())
            item->getWatcher()->flush();
    });
    updateTitle();
}

// Qt deletes the children only once this class's part is gone, and the undo stack and the
// scene still signal as they clear themselves then.
CMainWindow::~CMainWindow()
{
    m_undoStack->disconnect(this);
    m_scene->disconnect(this);
}

CBlockItem *CMainWindow::placeBlock(const QString &blockType, const QPointF &position)
{
    QString error;
    CBlock *block = CDiagramFile::getFactory(m_catalog)(blockType, &error);
    if (!block) {
        showError(error);
        return nullptr;
    }
    auto *item = new CBlockItem(block);
    item->setPos(position);
    adoptItem(item);
    m_undoStack->push(new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, m_scene, {item}));
    m_scene->clearSelection();
    item->setSelected(true);
    return item;
}

void CMainWindow::removeSelectedBlocks()
{
    const QList<CBlockItem *> items = m_scene->getSelectedBlockItems();
    if (!items.isEmpty())
        m_undoStack->push(
                new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionRemove, m_scene, items));
}

bool CMainWindow::saveDiagram(const QString &fileName)
{
    if (!m_losses.isEmpty() && !confirmLosses())
        return false;
    QString error;
    if (!CDiagramFile::save(fileName, m_scene->getBlockItems(), &error)) {
        showError(error);
        showReport(tr("Not saved"), error, QString());
        return false;
    }
    m_fileName = fileName;
    m_losses.clear();
    m_undoStack->setClean();
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

bool CMainWindow::openDiagram(const QString &fileName, QStringList *problems)
{
    QList<CBlockItem *> items;
    QStringList losses;
    QString error;
    if (!CDiagramFile::open(fileName, CDiagramFile::getFactory(m_catalog), &items, problems,
                            &losses, &error)) {
        problems->append(error);
        showError(error);
        showReport(tr("Cannot open"), error, QString());
        return false;
    }
    clearDiagram();
    for (CBlockItem *item : items) {
        adoptItem(item);
        m_scene->addItem(item);
    }
    m_fileName = fileName;
    m_losses = losses;
    updateTitle();
    showOpenProblems(fileName, *problems);
    return true;
}

void CMainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

void CMainWindow::createPalette()
{
    for (CBlockPlugin *plugin : m_catalog.getPlugins()) {
        if (CBlock *root = plugin->getRoot())
            m_palette->addBlockType(root->getBlockType(), CBlockItem::getBlockTitle(root),
                                    root->getBlockIcon());
    }
    if (m_palette->count() == 0)
        statusBar()->showMessage(tr("No block plug-ins were found"));
    auto *legend = new QLabel(legendText());
    legend->setToolTip(tr("Port colours by data type"));
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->addWidget(m_palette);
    layout->addWidget(legend);
    auto *dock = new QDockWidget(tr("Blocks"), this);
    dock->setObjectName(QStringLiteral("palette"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(contents);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    resizeDocks({dock}, {200}, Qt::Horizontal);
}

void CMainWindow::createPropertyPanel()
{
    auto *scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(m_panel);
    auto *dock = new QDockWidget(tr("Properties"), this);
    dock->setObjectName(QStringLiteral("properties"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(scrollArea);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    resizeDocks({dock}, {360}, Qt::Horizontal);
}

void CMainWindow::createActions()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), this, &CMainWindow::openFromDialog, QKeySequence::Open);
    file->addAction(tr("&Save"), this, &CMainWindow::save, QKeySequence::Save);
    file->addAction(tr("Save &As..."), this, &CMainWindow::saveAs, QKeySequence::SaveAs);
    file->addSeparator();
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QAction *undo = m_undoStack->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_undoStack->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction *remove = edit->addAction(tr("&Delete"), this, &CMainWindow::removeSelectedBlocks);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setShortcut(QKeySequence::Delete);
    // Only on the canvas: in an editor of the panel the key deletes text.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(remove);
}

void CMainWindow::adoptItem(CBlockItem *item)
{
    CBlock *block = item->getBlock();
    connect(block, &CBlock::signalErrorDisplay, this, [this, item](const QString &message) {
        statusBar()->showMessage(QStringLiteral("%1: %2").arg(item->getTitle(), message));
    });
}

void CMainWindow::clearDiagram()
{
    // Commands own the blocks that are off the canvas; the canvas owns the rest.
    m_undoStack->clear();
    for (CBlockItem *item : m_scene->getBlockItems())
        delete item;
}

void CMainWindow::showSelectedBlock()
{
    const QList<CBlockItem *> items = m_scene->getSelectedBlockItems();
    m_panel->setBlock(items.size() == 1 ? items.first()->getWatcher() : nullptr);
}

void CMainWindow::showOpenProblems(const QString &fileName, const QStringList &problems)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (problems.isEmpty()) {
        statusBar()->showMessage(tr("Opened %1").arg(shownName));
        return;
    }
    statusBar()->showMessage(
            tr("Opened %1 with %n problem(s)", nullptr, problems.size()).arg(shownName));
    showReport(tr("Opened with problems"), tr("Some of %1 could not be opened:").arg(shownName),
               problems.join(QLatin1Char('\n')));
}

void CMainWindow::showReport(const QString &title, const QString &text, const QString &details)
{
    // Shown without a local event loop: the user reads it while working on.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("openReport"));
    box->setInformativeText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CMainWindow::showError(const QString &message)
{
    statusBar()->showMessage(message);
}

bool CMainWindow::isModified() const
{
    return !m_undoStack->isClean() || !m_losses.isEmpty();
}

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
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void CMainWindow::openFromDialog()
{
    if (!confirmDiscard())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
            this, tr("Open diagram"), QFileInfo(m_fileName).path(), diagramFilter());
    QStringList problems;
    if (!fileName.isEmpty())
        openDiagram(fileName, &problems);
}

bool CMainWindow::save()
{
    return m_fileName.isEmpty() ? saveAs() : saveDiagram(m_fileName);
}

bool CMainWindow::saveAs()
{
    const QString fileName
            = QFileDialog::getSaveFileName(this, tr("Save diagram"), m_fileName, diagramFilter());
    return !fileName.isEmpty() && saveDiagram(fileName);
}

void CMainWindow::updateTitle()
{
    const QString name = m_fileName.isEmpty() ? tr("untitled") : QFileInfo(m_fileName).fileName();
    setWindowTitle(QStringLiteral("%1[*] - fbd-editor").arg(name));
    setWindowModified(isModified());
}
