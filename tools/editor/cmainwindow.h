#ifndef CMAINWINDOW_H
#define CMAINWINDOW_H

#include "cdiagramfile.h"

#include <QtWidgets/QMainWindow>

#include <functional>

class CBlock;
class CBlockItem;
class CBlockPalette;
class CDiagramClipboard;
class CDiagramScene;
class CDiagramView;
class CPluginCatalog;
class CPropertyPanel;
class CRecentFiles;
class QAction;
class QDockWidget;
class QGraphicsItem;
class QLabel;
class QMenu;
class QUndoStack;

// The editor: the palette of block types found, the canvas, the property panel of the
// selected block, the undo history and the diagram file.
class CMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainWindow(const CPluginCatalog &catalog, QWidget *parent = nullptr);
    ~CMainWindow() override;

    CDiagramScene *getScene() const { return m_scene; }
    CDiagramView *getView() const { return m_view; }
    CBlockPalette *getPalette() const { return m_palette; }
    CPropertyPanel *getPropertyPanel() const { return m_panel; }
    QUndoStack *getUndoStack() const { return m_undoStack; }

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
    // cancelled, which leaves the diagram as it was.
    bool openDiagram(const QString &fileName, QStringList *problems);
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    // What the open file holds beside its blocks and wires.
    CDiagramFile::SRecord getFileRecord() const { return m_fileRecord; }
    bool isModified() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createPalette();
    void createPropertyPanel();
    QDockWidget *addDock(const QString &title, const QString &name, QWidget *contents,
                         Qt::DockWidgetArea area);
    void createActions();
    QAction *addCommand(QMenu *menu, const QString &text, const QString &name,
                        const QList<QKeySequence> &keys, const std::function<void()> &slot);
    void createFileActions();
    void createEditActions();
    void showContextMenu(const QPoint &viewportPosition);
    static bool isMenuRequest(const QEvent *event);
    void showSelectionMenu();
    void showMenuFor(QGraphicsItem *target, const QPoint &viewportPosition);
    void updateSelectionActions();
    void selectAll();
    void newDiagram();
    void openRecent(const QString &fileName);
    void createViewActions();
    void fitDocks();
    void keepDockWidths();
    CBlockItem *createItem(const QString &blockType);
    void pushPlacement(CBlockItem *item);
    void adoptItem(CBlockItem *item);
    void clearDiagram();
    void showSelectedBlock();
    void showOpenProblems(const QString &fileName, const QStringList &problems);
    void showReport(const QString &title, const QString &text, const QString &details);
    void showMessage(const QString &message);
    bool confirmDiscard();
    bool confirmLosses();
    bool confirmReplace(const QString &fileName);
    void openFromDialog();
    bool save();
    bool saveAs();
    void updateTitle();

    const CPluginCatalog &m_catalog;
    QUndoStack *m_undoStack;
    CDiagramScene *m_scene;
    CDiagramView *m_view;
    CBlockPalette *m_palette;
    CPropertyPanel *m_panel;
    QLabel *m_zoomLabel;
    CDiagramClipboard *m_clipboard;
    CRecentFiles *m_recentFiles;
    // Enabled while something is selected.
    QList<QAction *> m_selectionActions;
    QAction *m_pasteAction;
    QAction *m_deleteAction;
    QAction *m_selectAllAction;
    QList<QAction *> m_viewActions;
    QList<QDockWidget *> m_docks;
    // The widths the user gave the docks; they get them back whenever the window is wide enough.
    QList<int> m_dockWidths;
    bool m_movingSeparator;
    QString m_fileName;
    // What the open diagram's file held that saving it would drop.
    QStringList m_losses;
    CDiagramFile::SRecord m_fileRecord;
    int m_progressDelay = 500;
};

#endif // CMAINWINDOW_H
