/*
 * Runs the fbd-inspect tool with many argument lists and compares its exit code, report and
 * messages with what is expected. initTestCase() fills a temporary folder with edits files,
 * plug-in copies and links, which the rows name as "@tmp/..."; expand() turns such names into real
 * paths, both in the arguments and in the expected text. The table in paths_data() looks for
 * fragments of the text report, while json() and english() decode the JSON report and compare its
 * fields. On Unix, hostileRuns() starts the tool through a shell, for cases that need
 * redirections, a raw byte in a file name or a plug-in that ends the process.
 */
#include "inspectrun.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLibraryInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

class tst_Inspect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest pairs the two by name: it calls paths_data() first and then paths() once for each
    // row, so a renamed slot has to keep its partner's name plus "_data".
    void paths_data();
    void paths();
    void json();
    void english();
#ifdef Q_OS_UNIX
    // The declarations stand under the same condition as the definitions further down; with one
    // condition changed and not the other, the build breaks on one platform or the tests drop out.
    void hostileRuns_data();
    void hostileRuns();
#endif

private:
    QString expand(QString text) const;
    CInspectResult run(const QStringList &arguments) const;
    QJsonObject runJson(const QStringList &arguments) const;

    // Lives as long as the test object and is deleted with it, contents included. initTestCase()
    // fills it once, so a row that changed a file here would change what later rows see.
    QTemporaryDir m_dir;
};

namespace {

// The build's plug-in folder holds the example blocks beside the module.
const QStringList splitBlock{QStringLiteral("--block"), QStringLiteral("alarmsplit")};
// Built from splitBlock, so it has to stay below it: namespace-scope objects of one source file
// are initialised in the order they are written. The count comes before the choice because the
// choice belongs to the second output.
const QStringList secondFieldChosen = splitBlock
        + QStringList{QStringLiteral("OutputNum=2"), QStringLiteral("OutputData2=4-优先级ID")};

// Collects one field from each object of a JSON array, in array order, so that a whole column of
// the report can be compared in one step. A value that is not an array gives an empty list.
QStringList names(const QJsonValue &rows, const char *key)
{
    QStringList list;
    // The detour through QVariant turns numbers into text, 3 into "3", where
    // QJsonValue::toString() would give an empty string. A row without the key adds an empty
    // string and is not skipped, so positions in the list match the rows of the array.
    for (const QJsonValue &row : rows.toArray())
        list.append(row.toObject().value(QLatin1String(key)).toVariant().toString());
    return list;
}

} // namespace

// Prepares the files and folders that the rows name under "@tmp". QtTest runs it once before the
// other tests, and a failed check here stops the run before any row can fail for want of a file.
void tst_Inspect::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile edits(m_dir.filePath(QStringLiteral("edits.txt")));
    QVERIFY(edits.open(QIODevice::WriteOnly));
    edits.write("# two outputs, a field for the second\nOutputNum=2\n\nOutputData2=4-优先级ID\n");
    edits.close();
    // Not "nul.edits": Windows reserves the name NUL, whatever its extension.
    QFile nul(m_dir.filePath(QStringLiteral("withnul.edits")));
    QVERIFY(nul.open(QIODevice::WriteOnly));
    // The length is given because a QByteArray made from a plain literal would end at the NUL. It
    // is 26 bytes for the comment line, 9 for the name, 1 for the NUL, 6 for "junk=5" and 1 for
    // the line end, 43 in total; a change to the text needs a new count.
    nul.write(QByteArray("# a NUL cuts a name short\nOutputNum\0junk=5\n", 43));
    nul.close();
    // Sparse: one byte over the limit costs no disk.
    QFile large(m_dir.filePath(QStringLiteral("large.edits")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(16 * 1024 * 1024 + 1));
    large.close();
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("empty")));
    // Holds a block plug-in next to one with another IID, so that a search of the folder has one
    // file to accept and one to pass over.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("mixed")));
    QVERIFY(QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        expand(QStringLiteral("@tmp/mixed/libalarmsplit.so"))));
    QVERIFY(QFile::copy(QStringLiteral(OTHER_IID_PLUGIN_PATH),
                        expand(QStringLiteral("@tmp/mixed/libother.so"))));
    // A second file with the same block type as the sound plug-in, for the row in which two
    // plug-ins compete for one type.
    QVERIFY(QFile::copy(QStringLiteral(SOUND_PLUGIN_PATH),
                        expand(QStringLiteral("@tmp/libsound-copy.so"))));
#ifdef Q_OS_UNIX
    // QFile::link() takes the target first and the new link second. The target need not exist yet,
    // so the two links can be made one after the other: loop-a points to loop-b, and loop-b back
    // to loop-a.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("loop-b")),
                        m_dir.filePath(QStringLiteral("loop-a"))));
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("loop-a")),
                        m_dir.filePath(QStringLiteral("loop-b"))));
#endif
}

// The rows name files as on Linux, under "@tmp" for the test's folder; this gives them the
// platform's library suffix and separators, as the tool shows them.
QString tst_Inspect::expand(QString text) const
{
    // Comes before the folder is filled in, so that a temporary path that happens to contain ".so"
    // stays as it is. With a module named *.dll, "@tmp/libnone.so" becomes "@tmp/libnone.dll";
    // where the suffix is "so" the text does not change.
    text.replace(QLatin1String(".so"),
                 QLatin1Char('.') + QFileInfo(QStringLiteral(ALARMSPLIT_PLUGIN_PATH)).suffix());
    // A path ends at white space, a colon, a double quote or a parenthesis, which are the
    // characters that follow it in the tool's messages. From "@tmp/edits.txt:2: OutputNum=2" it
    // takes "@tmp/edits.txt" and leaves the line number alone. A fixture name must therefore
    // contain none of them.
    static const QRegularExpression path(QStringLiteral("@tmp[^\\s:\"()]*"));
    int from = 0;
    for (QRegularExpressionMatch match = path.match(text); match.hasMatch();
         match = path.match(text, from)) {
        // The 4 is the length of "@tmp". Separators are converted in the matched path alone, so a
        // slash elsewhere in the text, as in "FBD Interface/1.0", is kept on Windows too.
        const QString native
                = QDir::toNativeSeparators(match.captured().replace(0, 4, m_dir.path()));
        text.replace(match.capturedStart(), match.capturedLength(), native);
        // The search goes on behind the inserted path, whose length differs from the text it
        // replaced. In "fbd-inspect: @tmp/edits.txt: ..." the match starts at 13; with the folder
        // "/tmp/ab" the new path has 17 characters, so the next search starts at 30.
        from = match.capturedStart() + native.size();
    }
    return text;
}

// Expands the arguments by the same rules that paths() applies to the expected text, so that both
// sides name the same file.
CInspectResult tst_Inspect::run(const QStringList &arguments) const
{
    QStringList expanded;
    for (const QString &argument : arguments)
        expanded.append(expand(argument));
    return runInspect(expanded);
}

// For reports whose top level is a JSON object. The plug-in list is an array, so json() decodes
// that one itself.
QJsonObject tst_Inspect::runJson(const QStringList &arguments) const
{
    return readJsonReport(run(QStringList{QStringLiteral("--json")} + arguments));
}

// Each row gives the arguments, the exit code, the fragments that standard output has to contain
// and a fragment of standard error. An empty list of fragments demands an empty standard output,
// and an empty error text demands that the tool printed no message of its own. In these rows 0 is
// a finished report, 1 an edit that the block refused, and 2 arguments, files or plug-ins that the
// tool could not use.
void tst_Inspect::paths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");

    // Already in native form because it serves as an argument and as part of the expected message;
    // expand() converts separators just in "@tmp" paths.
    const QString other = QDir::toNativeSeparators(QStringLiteral(OTHER_IID_PLUGIN_PATH));
#ifdef QT_NO_DEBUG
    const QString debug = QStringLiteral("debug         no");
#else
    const QString debug = QStringLiteral("debug         yes");
#endif

    // With OutputNum at 0 the OL output is still there. The configuration check reports an error
    // text, yet the exit code is 0: an incomplete block is a finding of the report and not a
    // failure of the run.
    QTest::newRow("new block")
            << splitBlock << 0
            << QStringList{QStringLiteral("Inputs\n"
                                          "   0  I1  4 PortDataAlarm   告警\n"
                                          "   1  IL  2 PortDataEnable  使能\n"),
                           QStringLiteral("Outputs\n   0  OL  2 PortDataEnable  使能\n"),
                           QStringLiteral("Property panel\n  OutputNum  输出个数 = 0  [integer]\n"),
                           QStringLiteral("Configuration check\n  拆分个数必须大于0\n"),
                           QStringLiteral("created by    meta-object constructor\n"),
                           QStringLiteral("Notifications\n  (none)\n")}
            << QString();
    // The number before the dash is the position in the list of choices and the text behind it
    // becomes the port's name: "4-优先级ID" names O2 "优先级ID". O1 was given no choice and keeps the
    // first item. The removed port appears as a placeholder, since its real identifier would make
    // the text differ from run to run.
    QTest::newRow("two outputs, a field for the second")
            << secondFieldChosen << 0
            << QStringList{QStringLiteral("Outputs\n"
                                          "   0  O1  3 PortDataText    时间\n"
                                          "   1  O2  0 PortDataId      优先级ID\n"
                                          "   2  OL  2 PortDataEnable  使能\n"),
                           QStringLiteral(
                                   "  OutputData2  输出端口2数据 = \"4-优先级ID\"  [choice]\n"
                                   "               items: as for OutputData1\n"),
                           QStringLiteral("Configuration check\n  passed\n"),
                           QStringLiteral("Notifications\n"
                                          "   1  signalPortSizeChanged()\n"
                                          "   2  signalPortRemoved(<identifier of O2>)\n"
                                          "   3  signalPortChanged()\n"
                                          "   4  signalDynamicPropertyChanged(\"OutputData2\")\n")}
            << QString();
    // The edits of the file come before the one on the command line, and each carries its origin:
    // file and line for the first two, nothing for the last. The outputs then show that both
    // fields took effect.
    QTest::newRow("edits file")
            << splitBlock
                    + QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/edits.txt"),
                                  QStringLiteral("OutputData1=5-内容")}
            << 0
            << QStringList{QStringLiteral(
                                   "  applied      @tmp/edits.txt:2: OutputNum=2\n"
                                   "  applied      @tmp/edits.txt:4: OutputData2=4-优先级ID\n"
                                   "  applied      OutputData1=5-内容\n"),
                           QStringLiteral("   0  O1  3 PortDataText    内容\n"
                                          "   1  O2  0 PortDataId      优先级ID\n")}
            << QString();
    // 33 is one above the block's limit of 32. The refusal ends the edits, so the valid
    // OutputNum=1 behind it is not applied and the block keeps its single OL output. The block's
    // own message has to appear among the notifications, marked as the refusal, and again on
    // standard error.
    QTest::newRow("refused count")
            << splitBlock
                    + QStringList{QStringLiteral("OutputNum=33"), QStringLiteral("OutputNum=1")}
            << 1
            << QStringList{QStringLiteral("  refused      OutputNum=33\n"
                                          "  not applied  OutputNum=1\n"),
                           QStringLiteral(
                                   "   1  signalErrorDisplay(\"输出个数不能超过32个！！！\")  "
                                   "[refusal]\n\n"),
                           QStringLiteral("Outputs\n   0  OL  2 PortDataEnable  使能\n")}
            << QStringLiteral("fbd-inspect: OutputNum=33: refused: 输出个数不能超过32个！！！\n");
    // The good edit in front is not applied either, and no notification is recorded: a value that
    // does not convert is found before the block is touched. That is why the code is 2 here and 1
    // for a refusal by the block. The "count" rows that follow try numbers that would pass if cut
    // to 32 bits: 4294967298 is 2^32 + 2 and would become 2, and -4294967295 would become 1.
    QTest::newRow("count that is not a number")
            << splitBlock
                    + QStringList{QStringLiteral("OutputNum=2"), QStringLiteral("OutputNum=abc")}
            << 2
            << QStringList{QStringLiteral("  not applied  OutputNum=2\n"
                                          "  not applied  OutputNum=abc\n"),
                           QStringLiteral("Outputs\n   0  OL  2 PortDataEnable  使能\n"),
                           QStringLiteral("Notifications\n  (none)\n")}
            << QStringLiteral("fbd-inspect: OutputNum=abc: \"abc\" does not convert to int, the "
                              "type of property OutputNum\n");
    // Never wrapped or cut to an int, never taken for another refusal.
    for (const char *count :
         {"4294967298", "-4294967295", "2147483648", "4294967296", "1e3", "2.7"})
        QTest::newRow(qPrintable(QStringLiteral("count %1").arg(QLatin1String(count))))
                << splitBlock + QStringList{QStringLiteral("OutputNum=") + QLatin1String(count)}
                << 2
                << QStringList{QStringLiteral("  not applied  OutputNum=%1\n")
                                       .arg(QLatin1String(count)),
                               QStringLiteral("Notifications\n  (none)\n")}
                << QStringLiteral("fbd-inspect: OutputNum=%1: \"%1\" does not convert to int, the "
                                  "type of property OutputNum\n")
                           .arg(QLatin1String(count));
    // No block is chosen here, yet the message expected is about the edits file and not about the
    // choice between several plug-ins. The doubled backslash in the expected text stands for one
    // printed backslash, followed by the digit 0.
    QTest::newRow("NUL in an edits file")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/withnul.edits")} << 2
            << QStringList()
            << QStringLiteral(
                       "fbd-inspect: @tmp/withnul.edits:2: \"OutputNum\\0junk=5\" holds a NUL "
                       "character (shown as \\0)\n");
    QTest::newRow("edits file of more than 16 MiB")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/large.edits")} << 2
            << QStringList()
            << QStringLiteral("fbd-inspect: @tmp/large.edits: larger than the limit of 16 MiB\n");
    QTest::newRow("edits file that is a folder")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/empty")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/empty: a folder, not a file\n");
#ifdef Q_OS_UNIX
    // /dev/zero has no end, so a tool that simply read its edits file to the end would not come
    // back. The kind of file has to be settled before the reading starts.
    QTest::newRow("edits file that is a device")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("/dev/zero")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: /dev/zero: not a regular file\n");
#endif
    // An empty value after the equals sign counts as no value, with the same wording as for an
    // option that ends the command line, as in the next row.
    QTest::newRow("--edits without a value")
            << QStringList{QStringLiteral("--edits=")} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: --edits needs a value\n");
    QTest::newRow("--plugin as the last argument")
            << QStringList{QStringLiteral("OutputNum=1"), QStringLiteral("--plugin")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: --plugin needs a value\n");
    QTest::newRow("--plugin of a folder")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral("@tmp/empty")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/empty: a folder, not a file\n");
    QTest::newRow("--plugin-dir of a file")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/edits.txt")} << 2
            << QStringList()
            << QStringLiteral("fbd-inspect: @tmp/edits.txt: a file, not a folder\n");
    // With --root the report is about the plug-in object itself, where the other rows get a block
    // from the meta-object constructor. The edit shows that this object takes properties too.
    QTest::newRow("the plug-in object")
            << splitBlock + QStringList{QStringLiteral("--root"), QStringLiteral("OutputNum=1")}
            << 0
            << QStringList{QStringLiteral("created by    plug-in object\n"),
                           QStringLiteral("   0  O1  3 PortDataText    时间\n")}
            << QString();
    // One long fragment, so the path and the lines below it have to follow each other without a
    // gap. The literal ends in the two spaces that indent the debug line, which is appended
    // because its text depends on the build.
    QTest::newRow("list") << QStringList{QStringLiteral("--list")} << 0
                          << QStringList{QDir::toNativeSeparators(
                                                 QStringLiteral(ALARMSPLIT_PLUGIN_PATH))
                                         + QStringLiteral("\n"
                                                          "  class name    AlarmSplitPlugin\n"
                                                          "  block type    alarmsplit\n"
                                                          "  display name  告警拆分\n"
                                                          "  Qt version    " QT_VERSION_STR "\n  ")
                                         + debug + QLatin1Char('\n')}
                          << QString();
    // A foreign plug-in met while searching a folder is skipped with a note and the run succeeds.
    // The "foreign plug-in" row names the same kind of file with --plugin, and there it ends the
    // run with code 2.
    QTest::newRow("folder with a foreign plug-in")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/mixed"),
                           QStringLiteral("--list")}
            << 0 << QStringList{QStringLiteral("@tmp/mixed/libalarmsplit.so\n")}
            << QStringLiteral("fbd-inspect: skipped @tmp/mixed/libother.so: IID \"Other/1.0\" "
                              "is not \"FBD Interface/1.0\"\n");
    QTest::newRow("one of several plug-ins")
            << QStringList{QStringLiteral("--block"), QStringLiteral("alarmsource")} << 0
            << QStringList{QStringLiteral("  type          alarmsource\n"),
                           QStringLiteral("Inputs\n  (none)\n"),
                           QStringLiteral("Outputs\n"
                                          "   0  O1  4 PortDataAlarm   告警\n"
                                          "   1  OL  2 PortDataEnable  使能\n")}
            << QString();
    // The expected text stops at the parenthesis because the path of the plug-in follows there.
    // The count of 3 depends on what the build puts into the plug-in folder and has to agree with
    // the list in json().
    QTest::newRow("several plug-ins")
            << QStringList() << 2 << QStringList()
            << QStringLiteral("fbd-inspect: 3 block plug-ins found, choose one with --block: "
                              "alarmnotice (");
    // Both files offer the same type, and the one named first is taken. The order of the two
    // --plugin options thus decides which path the note reports as taken and which as left.
    QTest::newRow("two plug-ins of one type")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral(SOUND_PLUGIN_PATH),
                           QStringLiteral("--plugin"), QStringLiteral("@tmp/libsound-copy.so"),
                           QStringLiteral("--block"),  QStringLiteral("fixture-sound")}
            << 0 << QStringList{QStringLiteral("  type          fixture-sound\n")}
            << QStringLiteral("fbd-inspect: note: 2 plug-ins offer the block type "
                              "\"fixture-sound\": taking %1, leaving @tmp/libsound-copy.so\n")
                       .arg(QDir::toNativeSeparators(
                               QFileInfo(QStringLiteral(SOUND_PLUGIN_PATH)).absoluteFilePath()));
    // The message lists the types that the search did find. The foreign plug-in in the same folder
    // offers none and is missing from that list.
    QTest::newRow("unknown block type")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/mixed"),
                           QStringLiteral("--block"), QStringLiteral("nosuch")}
            << 2 << QStringList()
            << QStringLiteral("fbd-inspect: no plug-in found offers the block type \"nosuch\": "
                              "alarmsplit (@tmp/mixed/libalarmsplit.so)\n");
    QTest::newRow("foreign plug-in")
            << QStringList{QStringLiteral("--plugin"), other} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: %1: IID \"Other/1.0\" is not \"FBD Interface/1.0\"\n")
                       .arg(other);
    const QString newer = QDir::toNativeSeparators(QStringLiteral(NEWER_QT_PLUGIN_PATH));
    // The plug-in is expected to claim the minor version after the one this test was compiled
    // with: built with 5.15.2, the message has to name 5.16.2. The host's version comes from
    // qVersion(), the library in use at run time, which may differ from the headers.
    QTest::newRow("plug-in built against a newer Qt")
            << QStringList{QStringLiteral("--plugin"), newer} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: %1: built against Qt %2.%3.%4, but this host runs Qt "
                              "%5: build it against Qt %5 or older\n")
                       .arg(newer)
                       .arg(QT_VERSION_MAJOR)
                       .arg(QT_VERSION_MINOR + 1)
                       .arg(QT_VERSION_PATCH)
                       .arg(QString::fromLatin1(qVersion()));
    const QString otherBuildPlugin
            = QDir::toNativeSeparators(QStringLiteral(OTHER_BUILD_PLUGIN_PATH));
    const QStringList otherBuild{QStringLiteral("--plugin"), otherBuildPlugin};
#ifdef Q_OS_WIN
    // Composes the refusal from the build of the running Qt: the plug-in is the opposite kind, so
    // a debug Qt gives "a release build, but this host runs a debug build". Passing the strings in
    // one arg() call fills the places in a single pass, so a percent sign in the plug-in's path is
    // not taken for another place.
    const auto otherBuildRefusal = [](const QString &plugin) {
        const QString pluginBuild = QLibraryInfo::isDebugBuild() ? QStringLiteral("release")
                                                                 : QStringLiteral("debug");
        const QString qtBuild = QLibraryInfo::isDebugBuild() ? QStringLiteral("debug")
                                                             : QStringLiteral("release");
        return QStringLiteral("fbd-inspect: %1: a %2 build, but this host runs a %3 build of Qt "
                              "%4, which loads no %2 plug-in: build it in %3\n")
                .arg(plugin, pluginBuild, qtBuild, QString::fromLatin1(qVersion()));
    };
    QTest::newRow("plug-in of the other build, which Qt on Windows refuses")
            << otherBuild << 2 << QStringList() << otherBuildRefusal(otherBuildPlugin);
#ifdef PEER_BUILD_PLUGIN_PATH
    const QString peerModule = QDir::toNativeSeparators(QStringLiteral(PEER_BUILD_PLUGIN_PATH));
    QTest::newRow("the module built in the other configuration")
            << QStringList{QStringLiteral("--plugin"), peerModule} << 2 << QStringList()
            << otherBuildRefusal(peerModule);
#endif
#else
    // Outside Windows the same file has to load and give a normal report, so the two branches
    // expect opposite results from equal arguments.
    QTest::newRow("plug-in of the other build, which Qt here loads")
            << otherBuild << 0
            << QStringList{QStringLiteral("type          fixture-record-debug\n")} << QString();
#endif
    QTest::newRow("unknown plug-in file")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral("@tmp/libnone.so")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/libnone.so: no such file\n");
    // The expected text has no line end, which leaves room for a reason after it. The same holds
    // for "missing edits file", whose text stops behind the colon.
    QTest::newRow("file that is no plug-in")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral("@tmp/edits.txt")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/edits.txt: not a Qt plug-in");
    QTest::newRow("empty folder") << QStringList{QStringLiteral("--plugin-dir"),
                                                 QStringLiteral("@tmp/empty")}
                                  << 2 << QStringList()
                                  << QStringLiteral(
                                             "fbd-inspect: no block plug-in found in @tmp/empty\n");
    // Rejected as an argument, before there is a report to print; standard output stays empty. A
    // value of the wrong type, in contrast, is shown in a report as "not applied".
    QTest::newRow("edit without '='")
            << splitBlock + QStringList{QStringLiteral("OutputNum")} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: \"OutputNum\" is not NAME=VALUE\n");
    QTest::newRow("missing edits file")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/none.txt")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/none.txt: ");
    QTest::newRow("list with edits")
            << QStringList{QStringLiteral("--list"), QStringLiteral("OutputNum=2")} << 2
            << QStringList()
            << QStringLiteral("fbd-inspect: --list takes neither edits nor --root nor --block\n");
    // The sentence is the one QCommandLineParser gives for an unknown option, with the tool's
    // prefix in front.
    QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: Unknown option 'frobnicate'.\n");
    // Qt stores a value under an undeclared name as a dynamic property, so the misspelt edit
    // succeeds and changes no output. The note on standard error is what tells the user about it.
    QTest::newRow("misspelt name")
            << splitBlock + QStringList{QStringLiteral("OuputNum=2")} << 0
            << QStringList{QStringLiteral("  applied      OuputNum=2\n")}
            << QStringLiteral("fbd-inspect: note: OuputNum is not a property of the block; "
                              "written as a new text property\n");
    // The edit in front has been applied by the time the unknown name ends the run, unlike a value
    // that does not convert, which holds back the edits before it as well.
    QTest::newRow("misspelt name, strict")
            << splitBlock
                    + QStringList{QStringLiteral("--strict"), QStringLiteral("OutputNum=1"),
                                  QStringLiteral("OuputNum=2")}
            << 2
            << QStringList{QStringLiteral("  applied      OutputNum=1\n"
                                          "  not applied  OuputNum=2\n")}
            << QStringLiteral("fbd-inspect: OuputNum=2: OuputNum is not a property of the block "
                              "(--strict)\n");
    // The name contains the markers that QString::arg() replaces. If it were filled into a message
    // and another arg() call followed, the next value would land inside the file name; the row
    // demands the name unchanged.
    QTest::newRow("placeholders in a file name")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/a%1%2.txt")} << 2
            << QStringList() << QStringLiteral("fbd-inspect: @tmp/a%1%2.txt: no such file\n");
#ifdef Q_OS_UNIX
    QTest::newRow("symlink loop")
            << QStringList{QStringLiteral("--edits"), QStringLiteral("@tmp/loop-a")} << 2
            << QStringList()
            << QStringLiteral("fbd-inspect: @tmp/loop-a: a loop of symbolic links\n");
    QTest::newRow("folder that is a symlink loop")
            << QStringList{QStringLiteral("--plugin-dir"), QStringLiteral("@tmp/loop-a")} << 2
            << QStringList()
            << QStringLiteral("fbd-inspect: @tmp/loop-a: a loop of symbolic links\n");
#endif
    // NUL, ESC, a C1 control, a lone surrogate, a right-to-left override, an isolate, a
    // zero-width space, a line separator and a byte order mark from the block, shown escaped.
    const QString hostileText
            = QStringLiteral("\\u0000\\u001b[2J\\u009b\\ud800\\u202e\\u2066\\u200b\\u2028\\ufeff");
    // The three fragments cover text from different places: the display name, the stored _ShowName
    // and a property value. Each expected escape is plain text, a backslash, "u" and four
    // hexadecimal digits, so the raw characters must not reach the terminal in any of these
    // places.
    QTest::newRow("control characters")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral(CONTROL_TEXT_PLUGIN_PATH)}
            << 0
            << QStringList{QStringLiteral("  display name  Fixture%1\n").arg(hostileText),
                           QStringLiteral("  _ShowName     \"Fixture%1\"\n").arg(hostileText),
                           QStringLiteral("Note = \"x%1\"  [text]\n").arg(hostileText)}
            << QString();
    // QString tells null from empty, though both compare equal to "". The tool has to report the
    // null string as such and not as a passed check; the exit code stays 0.
    QTest::newRow("null error text")
            << QStringList{QStringLiteral("--plugin"), QStringLiteral(NULL_ERROR_PLUGIN_PATH)} << 0
            << QStringList{QStringLiteral("Configuration check\n  getErrorInfo() is a null "
                                          "string; a block without errors gives \"\"\n")}
            << QString();
    // The expected text ends before the place the tool searched, which differs between build
    // folders.
    QTest::newRow("unknown language")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << 2 << QStringList()
            << QStringLiteral("fbd-inspect: no fr translation in ");
}

void tst_Inspect::paths()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, err);

    const CInspectResult result = run(arguments);
    // Checked first and printed with the tool's messages, since a wrong exit code is best
    // explained by what the tool said.
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1: %2").arg(result.exitCode).arg(result.err)));
    // Fragments may appear anywhere and in any order; a fixed sequence of lines has to be written
    // as one fragment, as the port tables are.
    for (const QString &part : out)
        QVERIFY2(result.out.contains(expand(part)), qPrintable(result.out));
    // Without this check a row with no fragments would also pass when the tool printed a report it
    // should have held back.
    if (out.isEmpty())
        QCOMPARE(result.out, QString());
    // Qt may warn about the environment; the tool's own messages are what counts.
    err = expand(err);
    // Every string contains the empty one, so a plain contains() would let any message through.
    // The check is for the tool's prefix instead, which leaves warnings from Qt out of account.
    if (err.isEmpty())
        QVERIFY2(!result.err.contains(QLatin1String("fbd-inspect:")), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
}

#ifdef Q_OS_UNIX
// The commands reach the shell as written and hostileRuns() does not call expand(), so "@tmp" has
// no meaning in these rows. Plug-in paths are put in single quotes to keep spaces in them from
// splitting the argument.
void tst_Inspect::hostileRuns_data()
{
    QTest::addColumn<QString>("command"); // for sh, "$0" being fbd-inspect
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    const QString sound = QStringLiteral(" --plugin '" SOUND_PLUGIN_PATH "'");
    const QString fullDisk = QStringLiteral("fbd-inspect: cannot write to standard output: No "
                                            "space left on device\n");
    const QString pluginExit = QStringLiteral("fbd-inspect: a plug-in ended the process; exit "
                                              "status 70\n");
    // Writes to /dev/full fail with "no space left". Buffered output may meet that error as late
    // as the final flush, so a tool that ignores the flush would end with 0 after losing its
    // report. The next two rows ask the same of the JSON and --check output.
    QTest::newRow("report to a full disk")
            << QStringLiteral("\"$0\"") + sound + QStringLiteral(" >/dev/full") << 70 << fullDisk;
    QTest::newRow("JSON to a full disk")
            << QStringLiteral("\"$0\" --json") + sound + QStringLiteral(" >/dev/full") << 70
            << fullDisk;
    QTest::newRow("check to a full disk")
            << QStringLiteral("\"$0\" --check") + sound + QStringLiteral(" >/dev/full") << 70
            << fullDisk;
    // The shell starts the tool with standard output closed, so the write fails for another reason
    // than on a full disk, and the message has to name that reason.
    QTest::newRow("list to a closed stdout")
            << QStringLiteral("\"$0\" --list") + sound + QStringLiteral(" >&-") << 70
            << QStringLiteral("fbd-inspect: cannot write to standard output: Bad file "
                              "descriptor\n");
    // Whatever status the plug-in passes on, the run must not look like a finished report: the
    // tool names the cause and ends with 70.
    QTest::newRow("plug-in that exits while loading")
            << QStringLiteral("\"$0\" --plugin '" EXIT_PLUGIN_PATH "'") << 70 << pluginExit;
    QTest::newRow("plug-in that exits, in a folder") << QStringLiteral(
            "\"$0\" --plugin-dir '" BROKEN_PLUGIN_DIR "' --block fixture-sound Count=2")
                                                     << 70 << pluginExit;
    // quick_exit() runs neither the handlers registered with atexit() nor the destructors of
    // static objects, so a guard built on those alone would miss this exit.
    QTest::newRow("plug-in that calls quick_exit in a setter")
            << QStringLiteral("\"$0\" --plugin '" QUICK_EXIT_PLUGIN_PATH "' Count=1") << 70
            << pluginExit;
    // The tool already has its result, 2 for the unknown property, when the plug-in tries to end
    // the process with 0 during the unload. The earlier result has to win.
    QTest::newRow("plug-in that exits with 0 at unload, after a refusal")
            << QStringLiteral("\"$0\" --strict --plugin '" EXIT_UNLOAD_PLUGIN_PATH "' Bogus=1") << 2
            << QStringLiteral("fbd-inspect: Bogus=1: Bogus is not a property of the block "
                              "(--strict)\n");
    QTest::newRow("plug-in that throws from a setter")
            << QStringLiteral("\"$0\" --plugin '" THROW_PLUGIN_PATH "' Count=1") << 70
            << QStringLiteral("fbd-inspect: an exception (Count \\u001b[2J refused) escaped the "
                              "plug-in " THROW_PLUGIN_PATH " while applying the edits; exit "
                              "status 70\n");
    // printf turns \377 into the byte 0xFF and %% into one percent sign, so the argument is "a",
    // that byte and "%1.txt". 0xFF does not occur in UTF-8; the message shows it as \xff and keeps
    // the "%1" as it is.
    QTest::newRow("file name not valid UTF-8")
            << QStringLiteral("\"$0\" --edits \"$(printf 'a\\377%%1.txt')\"") << 2
            << QStringLiteral("fbd-inspect: \"a\\xff%1.txt\" is not valid in the locale's "
                              "encoding (UTF-8)\n");
}

// Runs that a plug-in, a closed or full stdout, or a file name would once have ended with
// status 0 or with the wrong reason.
void tst_Inspect::hostileRuns()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, err);

    QProcess process;
    // With -c, the first argument after the command becomes "$0". The tool's path thus arrives as
    // one word, and the rows need not know it or quote it for the shell.
    process.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), command, QStringLiteral(FBD_INSPECT_PATH)});
    // Two minutes instead of Qt's default of 30 seconds, so that a slow machine does not count as
    // a hang. A tool that does hang fails here.
    QVERIFY(process.waitForFinished(120000));
    // The exit code means something just for a process that ended by itself, so a crash is ruled
    // out before the code is compared.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString messages = QString::fromUtf8(process.readAllStandardError());
    // Compared before the exit code so that a failure shows the tool's messages and not merely two
    // numbers.
    QVERIFY2(messages.contains(err), qPrintable(messages));
    QCOMPARE(process.exitCode(), exitCode);
}
#endif

void tst_Inspect::json()
{
    const QJsonObject report = runJson(secondFieldChosen);
    // QJsonObject returns its keys sorted, so the list is in alphabetical order whatever the order
    // in the document. An added or missing section fails here.
    QCOMPARE(report.keys(),
             QStringList({QStringLiteral("block"), QStringLiteral("configurationCheck"),
                          QStringLiteral("edits"), QStringLiteral("inputs"),
                          QStringLiteral("notifications"), QStringLiteral("outputs"),
                          QStringLiteral("plugin"), QStringLiteral("propertyPanel")}));
    const QJsonObject block = report.value(QLatin1String("block")).toObject();
    QCOMPARE(block.value(QLatin1String("type")).toString(), QStringLiteral("alarmsplit"));
    QCOMPARE(block.value(QLatin1String("displayName")).toString(), QStringLiteral("告警拆分"));
    QCOMPARE(block.value(QLatin1String("_ShowName")).toString(), QStringLiteral("告警拆分"));

    const QJsonValue outputs = report.value(QLatin1String("outputs"));
    QCOMPARE(names(outputs, "name"),
             QStringList({QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("OL")}));
    // The report holds these as numbers; names() makes them text.
    QCOMPARE(names(outputs, "dataType"),
             QStringList({QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("2")}));
    QCOMPARE(names(outputs, "dataTypeName"),
             QStringList({QStringLiteral("PortDataText"), QStringLiteral("PortDataId"),
                          QStringLiteral("PortDataEnable")}));
    QCOMPARE(names(outputs, "showName"),
             QStringList(
                     {QStringLiteral("时间"), QStringLiteral("优先级ID"), QStringLiteral("使能")}));

    const QJsonArray panel = report.value(QLatin1String("propertyPanel")).toArray();
    QCOMPARE(names(panel, "name"),
             QStringList({QStringLiteral("OutputNum"), QStringLiteral("OutputData1"),
                          QStringLiteral("OutputData2")}));
    // The editor kinds are compared as the numbers in the report: 1 for the count and 3 for the
    // two choices, the rows that the text report marks [integer] and [choice].
    QCOMPARE(names(panel, "editType"),
             QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3")}));
    QCOMPARE(panel.at(0).toObject().value(QLatin1String("value")).toInt(), 2);
    QCOMPARE(panel.at(0).toObject().value(QLatin1String("declared")).toBool(), true);
    const QJsonObject choice = panel.at(2).toObject();
    QCOMPARE(choice.value(QLatin1String("label")).toString(), QStringLiteral("输出端口2数据"));
    QCOMPARE(choice.value(QLatin1String("value")).toString(), QStringLiteral("4-优先级ID"));
    // The choices are numbered from 0, so twelve of them end at 11, the number english() expects
    // on the last item.
    QCOMPARE(choice.value(QLatin1String("items")).toArray().size(), 12);

    // toString() gives an empty string for a missing or null value too, so the type has to be
    // checked for the next line to mean that the check passed.
    QVERIFY(report.value(QLatin1String("configurationCheck")).isString());
    QCOMPARE(report.value(QLatin1String("configurationCheck")).toString(), QString());
    QCOMPARE(names(report.value(QLatin1String("edits")), "result"),
             QStringList({QStringLiteral("applied"), QStringLiteral("applied")}));
    const QJsonValue notifications = report.value(QLatin1String("notifications"));
    QCOMPARE(names(notifications, "signal"),
             QStringList({QStringLiteral("signalPortSizeChanged"),
                          QStringLiteral("signalPortRemoved"), QStringLiteral("signalPortChanged"),
                          QStringLiteral("signalDynamicPropertyChanged")}));
    // Three of the four notifications concern no port. names() gives an empty string for each,
    // which keeps "O2" in second place, beside signalPortRemoved.
    QCOMPARE(names(notifications, "port"),
             QStringList({QString(), QStringLiteral("O2"), QString(), QString()}));

    // Two runs of the same edits print the same document: port identifiers do not show.
    QCOMPARE(run(QStringList{QStringLiteral("--json")} + secondFieldChosen).out,
             run(QStringList{QStringLiteral("--json")} + secondFieldChosen).out);

    const QJsonArray plugins
            = QJsonDocument::fromJson(
                      run({QStringLiteral("--list"), QStringLiteral("--json")}).out.toUtf8())
                      .array();
    // Fixes the order as well as the content. A mismatch, an empty list included, leaves the test
    // here, so last() below has an element to return and that element is alarmsplit.
    QCOMPARE(names(plugins, "blockType"),
             QStringList({QStringLiteral("alarmnotice"), QStringLiteral("alarmsource"),
                          QStringLiteral("alarmsplit")}));
    const QJsonObject listed = plugins.last().toObject();
    QCOMPARE(listed.value(QLatin1String("iid")).toString(), QStringLiteral("FBD Interface/1.0"));
    QCOMPARE(listed.value(QLatin1String("className")).toString(),
             QStringLiteral("AlarmSplitPlugin"));
    QCOMPARE(listed.value(QLatin1String("blockType")).toString(), QStringLiteral("alarmsplit"));
    QCOMPARE(listed.value(QLatin1String("qtVersion")).toString(), QStringLiteral(QT_VERSION_STR));
}

void tst_Inspect::english()
{
    // The choices are translated along with the labels, so the edit has to use the English item;
    // the number 4 is the same as in the Chinese rows.
    const QJsonObject report = runJson(splitBlock
                                       + QStringList{QStringLiteral("--lang"), QStringLiteral("en"),
                                                     QStringLiteral("OutputNum=2"),
                                                     QStringLiteral("OutputData2=4-Priority ID")});
    const QJsonObject block = report.value(QLatin1String("block")).toObject();
    QCOMPARE(block.value(QLatin1String("displayName")).toString(), QStringLiteral("Alarm Split"));
    // The translation is installed before the block is built, so what the block stored while
    // it was built is English too.
    QCOMPARE(block.value(QLatin1String("_ShowName")).toString(), QStringLiteral("Alarm Split"));
    QCOMPARE(names(report.value(QLatin1String("inputs")), "showName"),
             QStringList({QStringLiteral("Alarm"), QStringLiteral("Enable")}));
    // The chosen item supplies the port's name in the report language: "4-Priority ID" gives
    // "Priority ID", and the first output keeps "Time" from its initial choice.
    QCOMPARE(names(report.value(QLatin1String("outputs")), "showName"),
             QStringList({QStringLiteral("Time"), QStringLiteral("Priority ID"),
                          QStringLiteral("Enable")}));
    const QJsonArray panel = report.value(QLatin1String("propertyPanel")).toArray();
    QCOMPARE(names(panel, "label"),
             QStringList({QStringLiteral("Number of outputs"), QStringLiteral("Output 1 data"),
                          QStringLiteral("Output 2 data")}));
    // Row 0 of the panel is the count, so row 1 is the first output's field. No edit touched it,
    // which is why its value below is still the first item.
    const QJsonArray items = panel.at(1).toObject().value(QLatin1String("items")).toArray();
    QCOMPARE(items.first().toString(), QStringLiteral("0-Time"));
    QCOMPARE(items.last().toString(), QStringLiteral("11-Device Tag"));
    QCOMPARE(panel.at(1).toObject().value(QLatin1String("value")).toString(),
             QStringLiteral("0-Time"));

    // Converts to int without trouble, so it is the block that turns it down: exit code 1, with
    // the block's reason in English.
    const CInspectResult refused = run(splitBlock
                                       + QStringList{QStringLiteral("--lang"), QStringLiteral("en"),
                                                     QStringLiteral("OutputNum=-1")});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QLatin1String("refused: The value cannot be less than 0")),
             qPrintable(refused.err));
    const CInspectResult listed
            = run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--list")});
    // The list creates its own expectations: the display names have to be translated for each of
    // the three plug-ins, not just for the one the rest of this test inspects.
    for (const char *name : {"Alarm Split", "Alarm Source", "Alarm Notice"}) {
        QVERIFY2(listed.out.contains(
                         QStringLiteral("  display name  %1\n").arg(QLatin1String(name))),
                 qPrintable(listed.out));
    }
}

// Creates a QCoreApplication, so the test needs no display; what it checks is text and exit codes.
QTEST_GUILESS_MAIN(tst_Inspect)
#include "tst_inspect.moc"
