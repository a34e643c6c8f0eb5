#ifndef CMAINWINDOW_H
#define CMAINWINDOW_H

#include "cdiagramfile.h"

#include <QtWidgets/QMainWindow>

#include <functional>

class CBlock;
class CBlockItem;
class CBlockPalette;
class CDiagram;
class CDiagramClipboard;
class CDiagramProblems;
class CDocumentFile;
class CNotificationLog;
class CDiagramScene;
class CDiagramView;
class CGestureController;
class CPluginCatalog;
class CPropertyPanel;
class CRawPropertyView;
class CRecentFiles;
class QAction;
class QDockWidget;
class QGraphicsItem;
class QLabel;
class QMenu;
class QUndoStack;

// The editor's window on one diagram: the palette of block types found, the canvas, the
// property panel of the selected block, the menus, and the questions to the user before the
// diagram is replaced or saved. The diagram itself, its undo history and its file are the
// document's.
class CMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The catalog's plug-ins are loaded again by File > Reload Plug-ins.
    explicit CMainWindow(CPluginCatalog &catalog, QWidget *parent = nullptr);
    ~CMainWindow() override;

    CDiagram *getDiagram() const { return m_diagram; }
    CDocumentFile *getFile() const { return m_file; }
    CDiagramScene *getScene() const { return m_scene; }
    CDiagramView *getView() const { return m_view; }
    CBlockPalette *getPalette() const { return m_palette; }
    CPropertyPanel *getPropertyPanel() const { return m_panel; }
    CDiagramProblems *getProblems() const { return m_problems; }
    CNotificationLog *getNotificationLog() const { return m_log; }
    CGestureController *getGestures() const { return m_gestures; }
    QUndoStack *getUndoStack() const;

    // Places a new block through the undo history and selects it; null if it cannot be made.
    CBlockItem *placeBlock(const QString &blockType, const QPointF &position);
    // Places a new block where the user sees it, clear of the others.
    CBlockItem *placeBlockInView(const QString &blockType);
    void removeSelectedBlocks();
    // Asks first when the diagram was opened with things that saving drops.
    bool saveDiagram(const QString &fileName);
    // Replaces the diagram by what can be read of the file; *problems gets what did not open
    // as written. The window shows the problems too, without waiting for the user. When any
    // of them would be lost in a save, the diagram counts as modified.
    // An open that takes longer than the progress delay shows its progress and can be
    // cancelled, which leaves the diagram as it was. A drag under way ends first.
    bool openDiagram(const QString &fileName, QStringList *problems);
    // Shows the window and returns once it is on screen and painted, or after a few seconds
    // without that, so that what comes next (a long open) starts on a window the user sees.
    void showPainted();
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    // What the open file holds beside its blocks and wires.
    bool isModified() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createPalette();
    void fillPalette();
    void createPropertyPanel();
    void createOverview();
    void createProblemsPanel();
    void createNotificationLog();
    void followLoggedBlock();
    void showBlock(int id);
    QDockWidget *addDock(const QString &title, const QString &name, QWidget *contents,
                         Qt::DockWidgetArea area);
    void createActions();
    QAction *addCommand(QMenu *menu, const QString &text, const QString &name,
                        const QList<QKeySequence> &keys, const std::function<void()> &slot);
    void createFileActions();
    void createEditActions();
    QAction *addHistoryAction(QMenu *menu, bool undo);
    void showPasted(const QVector<int> &ids);
    void showContextMenu(const QPoint &viewportPosition);
    static bool isMenuRequest(const QEvent *event);
    void showSelectionMenu();
    void showMenuFor(QGraphicsItem *target, const QPoint &viewportPosition);
    void updateSelectionActions();
    void selectAll();
    void newDiagram();
    void openRecent(const QString &fileName);
    void createViewActions();
    void createToolActions();
    // The conformance check of the selected block's plug-in, in a child process.
    void checkPlugin();
    void fitDocks();
    void keepDockWidths();
    int createBlock(const QString &blockType, const QPointF &position);
    CBlockItem *pushPlacement(int id);
    void showSelectedBlock();
    // Moves the blocks that the labels of the language shown draw over others, as one step.
    void spreadOverlaps(const QString &fileName);
    void showOpenProblems(const QString &fileName, const QStringList &problems);
    void showReport(const QString &title, const QString &text, const QString &details);
    void showMessage(const QString &message);
    // The menu of wires from the selected block's outputs, at the block.
    void showWireMenu();
    bool confirmDiscard();
    bool confirmLosses();
    bool confirmReplace(const QString &fileName, const QString &title);
    // For a save that would replace another program's change (reason): true to overwrite it;
    // false after Save As or Cancel, *saved telling whether Save As saved.
    bool confirmOverwrite(const QString &reason, bool *saved);
    void offerFileReload(const QString &fileName);
    void openFromDialog();
    bool save();
    bool saveAs();
    void exportDiagram();
    // Every block made anew from the plug-ins' files as they are now, the view and the
    // selection kept.
    void reloadPlugins();
    void offerPluginReload(const QStringList &files);
    void updateTitle();

    CPluginCatalog &m_catalog;
    CDiagram *m_diagram;
    CDocumentFile *m_file;
    CDiagramScene *m_scene;
    CDiagramView *m_view;
    CBlockPalette *m_palette;
    CPropertyPanel *m_panel;
    CRawPropertyView *m_rawProperties;
    QLabel *m_zoomLabel;
    CDiagramClipboard *m_clipboard;
    CGestureController *m_gestures;
    CRecentFiles *m_recentFiles;
    // Enabled while something is selected.
    QList<QAction *> m_selectionActions;
    QAction *m_pasteAction;
    QAction *m_deleteAction;
    QAction *m_selectAllAction;
    QList<QAction *> m_viewActions;
    QAction *m_checkAction;
    // Shown while a plug-in file changed since the last reload.
    QLabel *m_reloadOffer;
    QList<QDockWidget *> m_docks;
    QDockWidget *m_overviewDock;
    CDiagramProblems *m_problems;
    QDockWidget *m_problemsDock;
    CNotificationLog *m_log;
    QDockWidget *m_logDock;
    // The widths the user gave the docks; they get them back whenever the window is wide enough.
    QList<int> m_dockWidths;
    bool m_movingSeparator;
    int m_progressDelay = 500;
    // While the user is asked about a change on disk, whether to reload or to overwrite it,
    // further changes ask nothing more.
    bool m_askingAboutChange = false;
};

#endif // CMAINWINDOW_H
