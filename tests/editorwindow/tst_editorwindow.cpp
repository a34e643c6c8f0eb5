/*
 * Checks the main window as a whole: its docks at small sizes, the question before New, recent
 * files, key bindings, texts in two languages, and the parting of overlapping blocks on opening. A
 * modal dialog blocks the call that opens it, so tests that expect one set a zero timer
 * beforehand, which fires inside the dialog's own event loop and answers it. Tests that need a
 * second window, for stored settings or another language, put a new one in m_window. Files go into
 * the fixture's folder, and opening one replaces the diagram in the same window.
 */
#include "editortestcase.h"

class tst_EditorWindow : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void smallWindow();
    void newDiagram_data();
    void newDiagram();
    void recentFiles();
    void typeOfTwoPlugins();
    void standardKeys_data();
    void standardKeys();
    void languages_data();
    void languages();
    void overlapsMovedApart_data();
    void overlapsMovedApart();
};

void tst_EditorWindow::smallWindow()
{
    placeBlock();
    // Two outputs fill the panel with rows, so it has contents that need their width.
    driver().typeCount(2);
    auto *paletteDock = m_window->findChild<QDockWidget *>(QStringLiteral("palette"));
    auto *panelDock = m_window->findChild<QDockWidget *>(QStringLiteral("properties"));
    CBlockPalette *palette = m_window->getPalette();
    auto *panelArea = m_window->findChild<QScrollArea *>();

    m_window->resize(480, 360);
    QTRY_COMPARE(m_window->width(), 480);
    // At their usual widths of 200 and 360 the docks alone need 560, more than the 480 of the
    // window. They must give way until the view has a third, 160.
    QTRY_VERIFY2(view()->width() >= 480 / 3, qPrintable(QString::number(view()->width())));
    QVERIFY(paletteDock->width() < 200 && panelDock->width() < 360);
    // Narrow as it is, the palette must still show its widest entry whole.
    QVERIFY(palette->viewport()->width() >= palette->sizeHintForColumn(0));

    // Back at its size, nothing is left clipped.
    m_window->resize(1000, 700);
    QTRY_COMPARE(paletteDock->width(), 200);
    QTRY_COMPARE(panelDock->width(), 360);
    QVERIFY(palette->viewport()->width() >= palette->sizeHintForColumn(0));
    // A horizontal scroll bar would mean that the panel's rows are still wider than the space
    // given back to them.
    QTRY_VERIFY(!panelArea->horizontalScrollBar()->isVisible());
}

void tst_EditorWindow::newDiagram_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    // NoButton stands for a row in which no question may come up.
    QTest::newRow("saved") << true << int(QMessageBox::NoButton) << true;
    QTest::newRow("unsaved, discarded") << false << int(QMessageBox::Discard) << true;
    QTest::newRow("unsaved, cancelled") << false << int(QMessageBox::Cancel) << false;
}

void tst_EditorWindow::newDiagram()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    placeBlock();
    // Moves the zoom to 125%, so that a return to 100% can be told from a zoom that was never
    // touched.
    view()->zoomIn();
    if (saved)
        QVERIFY(m_window->saveDiagram(m_dir.filePath(QStringLiteral("new.json"))));
    bool asked = false;
    QTimer::singleShot(0, this, [answer, &asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Records whether a question was open when the timer fired. In the saved row there is
        // none, and the timer has nothing to click.
        asked = box != nullptr;
        if (box)
            box->button(QMessageBox::StandardButton(answer))->click();
    });

    pressKeys(view(), QKeySequence::New);
    // Without a dialog no event loop has to have run yet. The timer is let through here, before
    // asked is read and while the locals that its lambda refers to still exist.
    if (answer == QMessageBox::NoButton)
        QCoreApplication::processEvents();
    QCOMPARE(asked, !saved);
    QCOMPARE(m_window->getScene()->getBlockItems().isEmpty(), cleared);
    if (saved)
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("未命名")));
    // Just the cancelled row stays modified: the saved one had nothing pending, and the discarded
    // one starts over with an empty diagram.
    QCOMPARE(m_window->isModified(), !cleared && !saved);
    // A new diagram starts at natural size.
    QCOMPARE(zoomShown(), cleared ? QStringLiteral("100%") : QStringLiteral("125%"));
}

void tst_EditorWindow::recentFiles()
{
    const QStringList files{m_dir.filePath(QStringLiteral("first.json")),
                            m_dir.filePath(QStringLiteral("second.json"))};
    placeBlock();
    for (const QString &file : files) {
        // Each file is saved twice, by name and through the action, and must still be listed once.
        QVERIFY(m_window->saveDiagram(file));
        driver().trigger("save");
    }
    QMenu *menu = m_window->findChild<QMenu *>(QStringLiteral("recentFiles"));
    QStringList shown;
    for (QAction *action : menu->actions())
        shown << action->data().toString();
    // The file saved last comes first.
    QCOMPARE(shown, QStringList({files.at(1), files.at(0)}));

    // Kept for the next window, which opens them from its menu.
    m_window.reset(new CMainWindow(m_catalog));
    menu = m_window->findChild<QMenu *>(QStringLiteral("recentFiles"));
    QCOMPARE(menu->actions().size(), 2);
    // Entry 1 is first.json, the older of the two. Opening it moves it to the front, which leaves
    // second.json as entry 1 for the part below.
    menu->actions().at(1)->trigger();
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("first.json")));
    QCOMPARE(m_window->getScene()->getBlockItems().size(), 1);
    // Lets a menu that is refilled after the trigger, rather than during it, catch up before it is
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(menu->actions().first()->data().toString(), files.at(0));

    // A file that went away leaves the list when it cannot be opened.
    QVERIFY(QFile::remove(files.at(1)));
    menu->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(menu->actions().size(), 1);
    // The stored list must lose the file too, or the next window would offer it again.
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList(),
             QStringList{files.at(0)});

    // What another editor adds shows the next time the File menu opens.
    QSettings().setValue(QStringLiteral("recentFiles"), QStringList{files.at(1), files.at(0)});
    auto *fileMenu = qobject_cast<QMenu *>(menu->parentWidget());
    QVERIFY(fileMenu);
    // popup returns at once, unlike exec, and announces that the menu is about to show. That is
    // enough for the list to be read again, so the menu can be closed straight away.
    fileMenu->popup(m_window->mapToGlobal(QPoint(10, 10)));
    fileMenu->close();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().first()->data().toString(), files.at(1));
}

// Two plug-ins of one block type: the palette offers it once, as the block that the editor
// makes of it, from the plug-in found first.
void tst_EditorWindow::typeOfTwoPlugins()
{
    // Kept in a variable of its own because constData below points into it; a temporary would be
    // gone by then.
    const QByteArray copy
            = m_dir.filePath(QStringLiteral("copy-")
                             + QFileInfo(QStringLiteral(ALARMSPLIT_PLUGIN_PATH)).fileName())
                      .toUtf8();
    // QFile::copy does not overwrite, so a copy that is already there is taken as it is.
    QVERIFY(QFile::exists(QString::fromUtf8(copy))
            || QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), QString::fromUtf8(copy)));
    CPluginCatalog catalog;
    addPlugins(&catalog, {ALARMSPLIT_PLUGIN_PATH, copy.constData()});
    // The catalog keeps both plug-ins. Leaving one out is therefore up to the palette, which the
    // last check looks at.
    QCOMPARE(catalog.getPlugins().size(), 2);
    const CMainWindow window(catalog);
    QCOMPARE(window.getPalette()->count(), 1);
}

void tst_EditorWindow::standardKeys_data()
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

void tst_EditorWindow::standardKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    CBlockItem *item = placeBlock();
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // The second block is placed and undone to give Redo something to do, while the first one
    // still leaves Undo a step.
    driver().trigger("undo");
    // Delete and Duplicate need a selected block to be enabled.
    item->setSelected(true);
    QAction *found = m_window->findChild<QAction *>(action);
    QVERIFY(found && found->isEnabled());
    QSignalSpy triggered(found, &QAction::triggered);
    // Whatever the action asks, the answer is no.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });

    // From the palette: the keys reach their actions wherever the focus is.
    m_window->getPalette()->setFocus();
    pressKeys(m_window->getPalette(), QKeySequence::fromString(keys));
    // When two actions share a key, Qt reports it as ambiguous and triggers neither, so a double
    // binding shows here as a count of 0.
    QCOMPARE(triggered.count(), 1);
}

void tst_EditorWindow::languages_data()
{
    QTest::addColumn<bool>("english");
    // The texts stand in the order in which languages collects them: menus, the two docks, the
    // title with nothing selected, undo after placing, the title for two blocks, undo after
    // moving, and the buttons. Both have to change together.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Chinese by default") << false
                                        << QStringList{QStringLiteral("文件(&F) 编辑(&E) 视图(&V) 工具(&T)"),
                                                       QStringLiteral("功能块"),
                                                       QStringLiteral("属性"),
                                                       QStringLiteral("未选择功能块"),
                                                       QStringLiteral("撤销(&U) 放置 告警拆分"),
                                                       QStringLiteral("已选择 2 个功能块"),
                                                       QStringLiteral("撤销(&U) 移动"),
                                                       QStringLiteral("保存(&S) 不保存(&D) 取消")};
    QTest::newRow("English") << true << QStringList{QStringLiteral("&File &Edit &View &Tools"),
                                                    QStringLiteral("Blocks"),
                                                    QStringLiteral("Properties"),
                                                    QStringLiteral("No block selected"),
                                                    QStringLiteral("&Undo Place 告警拆分"),
                                                    QStringLiteral("2 blocks selected"),
                                                    QStringLiteral("&Undo Move"),
                                                    QStringLiteral("&Save &Discard Cancel")};
}

void tst_EditorWindow::languages()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    // The editor's own translation only: the block keeps its Chinese name.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(FBD_EDITOR_TRANSLATION)));
        QCoreApplication::installTranslator(&translator);
        // The window that init opened has its texts already. One made after the translator is
        // installed takes them from it.
        m_window.reset(new CMainWindow(m_catalog));
    }
    QStringList shown;
    QStringList menus;
    for (QAction *menu : m_window->menuBar()->actions())
        menus << menu->text();
    shown << menus.join(QLatin1Char(' '));
    QCOMPARE(sharedAccessKeys(m_window->menuBar()), QStringList());
    for (const char *dock : {"palette", "properties"})
        shown << m_window->findChild<QDockWidget *>(QLatin1String(dock))->windowTitle();
    const auto *title = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("title"));
    shown << title->text();
    CBlockItem *first = placeBlock();
    shown << m_window->findChild<QAction *>(QStringLiteral("undo"))->text();
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(400, 300));
    // The second block is selected from its placing, so this makes two, and the arrow key below
    // moves both as one step.
    first->setSelected(true);
    shown << title->text();
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Left);
    shown << m_window->findChild<QAction *>(QStringLiteral("undo"))->text();
    QTimer::singleShot(0, this, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QStringList buttons;
        // The buttons are asked for by role in a fixed order, because a message box arranges them
        // differently from platform to platform.
        for (QMessageBox::StandardButton button :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        shown << buttons.join(QLatin1Char(' '));
        // Cancel ends the dialog, and with it the trigger below that is waiting for the answer.
        box->button(QMessageBox::Cancel)->click();
    });
    driver().trigger("new");
    // The window goes before the translator, whose removal sends a language change to the windows
    // that exist. The comparison waits until both are gone, since a failing QCOMPARE returns at
    // once and would skip this.
    m_window.reset();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
}

void tst_EditorWindow::overlapsMovedApart_data()
{
    QTest::addColumn<QVector<QPointF>>("filed");
    // Blocks that stay where the file has them, by their place in it.
    QTest::addColumn<QVector<int>>("staying");
    // The second and third block lie over the first and have to move. The last one, at 900, is
    // clear of them and stays.
    QTest::newRow("scattered") << QVector<QPointF>{{100, 100}, {150, 110}, {120, 130}, {900, 100}}
                               << QVector<int>{0, 3};
    // Parting the first two pushes the third and fourth along, but the block at 1500 is far enough
    // away to stay.
    QTest::newRow("a row, and a block clear of it")
            << QVector<QPointF>{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {1500, 0}}
            << QVector<int>{0, 4};
    QTest::newRow("a column") << QVector<QPointF>{{0, 0}, {0, 40}, {0, 80}, {0, 120}}
                              << QVector<int>{0};
    // Nine blocks, 100 apart across and 50 down, overlap in both directions at once. The one at
    // the top left alone keeps its place.
    QVector<QPointF> grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            grid << QPointF(100 * column, 50 * row);
    }
    QTest::newRow("rows and columns") << grid << QVector<int>{0};
    // The block over the third of a column parts it from the one below, not from the column.
    QTest::newRow("a block over a column")
            << QVector<QPointF>{{0, 0}, {0, 120}, {0, 240}, {60, 250}} << QVector<int>{0, 1, 2};
}

// A diagram laid out in one language is drawn with the labels of another: wider ones put
// blocks over their neighbours. Opening parts them, keeping the diagram's rows and columns,
// as one step back to the file.
void tst_EditorWindow::overlapsMovedApart()
{
    QFETCH(QVector<QPointF>, filed);
    QFETCH(QVector<int>, staying);
    for (const QPointF &position : filed)
        QVERIFY(m_window->placeBlock(QStringLiteral("alarmsplit"), position));
    const QString fileName = m_dir.filePath(QStringLiteral("overlapping.json"));
    QVERIFY(m_window->saveDiagram(fileName));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());

    // The items come in the order in which the blocks were placed and saved, so one index serves
    // blocks, filed and staying.
    const QList<CBlockItem *> blocks = m_window->getScene()->getBlockItems();
    QCOMPARE(blocks.size(), filed.size());
    for (int i : staying)
        QCOMPARE(blocks.at(i)->pos(), filed.at(i));
    // The distance that opening leaves between neighbours it had to part.
    const qreal gap = 20;
    for (int i = 0; i < blocks.size(); ++i) {
        const QRectF a = blocks.at(i)->sceneBoundingRect();
        const QPointF moved = blocks.at(i)->pos() - filed.at(i);
        // Blocks are moved right or down, never left or up, so the top left of a diagram stays
        // put.
        QVERIFY(moved.x() >= 0 && moved.y() >= 0);
        for (int j = 0; j < blocks.size(); ++j) {
            const QRectF b = blocks.at(j)->sceneBoundingRect();
            const QString pair = QStringLiteral("%1 and %2").arg(i).arg(j);
            // A rectangle intersects itself, hence the exception for i == j.
            QVERIFY2(i == j || !a.intersects(b), qPrintable(pair + QStringLiteral(" overlap")));
            // Rows and columns stay rows and columns, in their order; neighbours that were over
            // one another are a gap apart.
            const bool row = filed.at(i).y() == filed.at(j).y();
            const bool column = filed.at(i).x() == filed.at(j).x();
            QVERIFY2(!row || a.top() == b.top(), qPrintable(pair + QStringLiteral(" left their row")));
            QVERIFY2(!column || a.left() == b.left(), qPrintable(pair + QStringLiteral(" left their column")));
            // Filed 100 apart in a row, two blocks were over each other: the second must now begin
            // exactly 20 after the first ends. The block at 1500 is 1200 from its nearest
            // neighbour and is not held to this.
            if (row && filed.at(j).x() - filed.at(i).x() == 100)
                QCOMPARE(b.left() - a.right(), gap);
            // Applies to the column filed in steps of 40. The grid's 50 and the 120 of the last
            // row do not match, so there just overlap and alignment count.
            if (column && filed.at(j).y() - filed.at(i).y() == 40)
                QCOMPARE(b.top() - a.bottom(), gap);
        }
    }
    // The move is a command made after loading, so the diagram differs from its file until that
    // command is undone.
    QVERIFY(m_window->isModified());
    QCOMPARE(m_window->getUndoStack()->count(), 1);
    QCOMPARE(m_window->getUndoStack()->undoText(), QStringLiteral("布局"));

    driver().trigger("undo");
    for (int i = 0; i < blocks.size(); ++i)
        QCOMPARE(blocks.at(i)->pos(), filed.at(i));
    QVERIFY(!m_window->isModified());

    // A diagram clear of overlaps opens as it is.
    driver().trigger("redo");
    QVERIFY(m_window->saveDiagram(fileName));
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QCOMPARE(m_window->getUndoStack()->count(), 0);
    QVERIFY(!m_window->isModified());
}

QTEST_MAIN(tst_EditorWindow)
#include "tst_editorwindow.moc"
