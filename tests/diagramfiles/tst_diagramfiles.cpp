#include <cdiagram.h>
#include <cdiagramfile.h>
#include <cdiagramview.h>
#include <cdocumentfile.h>
#include <cmainwindow.h>

#include <cblockplugin.h>
#include <choststartup.h>
#include <cplugincatalog.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#endif

namespace {

struct SRun
{
    // Set to -1 when the editor did not start, crashed or ran out of time, so that it matches no
    // expected code.
    int exitCode;
    // The editor's own lines on stderr, without its name.
    QStringList lines;
};

// A file that cannot be opened gives the same empty array as an empty file, so two missing files
// would compare as equal. One side of a comparison should be known to exist.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the contents of an existing file; a write of fewer bytes than asked for counts as a
// failure.
bool writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
}

// The text goes between the brackets as it is, so the caller supplies the commas between blocks.
// Empty text gives a valid diagram with no blocks.
QByteArray diagramOf(const QByteArray &blocks)
{
    return R"({"format": "fbd-diagram", "version": 1, "blocks": [)" + blocks + "]}";
}

} // namespace

class tst_DiagramFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpus_data();
    void corpus();
    void listedMarksModified_data();
    void listedMarksModified();
    void saveTargets_data();
    void saveTargets();
    void blockLimit();
    void fileSizeLimit();
    void farthestPositionsShown();
    void saveSizeWithinLimits_data();
    void saveSizeWithinLimits();
    void saveWithinOpenLimits();
    void endlessFile();
    void fullDisk();
    void ownerModeAndLinks_data();
    void ownerModeAndLinks();
    void changedOnDisk_data();
    void changedOnDisk();
    void reloadOffered_data();
    void reloadOffered();
    void changedOnDiskBatch_data();
    void changedOnDiskBatch();

private:
    // A diagram of one block in a folder of its own, and what another program writes there.
    QString copyDiagram(const QTemporaryDir &folder) const;
    SRun runEditor(const QStringList &arguments) const;
    QString expand(QString argument) const;
    void checkSameValues(const QString &original, const QString &saved) const;

    QTemporaryDir m_dir;
    // Empty when python3 is not installed; checkSameValues() then skips its comparison.
    QString m_python;
    // Serves the window made in this process. The editors started by runEditor() load the same
    // folder for themselves.
    CPluginCatalog m_catalog;
};

void tst_DiagramFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVector<CHostReason> refusals;
    CHostReason refusal;
    QVERIFY2(m_catalog.addDirectory(QStringLiteral(FBD_PLUGIN_DIR), &refusals, &refusal),
             qPrintable(refusal.describe()));
    for (CBlockPlugin *plugin : m_catalog.getPlugins())
        QVERIFY2(plugin->load(&refusal), qPrintable(refusal.describe()));
}

// Lets the tables name files as @data/ or @tmp/ without knowing the real folders. The argument is
// taken by value because replace() changes the string in place.
QString tst_DiagramFiles::expand(QString argument) const
{
    return argument.replace(QLatin1String("@data"), QStringLiteral(FBD_DATA_DIR))
            .replace(QLatin1String("@tmp"), m_dir.path());
}

SRun tst_DiagramFiles::runEditor(const QStringList &arguments) const
{
    QStringList expanded{QStringLiteral("--plugin-dir"), QStringLiteral(FBD_PLUGIN_DIR)};
    for (const QString &argument : arguments)
        expanded.append(expand(argument));
    QProcess editor;
    editor.start(QStringLiteral(FBD_EDITOR_PATH), expanded);
    // The wait also fails if the editor could not be started. After two minutes the process is
    // killed and waited for, so that the QProcess is not destroyed while its program still runs.
    if (!editor.waitForFinished(120000) || editor.exitStatus() != QProcess::NormalExit) {
        editor.kill();
        editor.waitForFinished();
        return {-1, {QStringLiteral("did not end")}};
    }
    QStringList lines;
    const QString prefix = QStringLiteral("fbd-editor: ");
    // Lines without the prefix, such as messages from Qt itself, are dropped and do not disturb
    // the counts in the tests. What remains is the text after "fbd-editor: ".
    for (const QString &line :
         QString::fromUtf8(editor.readAllStandardError()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            lines.append(line.mid(prefix.size()));
    }
    return {editor.exitCode(), lines};
}

// Compares with Python's reading of both files, which has no stake in the editor's.
void tst_DiagramFiles::checkSameValues(const QString &original, const QString &saved) const
{
    // QSKIP leaves just this helper, not the test that called it. corpus() calls it as its last
    // step, so its other comparisons have been made by then.
    if (m_python.isEmpty())
        QSKIP("python3 is not installed");
    QProcess python;
    python.start(m_python, {QStringLiteral(FBD_SAME_VALUES_SCRIPT), original, saved});
    QVERIFY(python.waitForFinished(60000));
    // The script reports a difference through its exit code, and what it prints as errors becomes
    // the message of the failed test.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

void tst_DiagramFiles::corpus_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Each line the editor prints holds the text of its row, in this order.
    QTest::addColumn<QStringList>("problems");

    const auto row = [](const char *name, const QStringList &arguments, int exitCode,
                        const QStringList &problems) {
        QTest::newRow(name) << QString::fromLatin1(name) << arguments << exitCode << problems;
    };
    const QStringList script{QStringLiteral("--script"), QStringLiteral("@data/count3.edits"),
                             QStringLiteral("--block-index")};
    row("unknown-keys", {}, 0, {});
    // Blocks are named as the canvas names them, numbered among those of their type.
    row("unknown-block-numbers", {}, 0, {QStringLiteral("v.x #1：没有插件提供功能块类型“v.x”")});
    row("placeholder-text-position", {}, 0,
        {QStringLiteral("“v.x”；按读取时的原样保留"), QStringLiteral("v.x #1：没有位置")});
    row("choice-not-offered", {}, 0,
        {QStringLiteral("告警拆分 #1：OutputData1 的值“99-无此字段”不在功能块提供的选项中")});
    row("number-out-of-range", {}, 0,
        {QStringLiteral("告警拆分 #1：不能写入功能块（OutputNum=1e400：“1e400”不能转换为属性 "
                        "OutputNum 的类型 int）"),
         QStringLiteral("告警拆分 #2：没有位置")});
    row("type-not-text", {}, 0, {QStringLiteral("（无功能块类型） #1：其 \"type\" 不是文本")});
    row("nul-in-type", {}, 0, {QStringLiteral("“v\\u0000x”")});
    row("wire-twice", {}, 0, {QStringLiteral("连线 2：已略去：与连线 1 重复")});
    row("dynamic-property", {}, 0, {});
    // Integers written as integers, whatever their size within the canvas's reach.
    row("numbers-written", {}, 0, {});
    row("escapes-in-values", {}, 0, {});
    // Names written with escapes mean the same names, also beside the same names written plain.
    row("escapes-in-names", {}, 0, {});
    // A key given twice in an object the editor reads makes the diagram ambiguous.
    const auto twice = [](const char *where, const char *key, int first, int second) {
        return QStringLiteral("%1中的键 \"%2\" 出现了两次（偏移 %3 和 %4），图的含义不明确")
                .arg(QString::fromUtf8(where), QString::fromUtf8(key), QString::number(first),
                     QString::number(second));
    };
    row("repeated-key", {}, 2, {twice("告警拆分 #1 ", "x", 74, 82)});
    row("repeated-top-blocks", {}, 2, {twice("顶层对象 ", "blocks", 40, 137)});
    row("repeated-version", {}, 2, {twice("顶层对象 ", "version", 26, 40)});
    row("repeated-property", {}, 2, {twice("告警拆分 #1 的 \"properties\" ", "OutputNum", 105, 121)});
    row("repeated-item-index", {}, 2,
        {twice("告警拆分 #1 的 \"itemIndexes\" ", "OutputData1", 165, 183)});
    row("repeated-wire-key", {}, 2, {twice("连线 1 ", "from", 180, 250)});
    row("repeated-end-key", {}, 2, {twice("连线 1 的 \"to\" ", "port", 235, 249)});
    // Objects kept without being read keep both, byte for byte.
    row("repeated-kept", {}, 0, {QStringLiteral("v.x #1：没有插件提供功能块类型“v.x”")});
    // Keys at every depth the editor does not use, and keys as written (a lone surrogate too).
    row("nested-unknown-keys", {}, 0, {});
    row("version-point-zero", {}, 2, {QStringLiteral("的图格式版本为 1.0；本编辑器读取版本 1")});
    row("version-near-one", {}, 2,
        {QStringLiteral("的图格式版本为 0.99999999999999999999；本编辑器读取版本 1")});
    row("far-position", {}, 0,
        {QStringLiteral("告警拆分 #1：位置（1e308, 0）超出画布的范围（±100000000），放在左上角"),
         QStringLiteral("v.x #1：没有插件"),
         QStringLiteral("v.x #1：位置（-100000001, 5）超出画布的范围")});
    row("wire-between-outputs", {}, 0,
        {QStringLiteral("连线 1：已略去：两端都是输出：告警拆分 #1 时间 和 告警源 #1 告警"),
         QStringLiteral("连线 2：已略去：两端都是输入：告警拆分 #1 告警 和 告警拆分 #1 使能")});
    const auto encoding = [](const char *name) {
        return QStringLiteral("不是 UTF-8 编码的 JSON：它的编码是 %1；编辑器只读 UTF-8 的文件")
                .arg(QString::fromUtf8(name));
    };
    row("utf16-le-bom", {}, 2, {encoding("UTF-16（小端）")});
    row("utf32-be", {}, 2, {encoding("UTF-32（大端）")});
    row("utf8-bom", {}, 2, {encoding("带字节顺序标记的 UTF-8")});
    row("trailing-text", {}, 2, {QStringLiteral("不是有效的 JSON：文档结束后还有内容（偏移 54）")});
    row("invalid-utf8", {}, 2, {QStringLiteral("不是有效的 JSON：字符串中有无效的 UTF-8")});
    row("too-deep", {}, 2, {QStringLiteral("超出了编辑器的上限：嵌套超过 64 层")});
    // An entry that is no block is named by its place in the list.
    const QStringList entries{QStringLiteral("\"blocks\" 列表的第 1 项：已略去，它不是功能块"),
                              QStringLiteral("v.x #1：没有插件"), QStringLiteral("v.x #1：没有位置")};
    // entries.json lists a number, an alarm split block and a block of an unknown type.
    QTest::newRow("script on entry 1, in file order")
            << QStringLiteral("entries") << script + QStringList{QStringLiteral("1")} << 0
            << entries;
    QTest::newRow("script on an entry that is no block")
            << QStringLiteral("entries") << script + QStringList{QStringLiteral("0")} << 2
            << entries
                    + QStringList{QStringLiteral(
                            "--block-index 0：\"blocks\" 列表的第 1 项是数，不是功能块")};
    QTest::newRow("script on a placeholder")
            << QStringLiteral("entries") << script + QStringList{QStringLiteral("2")} << 2
            << entries + QStringList{QStringLiteral("--block-index 2：v.x #1 的类型没有插件提供")};
    QTest::newRow("block index that is no number")
            << QStringLiteral("entries") << script + QStringList{QStringLiteral("abc")} << 2
            << entries + QStringList{QStringLiteral("--block-index abc：不是整数")};
    // In English as well, and numbered among the blocks of a type; a refused run, which saves
    // nothing in another language.
    QTest::newRow("number-out-of-range, in English")
            << QStringLiteral("number-out-of-range")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + script
                    + QStringList{QStringLiteral("2")}
            << 2
            << QStringList{QStringLiteral("Alarm Split #1: cannot be written to the block "
                                          "(OutputNum=1e400: \"1e400\" does not convert to int, "
                                          "the type of property OutputNum)"),
                           QStringLiteral("Alarm Split #2: no position"),
                           QStringLiteral("--block-index 2: the diagram lists 2 entries")};
    QTest::newRow("script on an entry that is no block, in English")
            << QStringLiteral("entries")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + script
                    + QStringList{QStringLiteral("0")}
            << 2
            << QStringList{QStringLiteral("entry 1 of \"blocks\": left out, it is no block"),
                           QStringLiteral("v.x #1: No plug-in offers"),
                           QStringLiteral("v.x #1: no position"),
                           QStringLiteral("--block-index 0: entry 1 of \"blocks\" is a number, "
                                          "not a block")};
    QTest::newRow("block index beyond the entries")
            << QStringLiteral("entries") << script + QStringList{QStringLiteral("3")} << 2
            << entries
                    + QStringList{QStringLiteral(
                            "--block-index 3：图的 \"blocks\" 列表只有 3 项")};
}

void tst_DiagramFiles::corpus()
{
    QFETCH(QString, diagram);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, problems);
    const QString original = expand(QStringLiteral("@data/%1.json").arg(diagram));
    const QString saved = m_dir.filePath(QStringLiteral("saved.json"));
    // The rows share this file name, so a file left by an earlier row would make the check for its
    // existence below meaningless.
    QFile::remove(saved);

    const SRun run = runEditor(QStringList{original} + arguments
                               + QStringList{QStringLiteral("--save"), saved});
    QCOMPARE(run.exitCode, exitCode);
    // The numbers of lines are compared before the loop, which would otherwise read past the end
    // of the shorter list or miss extra lines.
    QCOMPARE(run.lines.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(run.lines.at(i).contains(problems.at(i)), qPrintable(run.lines.at(i)));
    // A file must exist after success and must not exist after a refusal.
    QCOMPARE(QFileInfo::exists(saved), exitCode == 0);
    if (exitCode != 0)
        return;

    // The exact bytes are compared just where the data folder holds a .saved file; the other
    // diagrams rely on the two checks below.
    const QString expected = expand(QStringLiteral("@data/%1.saved").arg(diagram));
    if (QFileInfo::exists(expected))
        QCOMPARE(readAll(saved), readAll(expected));
    // What the editor wrote, it writes again the same.
    const QString again = m_dir.filePath(QStringLiteral("again.json"));
    // Saving the saved file once more must change nothing, which shows that the editor's own form
    // is stable and can be read back by it.
    QCOMPARE(runEditor({saved, QStringLiteral("--save"), again}).exitCode, 0);
    QCOMPARE(readAll(again), readAll(saved));
    checkSameValues(original, saved);
}

void tst_DiagramFiles::listedMarksModified_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<bool>("modified");
    QTest::newRow("nothing listed") << QStringLiteral("unknown-keys") << false;
    QTest::newRow("choice not offered") << QStringLiteral("choice-not-offered") << true;
    QTest::newRow("number out of range") << QStringLiteral("number-out-of-range") << true;
    QTest::newRow("nested keys kept") << QStringLiteral("nested-unknown-keys") << false;
    // Kept as read, so there is nothing a save would change.
    QTest::newRow("placeholder without a position")
            << QStringLiteral("placeholder-text-position") << false;
}

// In the window, what a save would drop or change leaves the diagram modified.
void tst_DiagramFiles::listedMarksModified()
{
    QFETCH(QString, diagram);
    QFETCH(bool, modified);
    CMainWindow window(m_catalog);
    QStringList problems;
    QVERIFY(window.openDiagram(expand(QStringLiteral("@data/%1.json").arg(diagram)), &problems));
    // Two states are compared: the window's own flag and Qt's window property, which drives the
    // mark in the title bar. They have to change together.
    QCOMPARE(window.isModified(), modified);
    QCOMPARE(window.isWindowModified(), modified);
}

void tst_DiagramFiles::saveTargets_data()
{
    // An empty reason marks a target to which the save must succeed.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("它是文件夹，不是文件");
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("它是命名管道（FIFO）");
    QTest::newRow("character device")
            << QStringLiteral("device") << QStringLiteral("它是字符设备，不是普通文件");
    QTest::newRow("link in a loop") << QStringLiteral("loop") << QStringLiteral("链接断开或成环");
    QTest::newRow("link to nothing")
            << QStringLiteral("dangling") << QStringLiteral("链接断开或成环");
    QTest::newRow("link to a file") << QStringLiteral("link") << QString();
#endif
}

// Each target is made afresh in a folder of its own; a refused save leaves it as it was.
void tst_DiagramFiles::saveTargets()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The folder is deleted with everything in it at the end of the row, so no target is left for
    // the next one.
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target"));
    const QString other = folder.filePath(QStringLiteral("other"));
    // The system calls below take bytes in the encoding of the file system, not a QString.
    const QByteArray path = QFile::encodeName(target);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(target));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // The null device's numbers; only root may make one.
        if (::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("mknod is not allowed here");
    } else if (kind == QLatin1String("loop")) {
        // The first call makes target point to other and the second makes other point back to
        // target, so following either one finds no file.
        QVERIFY(QFile::link(other, target) && QFile::link(target, other));
    } else if (kind == QLatin1String("dangling")) {
        // Nothing named other exists, so the link leads nowhere, and the save must not create the
        // file it names.
        QVERIFY(QFile::link(other, target));
    } else {
        // The file starts with the text "old", so a save that did not reach it through the link
        // shows up in the comparison below.
        QVERIFY(writeAll(other, "old") && QFile::link(other, target));
#endif
    }
    const QFileInfo before(target);

    const SRun run = runEditor(
            {QStringLiteral("@data/unknown-keys.json"), QStringLiteral("--save"), target});
    const QFileInfo after(target);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    if (reason.isEmpty()) {
        // The link stays, and the file it leads to is replaced.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(other), readAll(expand(QStringLiteral("@data/unknown-keys.saved"))));
        return;
    }
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.first().contains(reason), qPrintable(run.lines.first()));
    // A refused save must not have put a regular file in place of the target, nor have made one at
    // the far end of a broken link.
    QCOMPARE(after.isFile(), false);
    // This looks for leftovers such as a temporary file, hidden ones included. The targets do not
    // count, because QDir lists FIFOs, devices and broken links only when asked for system files.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// The largest diagram the editor opens and saves, and one block more.
void tst_DiagramFiles::blockLimit()
{
    const QString fileName = m_dir.filePath(QStringLiteral("many.json"));
    const QString saved = m_dir.filePath(QStringLiteral("many-saved.json"));
    QByteArray blocks = R"({"type": "q"})";
    // The text already holds one block, so counting from 1 brings the total to exactly maxBlocks.
    for (int i = 1; i < CDiagramFile::maxBlocks; ++i)
        blocks += R"(, {"type": "q"})";
    QVERIFY(writeAll(fileName, diagramOf(blocks)));
    SRun run = runEditor({fileName, QStringLiteral("--save"), saved});
    QCOMPARE(run.exitCode, 0);
    // A block here causes two lines, one for its unknown type and one for its missing position, so
    // the limit also has to hold with the longest list of problems.
    QCOMPARE(run.lines.size(), 2 * CDiagramFile::maxBlocks);

    QVERIFY(writeAll(fileName, diagramOf(blocks + R"(, {"type": "q"})")));
    run = runEditor({fileName, QStringLiteral("--save"), saved});
    QCOMPARE(run.exitCode, 2);
    // The single line shows that the count is checked before the blocks are looked at; otherwise
    // their own problems would be listed too.
    QCOMPARE(run.lines,
             QStringList{QStringLiteral("%1 有 %2 个功能块，超过上限 %3 个")
                                 .arg(QDir::toNativeSeparators(fileName))
                                 .arg(CDiagramFile::maxBlocks + 1)
                                 .arg(CDiagramFile::maxBlocks)});
}

void tst_DiagramFiles::fileSizeLimit()
{
    const QString fileName = m_dir.filePath(QStringLiteral("padded.json"));
    const QString saved = m_dir.filePath(QStringLiteral("padded-saved.json"));
    const QByteArray diagram = diagramOf(QByteArray());
    QByteArray padded = diagram + QByteArray(int(CDiagramFile::maxFileSize) - diagram.size(), ' ');
    QVERIFY(writeAll(fileName, padded));
    QCOMPARE(runEditor({fileName, QStringLiteral("--save"), saved}).exitCode, 0);

    QVERIFY(writeAll(fileName, padded + ' '));
    const SRun run = runEditor({fileName, QStringLiteral("--save"), saved});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.first().contains(QStringLiteral("超过 %1 MiB 的上限")
                                                .arg(CDiagramFile::maxFileSize / (1024 * 1024))),
             qPrintable(run.lines.first()));
}

namespace {

// The values a JSON value holds, itself included.
int countValues(const QJsonValue &value)
{
    int count = 1;
    if (value.isObject()) {
        for (const QJsonValue &member : value.toObject())
            count += countValues(member);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            count += countValues(element);
    }
    return count;
}

// The texts of the entries of a list at depth 2 of the editor's layout, from where it starts.
QList<QByteArray> entryTexts(const QByteArray &saved, int from, int to)
{
    QList<QByteArray> texts;
    const QByteArray open = "\n    {";
    const QByteArray close = "\n    }";
    for (int at = saved.indexOf(open, from); at >= 0 && at < to; at = saved.indexOf(open, at + 1))
        texts.append(saved.mid(at, saved.indexOf(close, at) + close.size() - at));
    return texts;
}

} // namespace

// Blocks at the farthest positions a file may give are fitted into view together, and the
// canvas scrolls to each of them at its largest zoom.
void tst_DiagramFiles::farthestPositionsShown()
{
    const QString far = QString::number(CDiagramFile::maxCoordinate, 'f', 0);
    const QString fileName = m_dir.filePath(QStringLiteral("farthest.json"));
    QVERIFY(writeAll(fileName, diagramOf(QStringLiteral(R"({"type": "alarmsource", "x": -%1, "y": -%1},
                                                          {"type": "alarmsource", "x": %1, "y": %1})")
                                                 .arg(far)
                                                 .toUtf8())));
    CMainWindow window(m_catalog);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList problems;
    QVERIFY(window.openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());
    CDiagramView *view = window.getView();
    const QPointF corners[] = {{-CDiagramFile::maxCoordinate, -CDiagramFile::maxCoordinate},
                               {CDiagramFile::maxCoordinate, CDiagramFile::maxCoordinate}};
    QVERIFY(view->getZoom() > 0);
    for (const QPointF &corner : corners)
        QVERIFY(view->getVisibleRect().contains(corner));
    while (view->getZoom() < 4)
        view->zoomIn();
    for (const QPointF &corner : corners) {
        view->centerOn(corner);
        QVERIFY2(view->getVisibleRect().contains(corner), qPrintable(QStringLiteral("%1, %2")
                                                                     .arg(corner.x())
                                                                     .arg(corner.y())));
    }
}

void tst_DiagramFiles::saveSizeWithinLimits_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::newRow("Chinese") << QStringList();
    QTest::newRow("English") << QStringList{QStringLiteral("--lang"), QStringLiteral("en")};
}

// The limits agree, whatever the language: the largest diagram that opens (as many blocks
// as the limit takes, each the largest one here, an alarm split with 32 outputs of the
// field whose label is longest, and as many wires as the limit takes, with block numbers and
// positions of the largest width) is within the values and bytes a save may write.
void tst_DiagramFiles::saveSizeWithinLimits()
{
    QFETCH(QStringList, language);
    const QStringList fields = QStringLiteral("0-时间|1-域ID|2-位置ID|3-应用ID|4-优先级ID|5-内容|"
                                              "6-状态ID|7-专业ID|8-责任区ID|9-设备组标签|"
                                              "10-测点标签|11-设备标签")
                                       .split(QLatin1Char('|'));
    QByteArray blocks = R"({"type": "alarmsource", "x": -123456.7890123, "y": -123456.7890123})";
    for (int field = 0; field < fields.size(); ++field) {
        QByteArray properties = R"("OutputNum": 32)";
        QByteArray indexes;
        for (int output = 1; output <= 32; ++output) {
            properties += QStringLiteral(R"(, "OutputData%1": "%2")")
                                  .arg(output)
                                  .arg(fields.at(field))
                                  .toUtf8();
            indexes += QStringLiteral(R"(%1"OutputData%2": %3)")
                               .arg(QLatin1String(output == 1 ? "" : ", "))
                               .arg(output)
                               .arg(field)
                               .toUtf8();
        }
        blocks += R"(, {"type": "alarmsplit", "x": -123456.7890123, "y": -123456.7890123, )"
                  R"("properties": {)" + properties + R"(}, "itemIndexes": {)" + indexes + "}}";
    }
    const QString fileName = m_dir.filePath(QStringLiteral("largest.json"));
    const QString saved = m_dir.filePath(QStringLiteral("largest-saved.json"));
    QVERIFY(writeAll(fileName,
                     diagramOf(blocks).replace(
                             "]}", R"(], "wires": [{"from": {"block": 0, "port": "O1"}, )"
                                   R"("to": {"block": 1, "port": "I1"}}]})")));
    const SRun run = runEditor(QStringList{fileName} + language
                               + QStringList{QStringLiteral("--save"), saved});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList());
    const QByteArray text = readAll(saved);
    const QJsonObject document = QJsonDocument::fromJson(text).object();
    QCOMPARE(document.value(QStringLiteral("wires")).toArray().size(), 1);

    const int wiresAt = text.indexOf("\n  \"wires\"");
    const QList<QByteArray> blockTexts = entryTexts(text, 0, wiresAt);
    const QList<QByteArray> wireTexts = entryTexts(text, wiresAt, text.size());
    QCOMPARE(blockTexts.size(), fields.size() + 1);
    QCOMPARE(wireTexts.size(), 1);
    qint64 blockBytes = 0;
    for (const QByteArray &block : blockTexts)
        blockBytes = qMax(blockBytes, qint64(block.size()) + 2);
    // Two block numbers of the width the limit allows, and the list's separators.
    const qint64 wireBytes = wireTexts.first().size() + 2
            + 2 * (QByteArray::number(CDiagramFile::maxBlocks).size() - 2);
    int blockValues = 0;
    for (const QJsonValue &block : document.value(QStringLiteral("blocks")).toArray())
        blockValues = qMax(blockValues, countValues(block));
    const int wireValues = countValues(document.value(QStringLiteral("wires")).toArray().first());

    const qint64 largestBytes = CDiagramFile::maxBlocks * blockBytes
            + CDiagramFile::maxWires * wireBytes + text.size();
    QVERIFY2(largestBytes <= CDiagramFile::maxFileSize, qPrintable(QString::number(largestBytes)));
    const qint64 largestValues = qint64(CDiagramFile::maxBlocks) * blockValues
            + qint64(CDiagramFile::maxWires) * wireValues + countValues(document);
    QVERIFY2(largestValues <= CDiagramFile::maxValues,
             qPrintable(QString::number(largestValues)));
}

// A value the editor would refuse to read back is refused before anything is written.
void tst_DiagramFiles::saveWithinOpenLimits()
{
    const QString edits = m_dir.filePath(QStringLiteral("long.edits"));
    const QString saved = m_dir.filePath(QStringLiteral("long-saved.json"));
    // The value is 1048577 bytes long, one more than the limit of 1048576 named in the message
    // below.
    QVERIFY(writeAll(edits, "Note=" + QByteArray(1024 * 1024 + 1, 'a') + '\n'));
    const SRun run = runEditor({QStringLiteral("@data/dynamic-property.json"),
                                QStringLiteral("--script"), edits, QStringLiteral("--block-index"),
                                QStringLiteral("0"), QStringLiteral("--save"), saved});
    // The diagram and the script are accepted, so the exit code is that of a refused save and not
    // of a refused input.
    QCOMPARE(run.exitCode, 3);
    // The script's new property is noted first.
    QCOMPARE(run.lines.size(), 2);
    QVERIFY2(run.lines.last().contains(QStringLiteral("编辑器将无法再打开它：要保存的图 超出了"
                                                      "编辑器的上限：字符串超过 1048576 字节")),
             qPrintable(run.lines.last()));
    QVERIFY(!QFileInfo::exists(saved));
}

// A kernel file that says it is empty and would make a read wait for ever.
void tst_DiagramFiles::endlessFile()
{
    const QString endless = QStringLiteral("/proc/kmsg");
    if (!QFileInfo::exists(endless))
        QSKIP("no /proc/kmsg");
    const QString saved = m_dir.filePath(QStringLiteral("endless-saved.json"));
    // Should the editor try to read this file and block, runEditor() would end it after two
    // minutes with the exit code -1.
    const SRun diagram = runEditor({endless, QStringLiteral("--save"), saved});
    QCOMPARE(diagram.exitCode, 2);
    // The call value(0) gives an empty string if no line was printed, so the test fails with a
    // message instead of reading past the end.
    QVERIFY2(diagram.lines.value(0).endsWith(
                     QStringLiteral("这是内核在 /proc 或 /sys 中的文件，不可读取")),
             qPrintable(diagram.lines.value(0)));
    // The same file is given as the script, which has to be refused in the same way as a diagram.
    QCOMPARE(runEditor({QStringLiteral("@data/dynamic-property.json"), QStringLiteral("--script"),
                        endless, QStringLiteral("--block-index"), QStringLiteral("0"),
                        QStringLiteral("--save"), saved})
                     .exitCode,
             2);
    QVERIFY(!QFileInfo::exists(saved));
}

// A save that finds too little room says how much there is, as the file system says once the
// unfinished file is gone, and leaves nothing behind.
void tst_DiagramFiles::fullDisk()
{
#ifdef Q_OS_LINUX
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path());
    if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=128k") != 0)
        QSKIP("no tmpfs of its own may be mounted here (root only)");
    // Unmounted however the test ends (Qt 5.9 has no qScopeGuard).
    const struct SMount
    {
        QByteArray path;
        ~SMount() { ::umount(path.constData()); }
    } mounted{path};
    QVERIFY(writeAll(folder.filePath(QStringLiteral("fill")), QByteArray(60 * 1024, 'x')));
    const QString saved = folder.filePath(QStringLiteral("saved.json"));
    QByteArray blocks = R"({"type": "alarmsplit", "properties": {"OutputNum": 32}})";
    for (int i = 0; i < 200; ++i)
        blocks += R"(, {"type": "alarmsplit", "properties": {"OutputNum": 32}})";
    const QString diagram = m_dir.filePath(QStringLiteral("roomy.json"));
    QVERIFY(writeAll(diagram, diagramOf(blocks)));
    const SRun run = runEditor({diagram, QStringLiteral("--save"), saved});
    struct statvfs room;
    QCOMPARE(::statvfs(path.constData(), &room), 0);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.lines.last().contains(
                     QStringLiteral("剩余 %1 字节）").arg(qint64(room.f_bavail) * room.f_frsize)),
             qPrintable(run.lines.last()));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("fill")});
#else
    QSKIP("a file system of its own is mounted on Linux only");
#endif
}

void tst_DiagramFiles::ownerModeAndLinks_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<uint>("savedMode");
    QTest::newRow("owner and group may read") << 0640u << 0640u;
    QTest::newRow("setuid and setgid dropped") << 06750u << 0750u;
    QTest::newRow("private") << 0600u << 0600u;
}

// A save as root keeps the file's owner, group and permission bits, and, writing a new file,
// leaves another hard link to the old one with the old bytes.
void tst_DiagramFiles::ownerModeAndLinks()
{
#ifdef Q_OS_UNIX
    QFETCH(uint, mode);
    QFETCH(uint, savedMode);
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another owner");
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("no user nobody here");
    const group *nogroup = ::getgrnam("nogroup");
    const gid_t group = nogroup ? nogroup->gr_gid : nobody->pw_gid;
    QTemporaryDir folder;
    const QString fileName = copyDiagram(folder);
    const QString link = folder.filePath(QStringLiteral("link.json"));
    const QByteArray path = QFile::encodeName(fileName);
    QVERIFY(::chown(path.constData(), nobody->pw_uid, group) == 0);
    QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
    QCOMPARE(::link(path.constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray before = readAll(fileName);

    QCOMPARE(runEditor({fileName, QStringLiteral("--save"), fileName}).exitCode, 0);
    struct stat status;
    QCOMPARE(::stat(path.constData(), &status), 0);
    QCOMPARE(status.st_uid, nobody->pw_uid);
    QCOMPARE(status.st_gid, group);
    QCOMPARE(uint(status.st_mode & 07777), savedMode);
    QCOMPARE(readAll(fileName), readAll(expand(QStringLiteral("@data/unknown-keys.saved"))));
    QCOMPARE(readAll(link), before);
#else
    QSKIP("owners and modes are those of Unix");
#endif
}

QString tst_DiagramFiles::copyDiagram(const QTemporaryDir &folder) const
{
    const QString fileName = folder.filePath(QStringLiteral("plant.json"));
    return writeAll(fileName, readAll(expand(QStringLiteral("@data/unknown-keys.json"))))
            ? fileName
            : QString();
}

namespace {

const QByteArray otherProgram = diagramOf(R"({"type": "alarmnotice", "x": 1, "y": 2})");

QPushButton *findButton(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

void tst_DiagramFiles::changedOnDisk_data()
{
    QTest::addColumn<QString>("answer");
    // What the file holds once the save was answered; none when nothing is asked.
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("savedAside");
    QTest::newRow("overwrite") << QStringLiteral("覆盖(&O)") << true << false;
    QTest::newRow("cancel") << QStringLiteral("取消") << false << false;
    QTest::newRow("save as") << QStringLiteral("另存为(&A)...") << false << true;
}

// In the window, a save over another program's change asks first; the file keeps that change
// unless the user overwrites it.
void tst_DiagramFiles::changedOnDisk()
{
    QFETCH(QString, answer);
    QFETCH(bool, overwritten);
    QFETCH(bool, savedAside);
    QTemporaryDir folder;
    const QString fileName = copyDiagram(folder);
    const QString aside = folder.filePath(QStringLiteral("aside.json"));
    CMainWindow window(m_catalog);
    QStringList problems;
    QVERIFY(window.openDiagram(fileName, &problems));
    QVERIFY(writeAll(fileName, otherProgram));

    QString asked;
    // Save As shows its dialog once the question has gone.
    QTimer dialogs;
    connect(&dialogs, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Typed in, and accepted once it is still there at the next tick: a name selected
            // before the dialog is shown gives way to the diagram's, and on a busy machine the
            // dialog puts the diagram's in after it is shown too.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (edit->text() != aside) {
                edit->setText(aside);
                return;
            }
            dialogs.stop();
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    QTimer::singleShot(0, this, [&] {
        auto *box = window.findChild<QMessageBox *>(QStringLiteral("confirmOverwrite"));
        QVERIFY(box);
        asked = box->text();
        QPushButton *button = findButton(box, answer);
        QVERIFY(button);
        dialogs.start(20);
        button->click();
    });
    QCOMPARE(window.saveDiagram(fileName), overwritten || savedAside);
    QVERIFY2(asked.contains(QStringLiteral("其他程序在本图打开或上次保存之后改动了")),
             qPrintable(asked));
    QCOMPARE(readAll(fileName) == otherProgram, !overwritten);
    QCOMPARE(QFileInfo::exists(aside), savedAside);
    // Once saved, the editor's own file is no change: the next save asks nothing.
    if (overwritten)
        QVERIFY(window.saveDiagram(fileName));
}

void tst_DiagramFiles::reloadOffered_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("written in place") << QStringLiteral("in place");
    QTest::newRow("renamed into place") << QStringLiteral("renamed");
    QTest::newRow("removed, then written again") << QStringLiteral("removed");
}

// While a diagram is open, another program's change to its file offers to reload it, however
// the program writes it.
void tst_DiagramFiles::reloadOffered()
{
    QFETCH(QString, how);
    QTemporaryDir folder;
    const QString fileName = copyDiagram(folder);
    CMainWindow window(m_catalog);
    QStringList problems;
    QVERIFY(window.openDiagram(fileName, &problems));
    QCOMPARE(window.getDiagram()->getBlockIds().size(), 2);
    // The editor's own save is no change.
    QVERIFY(window.saveDiagram(fileName));
    QTest::qWait(200);
    QVERIFY(!window.findChild<QMessageBox *>(QStringLiteral("offerReload")));

    QString offered;
    bool answered = false;
    const auto answer = [&] {
        auto *box = window.findChild<QMessageBox *>(QStringLiteral("offerReload"));
        if (!box || !box->isVisible())
            return false;
        offered = box->text();
        findButton(box, QStringLiteral("重新载入(&R)"))->click();
        answered = true;
        return true;
    };
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!answered)
            answer();
    });
    poll.start(20);
    const QString aside = folder.filePath(QStringLiteral("aside.json"));
    if (how == QLatin1String("renamed")) {
        QVERIFY(writeAll(aside, otherProgram));
        QVERIFY(::rename(QFile::encodeName(aside).constData(),
                         QFile::encodeName(fileName).constData())
                == 0);
    } else {
        if (how == QLatin1String("removed")) {
            QVERIFY(QFile::remove(fileName));
            // Gone, the file holds nothing to lose, and nothing is offered.
            QTest::qWait(200);
            QVERIFY(!answered);
        }
        QVERIFY(writeAll(fileName, otherProgram));
    }
    QTRY_VERIFY(answered);
    QVERIFY2(offered.contains(QStringLiteral("其他程序改动了")), qPrintable(offered));
    QCOMPARE(window.getDiagram()->getBlockIds().size(), 1);
    QVERIFY(!window.isModified());
}

void tst_DiagramFiles::changedOnDiskBatch_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("refused");
    QTest::newRow("other bytes") << otherProgram << true;
    // Touched, or written again alike: the same bytes are no change.
    QTest::newRow("same bytes") << QByteArray() << false;
}

// A batch run saves through the document alone, as here: a change on disk refuses the save
// (status 3), with the reason, and leaves the change in place.
void tst_DiagramFiles::changedOnDiskBatch()
{
    QFETCH(QByteArray, written);
    QFETCH(bool, refused);
    QTemporaryDir folder;
    const QString fileName = copyDiagram(folder);
    const QByteArray before = readAll(fileName);
    CDiagram diagram(CDiagramFile::getFactory(m_catalog));
    CDocumentFile document(&diagram);
    QStringList problems;
    QString error;
    QVERIFY(document.open(fileName, &problems, &error));
    QTest::qWait(20);
    QVERIFY(writeAll(fileName, written.isEmpty() ? before : written));
    QCOMPARE(CDiagramFile::save(fileName, document, &error), !refused);
    if (refused) {
        QVERIFY2(error.contains(QStringLiteral("其他程序在本图打开或上次保存之后改动了")),
                 qPrintable(error));
        QCOMPARE(readAll(fileName), written);
    }
    // The command line saving a diagram in place finds nothing changed.
    QCOMPARE(runEditor({fileName, QStringLiteral("--save"), fileName}).exitCode, 0);
}

// CMainWindow is a window, so this test needs the application object with user interface support
// that QTEST_MAIN sets up; QTEST_GUILESS_MAIN would not be enough.
QTEST_MAIN(tst_DiagramFiles)
#include "tst_diagramfiles.moc"
