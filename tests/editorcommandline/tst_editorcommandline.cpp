/*
 * Runs the editor as a separate process with various command lines and checks its exit code, what
 * it prints and the files it leaves. The tables pair arguments with expected results, where "@tmp"
 * stands for the temporary folder m_dir. That folder outlasts a single row, so the tests write
 * their inputs again and remove old output before a run. In these tables 0 means success, 1 an
 * edit the block refused, 2 arguments or input that cannot be used, and 3 a failed save. Most runs
 * go through runEditor(), while screenshot() starts the process itself.
 */
#include "editortestcase.h"

class tst_EditorCommandLine : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void screenshot_data();
    void screenshot();
    void commandLine_data();
    void commandLine();
    void batch_data();
    void batch();
    void graphicsGuard();
};

void tst_EditorCommandLine::screenshot_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("exitCode");
    // The script also carries a comment line and a blank line, which must be skipped without an
    // error.
    QTest::newRow("two outputs, a field for the second") << QByteArray(
            "# two outputs, a field for the second\nOutputNum=2\n\nOutputData2=4-优先级ID\n")
                                                         << 0;
    QTest::newRow("refused count") << QByteArray("OutputNum=40\n") << 1;
}

void tst_EditorCommandLine::screenshot()
{
    QFETCH(QByteArray, script);
    QFETCH(int, exitCode);
    const QString scriptName = m_dir.filePath(QStringLiteral("script.edits"));
    const QString imageName = m_dir.filePath(QStringLiteral("screenshot.png"));
    // Both rows use the same image name. A picture left by the successful row would make the
    // refused one look as if it had drawn something.
    QFile::remove(imageName);
    QVERIFY(writeFile(scriptName, script));

    QProcess editor;
    editor.start(QStringLiteral(FBD_EDITOR_PATH),
                 {QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                  QStringLiteral("--screenshot"), imageName, QStringLiteral("--script"),
                  scriptName});
    // Fails if the editor has not ended within 60 seconds, so a run that stays open as a window
    // cannot hang the test.
    QVERIFY(editor.waitForFinished(60000));
    QCOMPARE(editor.exitCode(), exitCode);

    const QImage image(imageName);
    // A refused script leaves no picture.
    QCOMPARE(image.isNull(), exitCode != 0);
    if (image.isNull())
        return;
    QVERIFY(image.width() >= 800 && image.height() >= 500);
    // Looks at every fourth pixel in both directions, at least 200 x 125 samples for an 800 x 500
    // image. An empty or single-coloured window yields only a few colours, so more than 20 shows
    // that content was painted.
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colors.insert(image.pixel(x, y));
    }
    QVERIFY2(colors.size() > 20, "the window rendered next to nothing");
}

void tst_EditorCommandLine::commandLine_data()
{
    // The err column is the beginning of the expected output, not all of it. Rows whose message
    // goes on with a path that varies stop just before it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    const QString plugin = QStringLiteral("--plugin");
    QTest::newRow("--plugin of no file")
            << QStringList{plugin, QStringLiteral("@tmp/libnone.so")} << 2
            << QStringLiteral("fbd-editor: @tmp/libnone.so：文件不存在\n");
    QTest::newRow("--plugin of no file, in English")
            << QStringList{plugin, QStringLiteral("@tmp/libnone.so"), QStringLiteral("--lang"),
                           QStringLiteral("en")}
            << 2 << QStringLiteral("fbd-editor: @tmp/libnone.so: no such file\n");
    // A long option name after a single dash must be read as the same option, not as a row of
    // one-letter options.
    QTest::newRow("-plugin of no file")
            << QStringList{QStringLiteral("-plugin"), QStringLiteral("@tmp/libnone.so")} << 2
            << QStringLiteral("fbd-editor: @tmp/libnone.so：文件不存在\n");
    // The plug-in claims the minor version after the one this test was built with, while %5 is the
    // version running now, from qVersion(). Since arg() replaces each occurrence of a marker, the
    // one value fills both places of %5.
    QTest::newRow("--plugin built against a newer Qt")
            << QStringList{plugin, newerQtPluginPath()} << 2
            << QStringLiteral(
                       "fbd-editor: %1：它用 Qt %2.%3.%4 构建，而本程序运行在 Qt %5 上：请用 "
                       "Qt %5 或更早的版本构建它\n")
                       .arg(QDir::toNativeSeparators(newerQtPluginPath()))
                       .arg(QT_VERSION_MAJOR)
                       .arg(QT_VERSION_MINOR + 1)
                       .arg(QT_VERSION_PATCH)
                       .arg(QString::fromLatin1(qVersion()));
    // The plug-in's own refusals as it loads are worded in the run's language too.
    const QString notBlock = QDir::toNativeSeparators(QStringLiteral(NOT_BLOCK_PLUGIN_PATH));
    QTest::newRow("--plugin whose object is no block")
            << QStringList{plugin, notBlock} << 2
            << QStringLiteral("fbd-editor: %1：插件对象 CPlainObject 不是功能块\n").arg(notBlock);
    QTest::newRow("--plugin whose object is no block, in English")
            << QStringList{plugin, notBlock, QStringLiteral("--lang"), QStringLiteral("en")} << 2
            << QStringLiteral("fbd-editor: %1: the plug-in object CPlainObject is not a block\n")
                       .arg(notBlock);
    // The option has to come last to lack a value, which is why commandLine() puts its own
    // arguments in front. The message is expected in English although no --lang is given.
    QTest::newRow("--plugin without a file")
            << QStringList{plugin} << 2 << QStringLiteral("fbd-editor: --plugin needs a value\n");
    QTest::newRow("--plugin of a folder")
            << QStringList{plugin, QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: @tmp：这是文件夹，不是文件\n");
    QTest::newRow("--plugin-dir of a file")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/script.edits")} << 2
            << QStringLiteral("fbd-editor: @tmp/script.edits：这是文件，不是文件夹\n");
    QTest::newRow("--script without a file")
            << QStringList{QStringLiteral("--script=")} << 2
            << QStringLiteral("fbd-editor: --script needs a value\n");
    QTest::newRow("--script of a folder")
            << QStringList{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                           QStringLiteral("--script"), QStringLiteral("@tmp")}
            << 2 << QStringLiteral("fbd-editor: @tmp：这是文件夹，不是文件\n");
    // /dev/zero has no end, so it must be turned down for its kind before anything tries to read
    // it whole.
    QTest::newRow("--script of a device")
            << QStringList{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                           QStringLiteral("--script"), QStringLiteral("/dev/zero")}
            << 2 << QStringLiteral("fbd-editor: /dev/zero：不是普通文件\n");
    // 4294967298 is 2^32 + 2. Cut down to 32 bits it would become 2, a count the block accepts, so
    // these rows show that the value is refused and not wrapped.
    const QStringList wide{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                           QStringLiteral("--script"), QStringLiteral("@tmp/wide.edits")};
    QTest::newRow("--script with a count beyond int")
            << wide << 2
            << QStringLiteral("fbd-editor: @tmp/wide.edits:1：OutputNum=4294967298："
                              "“4294967298”不能转换为属性 OutputNum 的类型 int\n");
    QTest::newRow("--script with a count beyond int, in English")
            << wide + QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << 2
            << QStringLiteral("fbd-editor: @tmp/wide.edits:1: OutputNum=4294967298: "
                              "\"4294967298\" does not convert to int, the type of property "
                              "OutputNum\n");
    // Here 40 does convert to int and reaches the block, whose limit is 32. The refusal therefore
    // comes from the block and exits with 1, where a value that cannot be converted exits with 2.
    const QStringList refused{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                              QStringLiteral("--script"), QStringLiteral("@tmp/many.edits")};
    QTest::newRow("--script with a count the block refuses")
            << refused << 1
            << QStringLiteral("fbd-editor: @tmp/many.edits:1：OutputNum=40：功能块拒绝了这项编辑："
                              "输出个数不能超过32个！！！\n");
    QTest::newRow("--script with a count the block refuses, in English")
            << refused + QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << 1
            << QStringLiteral("fbd-editor: @tmp/many.edits:1: OutputNum=40: refused: The number "
                              "of outputs cannot exceed 32\n");
    // An unknown name is no error by default: it is written as a new text property, with a note
    // and exit code 0. Under --strict the same script stops with 2.
    const QStringList misspelt{QStringLiteral("--block"), QStringLiteral("alarmsplit"),
                               QStringLiteral("--script"), QStringLiteral("@tmp/misspelt.edits")};
    QTest::newRow("--script of a misspelt name")
            << misspelt << 0
            << QStringLiteral("fbd-editor: 注意：OuputNum 不是功能块的属性；已作为新的文本属性"
                              "写入\n");
    QTest::newRow("--script of a misspelt name, in English")
            << misspelt + QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << 0
            << QStringLiteral("fbd-editor: note: OuputNum is not a property of the block; "
                              "written as a new text property\n");
    QTest::newRow("--strict --script of a misspelt name")
            << misspelt + QStringList{QStringLiteral("--strict")} << 2
            << QStringLiteral("fbd-editor: @tmp/misspelt.edits:1：OuputNum=2：OuputNum 不是功能块的"
                              "属性（--strict）\n");
    QTest::newRow("diagram of more than 192 MiB")
            << QStringList{QStringLiteral("@tmp/large.json")} << 2
            << QStringLiteral("fbd-editor: 无法读取 @tmp/large.json：超过 192 MiB 的上限\n");
    QTest::newRow("diagram that is a folder")
            << QStringList{QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: 无法读取 @tmp：这是文件夹，不是文件\n");
    // The placeholder's name is its type: the refusal says it once.
    const QStringList placeholder{QStringLiteral("@tmp/placeholder.json"),
                                  QStringLiteral("--script"), QStringLiteral("@tmp/script.edits"),
                                  QStringLiteral("--block-index"), QStringLiteral("1")};
    // Block indexes start at 0, so index 1 is the v.x block that follows the alarmsplit in
    // placeholder.json. Two lines are expected: the notice from reading the diagram, then the
    // refusal to edit that block.
    QTest::newRow("--block-index of a placeholder")
            << placeholder << 2
            << QStringLiteral(
                       "fbd-editor: v.x #1：没有插件提供功能块类型“v.x”；按读取时的原样保留\n"
                       "fbd-editor: --block-index 1：v.x #1 的类型没有插件提供\n");
    QTest::newRow("--block-index of a placeholder, in English")
            << placeholder + QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << 2
            << QStringLiteral(
                       "fbd-editor: v.x #1: No plug-in offers the block type \"v.x\"; it is "
                       "kept as it was read\n"
                       "fbd-editor: --block-index 1: v.x #1 is of a type no plug-in offers\n");
    // commandLine() puts a plug-in into @tmp/copies before the run, so this row also relies on the
    // search not going down into subfolders.
    QTest::newRow("--plugin-dir without plug-ins")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp")} << 2
            << QStringLiteral("fbd-editor: 在 @tmp 中没有找到功能块插件\n");
    QTest::newRow("--lang without translation")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << 2
            << QStringLiteral("fbd-editor: no fr translation in ");
    QTest::newRow("--block of no type")
            << QStringList{plugin,
                           QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                           QStringLiteral("--script"),
                           QStringLiteral("@tmp/script.edits"),
                           QStringLiteral("--block"),
                           QStringLiteral("nosuch")}
            << 2
            << QStringLiteral("fbd-editor: 找到的插件都不提供功能块类型“nosuch”：alarmsplit (");
    // Both files offer the same type. The one named first on the command line is used, and the
    // other is only mentioned in a note, so the run still succeeds.
    QTest::newRow("two plug-ins of one type")
            << QStringList{plugin,
                           QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                           plugin,
                           QStringLiteral("@tmp/copies/libalarmsplit.so"),
                           QStringLiteral("--script"),
                           QStringLiteral("@tmp/script.edits"),
                           QStringLiteral("--block"),
                           QStringLiteral("alarmsplit")}
            << 0
            << QStringLiteral("fbd-editor: 注意：2 个插件提供功能块类型“alarmsplit”：采用 %1，不用 "
                              "@tmp/copies/libalarmsplit.so\n")
                       .arg(QStringLiteral(ALARMSPLIT_PLUGIN_PATH));
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2
                                    << QStringLiteral("fbd-editor: Unknown option 'frobnicate'.\n");
    // Neither file exists; the refusal must come from counting the names, before either is opened.
    QTest::newRow("two diagrams") << QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")}
                                  << 2 << QStringLiteral("fbd-editor: 最多只能给出一个图文件\n");
    QTest::newRow("two diagrams, in English")
            << QStringList{QStringLiteral("a.json"), QStringLiteral("b.json"),
                           QStringLiteral("--lang"), QStringLiteral("en")}
            << 2 << QStringLiteral("fbd-editor: give at most one diagram file\n");
}

void tst_EditorCommandLine::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    // The inputs are written for every row, whether it uses them or not, so that a row can also be
    // run alone.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("script.edits")), "OutputNum=2\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("wide.edits")), "OutputNum=4294967298\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("misspelt.edits")), "OuputNum=2\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("many.edits")), "OutputNum=40\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("placeholder.json")),
                      diagram(alarmSplit("") + R"(, {"type": "v.x", "x": 0, "y": 0})")));
    // Not in @tmp itself, which must hold no plug-in.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("copies")));
    const QString copy = m_dir.filePath(QStringLiteral("copies/libalarmsplit.so"));
    // QFile::copy() does not overwrite and returns false if the target exists, which it does from
    // the second row on. Hence the check for an existing copy first.
    QVERIFY(QFile::exists(copy) || QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), copy));
    // Sparse: one byte over the limit costs no disk.
    QFile large(m_dir.filePath(QStringLiteral("large.json")));
    QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The size follows the constant, but the expected message in the table spells out 192 MiB, so
    // a new limit means changing both.
    QVERIFY(large.resize(CDiagramFile::maxFileSize + 1));
    large.close();

    QString printed;
    // Every run ends without a window: a screenshot is the last thing each would do.
    const QStringList shot{QStringLiteral("--screenshot"), QStringLiteral("@tmp/shot.png")};
    // The screenshot arguments go first. Placed after a trailing "--plugin", "--screenshot" would
    // be taken as its value, and the row for a missing value would test something else.
    QCOMPARE(runEditor(shot + arguments, &printed), exitCode);
    // Compares only the start of the output, after putting the real folder in place of @tmp; text
    // that follows is not checked.
    QVERIFY2(printed.startsWith(QString(err).replace(QLatin1String("@tmp"), m_dir.path())),
             qPrintable(printed));
}

void tst_EditorCommandLine::batch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("edits");
    QTest::addColumn<int>("exitCode");
    // One line per block in the saved diagram, in the form batch() builds. An empty list means
    // that no file may be written at all.
    QTest::addColumn<QStringList>("saved");

    const QStringList script{QStringLiteral("--script"), QStringLiteral("@tmp/batch.edits")};
    const QStringList toOut{QStringLiteral("--save"), QStringLiteral("@tmp/out.json")};
    const QStringList block1
            = script + QStringList{QStringLiteral("--block-index"), QStringLiteral("1")};
    // The second block is stored with OutputNum alone, so its field 0-时间 is the value the block
    // itself supplies.
    const QStringList unchanged{QStringLiteral("alarmsplit OutputNum=2 OutputData2=4-优先级ID"),
                                QStringLiteral("alarmsplit OutputNum=1 OutputData1=0-时间")};
    QTest::newRow("open and save") << toOut << QByteArray() << 0 << unchanged;
    QTest::newRow("--plugin-dir") << QStringList{QStringLiteral("--plugin-dir"),
                                                 QStringLiteral("@tmp/plugins")}
                    + toOut << QByteArray()
                                  << 0 << unchanged;
    // Only the second block may change; the first must be saved exactly as it was read.
    QTest::newRow("edits of block 1")
            << block1 + toOut << QByteArray("OutputNum=2\nOutputData2=5-内容\n") << 0
            << QStringList{unchanged.first(),
                           QStringLiteral("alarmsplit OutputNum=2 OutputData2=5-内容")};
    QTest::newRow("refused edit") << block1 + toOut << QByteArray("OutputNum=40\n") << 1
                                  << QStringList();
    // The diagram holds two blocks, with indexes 0 and 1, so 2 is the first index out of range.
    QTest::newRow("no block 2") << script
                    + QStringList{QStringLiteral("--block-index"), QStringLiteral("2")} + toOut
                                << QByteArray("OutputNum=3\n") << 2 << QStringList();
    // An opened diagram does not say which block a script is meant for, so leaving out the index
    // is an error and not a choice of block 0.
    QTest::newRow("script without block index")
            << script + toOut << QByteArray("OutputNum=3\n") << 2 << QStringList();
    // Named relative to the folder the editor starts in, which the plug-in leaves.
    QTest::newRow("plug-in that changes the folder while loading")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral(CHDIR_PLUGIN_PATH),
                           QStringLiteral("--script"), QStringLiteral("batch.edits"),
                           QStringLiteral("--block-index"), QStringLiteral("1"),
                           QStringLiteral("--save"), QStringLiteral("out.json")}
            << QByteArray("OutputNum=2\nOutputData2=5-内容\n") << 0
            << QStringList{unchanged.first(),
                           QStringLiteral("alarmsplit OutputNum=2 OutputData2=5-内容")};
    // The plug-in ends the process with 0 as it is unloaded. The code 1 of the refused edit must
    // still reach the caller, or a script would take the run for a success.
    QTest::newRow("plug-in that exits with 0 at unload, after a refused edit")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral(EXIT_UNLOAD_PLUGIN_PATH)}
                    + block1 + toOut
            << QByteArray("OutputNum=40\n") << 1 << QStringList();
    // The folder "missing" is never created, so opening the target fails; 3 sets this apart from
    // bad arguments and refused edits.
    QTest::newRow("save fails") << QStringList{QStringLiteral("--save"),
                                               QStringLiteral("@tmp/missing/out.json")}
                                << QByteArray() << 3 << QStringList();
}

void tst_EditorCommandLine::batch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, edits);
    QFETCH(int, exitCode);
    QFETCH(QStringList, saved);
    QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("plugins")));
    // The result is not checked because the copy fails once an earlier row has put the file there,
    // and that file serves as well.
    QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                dir.filePath(QStringLiteral("plugins/")
                             + QFileInfo(QStringLiteral(ALARMSPLIT_PLUGIN_PATH)).fileName()));
    // Without this, the output of an earlier row would still be there, and a row that expects no
    // file would fail.
    QFile::remove(dir.filePath(QStringLiteral("out.json")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("batch.json")),
                      diagram(alarmSplit(R"("OutputNum": 2, "OutputData2": "4-优先级ID")") + ", "
                              + alarmSplit(R"("OutputNum": 1)"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("batch.edits")), edits));

    QString err;
    // A row that names a plug-in folder gets no --plugin, so the block type can only come from
    // that folder.
    const QStringList plugin = arguments.contains(QStringLiteral("--plugin-dir"))
            ? QStringList()
            : QStringList{QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH)};
    // No canvas: a batch run makes no graphics scene and no graphics item.
    QCOMPARE(runEditor(plugin + QStringList{QStringLiteral("@tmp/batch.json")} + arguments, &err,
                       true),
             exitCode);
    // A successful batch run prints nothing, and a failed one must say why.
    QCOMPARE(err.isEmpty(), exitCode == 0);

    // Reads the result back through a second window in this process, so the check is on what the
    // file means when opened, not on its exact text.
    CMainWindow reopened(m_catalog);
    QStringList problems;
    const QString out = dir.filePath(QStringLiteral("out.json"));
    QCOMPARE(QFile::exists(out), !saved.isEmpty());
    if (saved.isEmpty())
        return;
    QVERIFY(reopened.openDiagram(out, &problems));
    QStringList blocks;
    for (CBlockItem *item : reopened.getScene()->getBlockItems()) {
        // Relies on the order of the captured values: OutputNum first, the field of the last
        // output at the end. With OutputNum=2 the last one is OutputData2, so an edited block
        // reads "alarmsplit OutputNum=2 OutputData2=5-内容".
        const QVector<CBlockState::SValue> values
                = CBlockState::capture(item->getBlock()).getValues();
        // The last arg() takes name and value together and fills %3 and %4 in one pass, so a
        // percent sign inside the name cannot be mistaken for a marker.
        blocks << QStringLiteral("%1 OutputNum=%2 %3=%4")
                          .arg(item->getBlock()->getBlockType())
                          .arg(values.first().value.toInt())
                          .arg(values.last().name, values.last().value.toString());
    }
    QCOMPARE(blocks, saved);
}

// The guard that batch() runs under does catch a canvas.
void tst_EditorCommandLine::graphicsGuard()
{
#ifdef GRAPHICS_GUARD_PATH
    QString err;
    // A screenshot has to draw the diagram, so it needs the scene a batch run does without. 97
    // lies outside the codes 0 to 3 expected of the editor in the tables, so it cannot be confused
    // with an ordinary failure. If this run ended normally, the batch rows would prove nothing
    // about the canvas.
    QCOMPARE(runEditor({QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        QStringLiteral("--screenshot"), QStringLiteral("@tmp/guarded.png")},
                       &err, true),
             97);
    // The whole output is compared here, so the process must stop at the first scene with nothing
    // else printed.
    QCOMPARE(err, QStringLiteral("graphicsguard: a QGraphicsScene was made\n"));
#else
    // Where the build defines no guard path the test is reported as skipped, not as passed.
    QSKIP("no graphics guard on this platform");
#endif
}

QTEST_MAIN(tst_EditorCommandLine)
#include "tst_editorcommandline.moc"
