#include "inspectrun.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLibraryInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

class tst_Check : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void recordDebug_data();
    void recordDebug();
    void duplicateTypes();
    void hostilePlugins_data();
    void hostilePlugins();
#ifdef Q_OS_UNIX
    void interrupted();
#endif
    void doctoredElf_data();
    void doctoredElf();
    void monkeyShrinks_data();
    void monkeyShrinks();
    void monkeyTimeout_data();
    void monkeyTimeout();
    void pluginFolder();
    void text();
    void arguments_data();
    void arguments();

private:
    // Returns the parsed report and puts the tool's exit code into exitCode, which must not be
    // null.
    QJsonObject runJson(const QStringList &arguments, int *exitCode) const;

    QTemporaryDir m_dir;
};

namespace {

// Finds a fixture by its fault whatever prefix and suffix the platform gives a library, such as
// libbroken-icon.so or broken-icon.dll. The dot after the fault matters: "hang" must not find the
// file for "hang-constructor". Without a match the result is an empty string, which the tests
// catch by checking that the file exists.
QString fixture(const char *fault)
{
    QDir dir(QStringLiteral(BROKEN_PLUGIN_DIR));
    const QStringList files = dir.entryList(
            {QStringLiteral("*broken-%1.*").arg(QLatin1String(fault))}, QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

QJsonArray plugins(const QJsonObject &report)
{
    return report.value(QLatin1String("plugins")).toArray();
}

// A rule that is not in the report gives an empty object. Its status and detail then read as
// missing, so a comparison with the expected text fails instead of crashing.
QJsonObject findRule(const QJsonObject &plugin, const QString &name)
{
    for (const QJsonValue &value : plugin.value(QLatin1String("rules")).toArray()) {
        if (value.toObject().value(QLatin1String("rule")).toString() == name)
            return value.toObject();
    }
    return QJsonObject();
}

// The rules a plug-in failed, and every other rule's status besides "passed".
QStringList failedRules(const QJsonObject &plugin)
{
    QStringList failed;
    for (const QJsonValue &value : plugin.value(QLatin1String("rules")).toArray()) {
        const QJsonObject rule = value.toObject();
        // Rules with the status "skipped" or "not applicable" are left out as well, so an empty
        // list does not mean that every rule was carried out.
        if (rule.value(QLatin1String("status")).toString() == QLatin1String("failed"))
            failed.append(rule.value(QLatin1String("rule")).toString());
    }
    return failed;
}

} // namespace

void tst_Check::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // If the fixtures were not built, this stops the run at once, as QtTest runs no test function
    // after initTestCase() fails.
    QVERIFY(!fixture("sound").isEmpty());
}

QJsonObject tst_Check::runJson(const QStringList &arguments, int *exitCode) const
{
    const CInspectResult result = runInspect(
            QStringList{QStringLiteral("--check"), QStringLiteral("--json")} + arguments);
    *exitCode = result.exitCode;
    return readJsonReport(result);
}

void tst_Check::rules_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<int>("monkeyEdits");
    QTest::addColumn<QStringList>("failed");

    QTest::newRow("module") << QStringLiteral(ALARMSPLIT_PLUGIN_PATH) << 10000 << QStringList();
    QTest::newRow("sound fixture") << fixture("sound") << 1000 << QStringList();
    const char *const faults[]
            = {"record-keys",     "record-iid",  "record-version", "record-exports", "instance",
               "record-class",    "constructor", "type-name",      "display-name",   "show-name",
               "error-info",      "icon",        "port-names",     "edit-types",     "choice-items",
               "property-labels", "monkey"};
    for (const char *fault : faults)
        QTest::newRow(fault) << fixture(fault) << 300 << QStringList{QLatin1String(fault)};
    // Found by the monkey, whose edits the monkeyShrinks rows look at.
    for (const char *fault : {"crash", "error-info-edit", "port-size-notice", "port-change-notice",
                              "port-removed-notice"})
        QTest::newRow(fault) << fixture(fault) << 300 << QStringList{QStringLiteral("monkey")};
    QTest::newRow("icon without sizes")
            << fixture("icon-sizes") << 300 << QStringList{QStringLiteral("icon")};
#ifdef Q_OF_ELF
    // The Qt release a file needs is read from its ELF symbol versions.
    QTest::newRow("record of an older Qt than the file needs")
            << fixture("record-older-qt") << 300 << QStringList{QStringLiteral("record-version")};
#else
    QTest::newRow("record of an older Qt than the file needs")
            << fixture("record-older-qt") << 300 << QStringList();
#endif
#ifdef Q_OS_WIN
    // Qt compares the debug flag only where it comes in separate debug and release builds.
    QTest::newRow("record-debug") << fixture("record-debug") << 300
                                  << QStringList{QStringLiteral("record-debug")};
#else
    QTest::newRow("record-debug") << fixture("record-debug") << 300 << QStringList();
#endif
}

// Each fixture fails exactly the rule it breaks, whatever the seed, and the sound fixture
// checked beside it still passes.
void tst_Check::rules()
{
    QFETCH(QString, plugin);
    QFETCH(int, monkeyEdits);
    QFETCH(QStringList, failed);

    QVERIFY(QFile::exists(plugin));
    int exitCode = -1;
    const QJsonObject report
            = runJson({QStringLiteral("--plugin"), plugin, QStringLiteral("--plugin"),
                       fixture("sound"), QStringLiteral("--monkey"), QString::number(monkeyEdits)},
                      &exitCode);
    const bool sound = plugin == fixture("sound");
    QCOMPARE(plugins(report).size(), sound ? 1 : 2);
    QCOMPARE(failedRules(plugins(report).at(0).toObject()), failed);
    QCOMPARE(failedRules(plugins(report).last().toObject()), QStringList());
    // A monkey that ran out of time fails too, but without finding the fault.
    if (failed.contains(QLatin1String("monkey"))) {
        const QString detail = findRule(plugins(report).at(0).toObject(), QStringLiteral("monkey"))
                                       .value(QLatin1String("detail"))
                                       .toString();
        QVERIFY2(detail.startsWith(QLatin1String("edit ")), qPrintable(detail));
    }
    QCOMPARE(exitCode, failed.isEmpty() ? 0 : 1);
    QCOMPARE(report.value(QLatin1String("passed")).toBool(), failed.isEmpty());
}

void tst_Check::recordDebug_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("detail");

    const QString module = QStringLiteral(ALARMSPLIT_PLUGIN_PATH);
#ifdef Q_OS_WIN
    // The build type of the Qt that runs this test is taken as that of the host, so the expected
    // texts follow the build without being edited.
    const QString qtBuild
            = QLibraryInfo::isDebugBuild() ? QStringLiteral("debug") : QStringLiteral("release");
    QTest::newRow("module of this build") << module << QStringLiteral("passed") << qtBuild;
#ifdef PEER_BUILD_PLUGIN_PATH
    // The detail names both builds twice. In a release build of the test it reads "a debug build,
    // but this host runs a release build of Qt", then the Qt version, then "which loads no debug
    // plug-in: build it in release".
    const QString otherBuild
            = QLibraryInfo::isDebugBuild() ? QStringLiteral("release") : QStringLiteral("debug");
    QTest::newRow("module of the other build")
            << QStringLiteral(PEER_BUILD_PLUGIN_PATH) << QStringLiteral("failed")
            << QStringLiteral("a %1 build, but this host runs a %2 build of Qt %3, which loads no "
                              "%1 plug-in: build it in %2")
                       .arg(otherBuild, qtBuild, QString::fromLatin1(qVersion()));
#endif
#else
    // On other platforms the rule is still listed, with this status and a reason, and the exit
    // code stays 0.
    QTest::newRow("module") << module << QStringLiteral("not applicable")
                            << QStringLiteral("Qt does not compare it on this platform");
#endif
}

// The real module of each build: Qt on Windows loads it only into a Qt of its own build type.
void tst_Check::recordDebug()
{
    QFETCH(QString, plugin);
    QFETCH(QString, status);
    QFETCH(QString, detail);

    QVERIFY2(QFile::exists(plugin), qPrintable(plugin));
    int exitCode = -1;
    const QJsonObject report = runJson({QStringLiteral("--plugin"), plugin}, &exitCode);
    // Both "passed" and "not applicable" give exit code 0; just "failed" gives 1.
    QCOMPARE(exitCode, status == QLatin1String("failed") ? 1 : 0);
    // The rule stays an empty object if the report lacks it, and the comparison of the status then
    // fails.
    QJsonObject rule;
    for (const QJsonValue &value :
         plugins(report).at(0).toObject().value(QLatin1String("rules")).toArray()) {
        if (value.toObject().value(QLatin1String("rule")).toString()
            == QLatin1String("record-debug"))
            rule = value.toObject();
    }
    QCOMPARE(rule.value(QLatin1String("status")).toString(), status);
    QCOMPARE(rule.value(QLatin1String("detail")).toString(), detail);
}

// Two plug-ins of one type name, checked together, both fail only that rule; one file named
// twice is checked once.
void tst_Check::duplicateTypes()
{
    const QString sound = fixture("sound");
    int exitCode = -1;
    // The same file under another spelling: for a folder /b/plugins this is /b/plugins/../plugins/
    // and the file name. The tool has to compare the files the paths lead to, because the texts
    // differ.
    const QString sameFile = QStringLiteral(BROKEN_PLUGIN_DIR "/../%1/%2")
                                     .arg(QFileInfo(QStringLiteral(BROKEN_PLUGIN_DIR)).fileName(),
                                          QFileInfo(sound).fileName());
    const QJsonObject once = runJson(
            {QStringLiteral("--plugin"), sound, QStringLiteral("--plugin"), sameFile}, &exitCode);
    QCOMPARE(plugins(once).size(), 1);
    QCOMPARE(exitCode, 0);

    // A copy is a second file with the same type name, unlike the second spelling above. It goes
    // into the temporary folder so that the fixture folder keeps a single match for "sound".
    const QString copy = m_dir.filePath(QStringLiteral("copy-") + QFileInfo(sound).fileName());
    QVERIFY(QFile::copy(sound, copy));
    const QJsonObject report = runJson(
            {QStringLiteral("--plugin"), sound, QStringLiteral("--plugin"), copy}, &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(plugins(report).size(), 2);
    // Both plug-ins carry the failure, not just the one that was read second.
    for (const QJsonValue &plugin : plugins(report))
        QCOMPARE(failedRules(plugin.toObject()), QStringList{QStringLiteral("type-name")});
}

void tst_Check::hostilePlugins_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("monkeyEdits");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("detail"); // a pattern of the whole detail; empty: every rule passes

    QTest::newRow("exits while loading")
            << fixture("exit-load") << 60 << 300 << QStringLiteral("instance")
            << QStringLiteral("exited with status 0 while loading");
#ifdef Q_OS_UNIX
    QTest::newRow("aborts in its constructor")
            << fixture("abort-constructor") << 60 << 300 << QStringLiteral("constructor")
            << QStringLiteral("crashed with SIGABRT in its constructor");
#endif
    // Short, and with no monkey, which the sound plug-in would have to finish within it.
    QTest::newRow("loops in its constructor")
            << fixture("hang-constructor") << 2 << 0 << QStringLiteral("constructor")
            << QStringLiteral("still running after 2 s in its constructor");
    QTest::newRow("writes to stdout") << fixture("stdout") << 60 << 300 << QString() << QString();
    QTest::newRow("control characters in its texts")
            << fixture("control-text") << 60 << 300 << QString() << QString();
    QTest::newRow("forges a report while loading")
            << fixture("forge-load") << 60 << 300 << QStringLiteral("instance")
            << QStringLiteral("wrote to the check's channel without its secret while loading");
    QTest::newRow("forges a report at unload")
            << fixture("forge-unload") << 60 << 300 << QString() << QString();
    QTest::newRow("forges the sound plug-in's type")
            << fixture("forge-type") << 60 << 300 << QStringLiteral("type-name")
            << QStringLiteral("wrote to the check's channel without its secret in getBlockType");
#ifdef Q_OS_LINUX
    // Code that reads the process's memory finds the secret, but not the file the check named.
    QTest::newRow("forges a report with the secret")
            << fixture("forge-secret") << 60 << 300 << QStringLiteral("type-name")
            << QStringLiteral("reported on another plug-in in getBlockType");
#endif
    QTest::newRow("leaves a grandchild holding stderr")
            << fixture("fork-writer") << 5 << 0 << QString() << QString();
    QTest::newRow("quick_exit in a setter")
            << fixture("quick-exit") << 60 << 300 << QStringLiteral("monkey")
            << QStringLiteral("edit \\d+ of 300, seed 1: the block ended the process: exited "
                              "with status 0");
    QTest::newRow("throws from a setter")
            << fixture("throw-setter") << 60 << 300 << QStringLiteral("monkey")
            << QStringLiteral("edit \\d+ of 300, seed 1: the block ended the process: exited "
                              "with status 70");
    QTest::newRow("_Exit at unload")
            << fixture("exit-unload") << 60 << 300 << QString() << QString();
    QTest::newRow("chdir while loading")
            << fixture("chdir-load") << 60 << 300 << QString() << QString();
}

// Each plug-in is checked in a child of its own: one that exits, crashes, hangs, writes to
// stdout or forges a report fails (or passes) alone, in the file the check named, and the sound
// one beside it still passes. On Unix the check's stderr goes through a pipe, as in a CI job,
// which nothing a plug-in started may hold open past the check's limits.
void tst_Check::hostilePlugins()
{
    QFETCH(QString, plugin);
    QFETCH(int, timeout);
    QFETCH(int, monkeyEdits);
    QFETCH(QString, rule);
    QFETCH(QString, detail);

    QVERIFY(QFile::exists(plugin));
    const QStringList arguments{QStringLiteral("--check"),   QStringLiteral("--json"),
                                QStringLiteral("--plugin"),  plugin,
                                QStringLiteral("--plugin"),  fixture("sound"),
                                QStringLiteral("--timeout"), QString::number(timeout),
                                QStringLiteral("--monkey"),  QString::number(monkeyEdits),
                                QStringLiteral("--seed"),    QStringLiteral("1")};
    QElapsedTimer elapsed;
    elapsed.start();
#ifdef Q_OS_UNIX
    QProcess process;
    process.start(QStringLiteral("bash"),
                  QStringList{QStringLiteral("-o"), QStringLiteral("pipefail"),
                              QStringLiteral("-c"),
                              QStringLiteral("exec 3>&1; \"$0\" \"$@\" 2>&1 >&3 3>&- | cat >&2"),
                              QStringLiteral(FBD_INSPECT_PATH)}
                          + arguments);
    QVERIFY(process.waitForFinished(300000));
    const int exitCode = process.exitCode();
    const QJsonObject report = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
#else
    const CInspectResult result = runInspect(arguments);
    const int exitCode = result.exitCode;
    const QJsonObject report = readJsonReport(result);
#endif
    QVERIFY2(elapsed.elapsed() < (2 * timeout + 1) * 1000,
             qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(plugins(report).size(), 2);
    const QJsonObject hostile = plugins(report).at(0).toObject();
    // Absolute as the tool shows it: with its drive on Windows.
    QCOMPARE(hostile.value(QLatin1String("file")).toString(),
             QDir::toNativeSeparators(QFileInfo(plugin).absoluteFilePath()));
    QCOMPARE(failedRules(hostile), rule.isEmpty() ? QStringList() : QStringList{rule});
    if (!rule.isEmpty()) {
        const QString found = findRule(hostile, rule).value(QLatin1String("detail")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(detail)).match(found).hasMatch(),
                 qPrintable(found));
    }
    // The rules after the one that ended the check of the plug-in are skipped.
    if (!rule.isEmpty() && rule != QLatin1String("monkey"))
        QCOMPARE(findRule(hostile, QStringLiteral("monkey")).value(QLatin1String("status")),
                 QJsonValue(QStringLiteral("skipped")));
    QCOMPARE(failedRules(plugins(report).at(1).toObject()), QStringList());
    QCOMPARE(exitCode, rule.isEmpty() ? 0 : 1);
}

#ifdef Q_OS_UNIX
namespace {

enum EProcessField { FieldParent = 1, FieldGroup = 2 };

// The processes whose parent or group is id, but those that have ended and wait to be reaped.
QList<qint64> findLiveProcesses(EProcessField field, qint64 id)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.at(0).isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the command's name in parentheses: state, parent, group.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(field).toLongLong() == id && fields.at(0) != "Z")
            found.append(entry.toLongLong());
    }
    return found;
}

} // namespace

// An interrupted check ends the child it runs with everything the child started: here the
// child, the monkey's child that hangs in a setter and a process each of them forked.
void tst_Check::interrupted()
{
    QProcess check;
    check.start(QStringLiteral(FBD_INSPECT_PATH),
                {QStringLiteral("--check"), QStringLiteral("--plugin"), fixture("fork-writer"),
                 QStringLiteral("--monkey"), QStringLiteral("10")});
    QVERIFY(check.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(findLiveProcesses(FieldParent, check.processId()).size(), 1, 30000);
    const qint64 child = findLiveProcesses(FieldParent, check.processId()).first();
    QTRY_COMPARE_WITH_TIMEOUT(findLiveProcesses(FieldGroup, child).size(), 4, 30000);
    QCOMPARE(::kill(pid_t(check.processId()), SIGTERM), 0);
    QVERIFY(check.waitForFinished(10000));
    QTRY_COMPARE_WITH_TIMEOUT(findLiveProcesses(FieldGroup, child).size(), 0, 2000);
}
#endif

namespace {

// The little-endian numbers of an ELF file being doctored.
struct SElfBytes
{
    QByteArray bytes;

    quint64 read(int at, int size) const
    {
        quint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | uchar(bytes.at(at + i));
        return value;
    }

    void write(int at, int size, quint64 value)
    {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xff);
    }

    int getSection(int index) const { return int(read(0x28, 8)) + index * int(read(0x3a, 2)); }
    int getSectionCount() const { return int(read(0x3c, 2)); }

    int findDynamicSymbols() const
    {
        for (int i = 0; i < getSectionCount(); ++i) {
            if (read(getSection(i) + 4, 4) == 11)
                return i;
        }
        return -1;
    }
};

// The dynamic symbol table's section said to lie beyond the end of the file, where its end
// wraps around to the start.
void placeOutside(SElfBytes *elf)
{
    const int section = elf->getSection(elf->findDynamicSymbols());
    elf->write(section + 0x18, 8, ~quint64(0) - 0xfff);
    elf->write(section + 0x20, 8, 0x2000);
}

// A new section table of thousands of sections named .dynsym, each covering the whole file
// with entries of one byte, before the real ones: read on trust, their work would grow with
// the square of the file.
void addSymbolSections(SElfBytes *elf)
{
    const int extra = 5000, entrySize = 64;
    const QByteArray dynamicSymbols
            = elf->bytes.mid(elf->getSection(elf->findDynamicSymbols()), entrySize);
    const QByteArray original
            = elf->bytes.mid(elf->getSection(0), elf->getSectionCount() * entrySize);
    const int table = elf->bytes.size();
    elf->bytes += dynamicSymbols.repeated(extra) + original;
    for (int i = 0; i < extra; ++i) {
        elf->write(table + i * entrySize + 0x18, 8, 0);
        elf->write(table + i * entrySize + 0x20, 8, quint64(table));
        elf->write(table + i * entrySize + 0x38, 8, 1);
    }
    elf->write(0x3e, 2, elf->read(0x3e, 2) + extra);
    elf->write(0x3c, 2, elf->getSectionCount() + extra);
    elf->write(0x28, 8, quint64(table));
}

} // namespace

void tst_Check::doctoredElf_data()
{
    QTest::addColumn<void *>("doctor");
    QTest::addColumn<QString>("detail");

    QTest::newRow("symbol table outside the file")
            << reinterpret_cast<void *>(&placeOutside)
            << QStringLiteral("the section or symbol tables lie outside the file");
    QTest::newRow("thousands of symbol tables")
            << reinterpret_cast<void *>(&addSymbolSections)
            << QStringLiteral("the dynamic symbol table's entry size is 1, not 24");
}

// A sound plug-in's file doctored: record-exports names what is wrong, and reads no table
// it cannot trust.
void tst_Check::doctoredElf()
{
    QFETCH(void *, doctor);
    QFETCH(QString, detail);

    QFile sound(fixture("sound"));
    QVERIFY(sound.open(QIODevice::ReadOnly));
    SElfBytes elf{sound.readAll()};
    if (!elf.bytes.startsWith("\x7f"
                              "ELF\x02\x01"))
        QSKIP("a 64-bit little-endian ELF file is doctored here");
    QVERIFY(elf.findDynamicSymbols() >= 0);
    reinterpret_cast<void (*)(SElfBytes *)>(doctor)(&elf);
    QFile copy(m_dir.filePath(QStringLiteral("libbroken-doctored-%1.so")
                                      .arg(QString::fromLatin1(QTest::currentDataTag())
                                                   .replace(QLatin1Char(' '), QLatin1Char('-')))));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(elf.bytes), qint64(elf.bytes.size()));
    copy.close();
    int exitCode = -1;
    const QJsonObject report
            = runJson({QStringLiteral("--plugin"), copy.fileName(), QStringLiteral("--plugin"),
                       QStringLiteral(ALARMSPLIT_PLUGIN_PATH)},
                      &exitCode);
    QCOMPARE(plugins(report).size(), 2);
    QCOMPARE(failedRules(plugins(report).at(1).toObject()), QStringList());
    const QJsonObject verdict = plugins(report).at(0).toObject();
    QCOMPARE(failedRules(verdict), QStringList{QStringLiteral("record-exports")});
    QCOMPARE(findRule(verdict, QStringLiteral("record-exports"))
                     .value(QLatin1String("detail"))
                     .toString(),
             detail);
    QCOMPARE(exitCode, 1);
}

void tst_Check::monkeyShrinks_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("failure"); // empty for a crash

    QTest::newRow("structure") << fixture("monkey")
                               << QStringLiteral("port-names: two output ports are named \"O1\"");
    QTest::newRow("crash") << fixture("crash") << QString();
    QTest::newRow("null error text once configured")
            << fixture("error-info-edit") << QStringLiteral("error-info: getErrorInfo() is a null");
    QTest::newRow("port added without signalPortSizeChanged")
            << fixture("port-size-notice")
            << QStringLiteral("port-notifications: Count=-%1: added output \"O2\" without "
                              "signalPortSizeChanged");
    QTest::newRow("port relabelled without signalPortChanged")
            << fixture("port-change-notice")
            << QStringLiteral("port-notifications: Count=-%1: relabelled output \"O1\" from \"\" "
                              "to \"changed\" without signalPortChanged after signalPortRemoved");
    QTest::newRow("port retyped, signalPortRemoved after signalPortChanged")
            << fixture("port-removed-notice")
            << QStringLiteral("port-notifications: Count=-%1: retyped output \"O1\" from "
                              "PortDataEnable to PortDataText without signalPortChanged after "
                              "signalPortRemoved");
}

// The fixtures' faults need a negative Count while Mode is "c": the monkey finds them among
// other edits, names the edit and the rule it broke, and keeps just those two edits, which
// replay through fbd-inspect's own edits. The crash ends only a child process, not the check.
void tst_Check::monkeyShrinks()
{
    QFETCH(QString, plugin);
    QFETCH(QString, failure);
    const bool crashes = failure.isEmpty();

    const QStringList arguments{QStringLiteral("--plugin"), plugin,
                                QStringLiteral("--monkey"), QStringLiteral("500"),
                                QStringLiteral("--seed"),   QStringLiteral("3")};
    int exitCode = -1;
    const QJsonObject report = runJson(arguments, &exitCode);
    QCOMPARE(exitCode, 1);
    const QJsonObject again = runJson(arguments, &exitCode);
    QVERIFY2(again == report, QJsonDocument(again).toJson().constData());

    const QJsonObject verdict = plugins(report).at(0).toObject();
    QStringList sequence;
    for (const QJsonValue &edit : verdict.value(QLatin1String("monkeySequence")).toArray())
        sequence.append(edit.toString());
    QCOMPARE(sequence.size(), 2);
    QVERIFY2(sequence.contains(QStringLiteral("Mode=c")),
             qPrintable(sequence.join(QLatin1Char(' '))));
    const QStringList count = sequence.filter(QStringLiteral("Count=-"));
    QCOMPARE(count.size(), 1);
    QVERIFY(count.first().mid(6).toLongLong() < 0);
    const QString detail = verdict.value(QLatin1String("rules"))
                                   .toArray()
                                   .last()
                                   .toObject()
                                   .value(QLatin1String("detail"))
                                   .toString();
    QVERIFY2(detail.contains(QLatin1String("seed 3")), qPrintable(detail));
    QCOMPARE(detail.contains(QLatin1String("the block ended the process: ")), crashes);
    if (!crashes) {
        const QString expected = failure.contains(QLatin1String("%1"))
                ? failure.arg(count.first().mid(7))
                : failure;
        QVERIFY2(detail.contains(QLatin1String("seed 3: ") + expected), qPrintable(detail));
    }

    const CInspectResult replay
            = runInspect(QStringList{QStringLiteral("--plugin"), plugin} + sequence);
    if (crashes) {
        // abort() ends the process by a signal on Unix, and with exit status 3 on Windows.
#ifdef Q_OS_WIN
        QCOMPARE(replay.exitCode, 3);
#else
        QCOMPARE(replay.exitCode, -1);
#endif
    } else {
        QCOMPARE(replay.exitCode, 0);
        if (failure.startsWith(QLatin1String("port-names")))
            QCOMPARE(replay.out.count(QRegularExpression(QStringLiteral("\\bO1\\b"))), 2);
    }
}

void tst_Check::monkeyTimeout_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<int>("editCount");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("hangs");

    // Time enough to reach the edit that hangs before the monkey would stop on its own, on a
    // slow, busy machine too.
    QTest::newRow("a block that hangs") << fixture("hang") << 500 << 4 << true;
    QTest::newRow("a sound block, more edits than time")
            << fixture("sound") << 100000000 << 1 << false;
}

// A block that never returns from an edit fails the monkey once the timeout has passed, with
// the edits made up to it, unshrunk. A monkey that runs out of time between edits fails as not
// finished, with the edits it made. Either way the check goes on to the next plug-in.
void tst_Check::monkeyTimeout()
{
    QFETCH(QString, plugin);
    QFETCH(int, editCount);
    QFETCH(int, timeout);
    QFETCH(bool, hangs);

    int exitCode = -1;
    const QJsonObject report
            = runJson({QStringLiteral("--plugin"), plugin, QStringLiteral("--plugin"),
                       QStringLiteral(ALARMSPLIT_PLUGIN_PATH), QStringLiteral("--monkey"),
                       QString::number(editCount), QStringLiteral("--seed"), QStringLiteral("3"),
                       QStringLiteral("--monkey-timeout"), QString::number(timeout)},
                      &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(plugins(report).size(), 2);
    const QJsonObject checked = plugins(report).at(0).toObject();
    QCOMPARE(failedRules(checked), QStringList{QStringLiteral("monkey")});
    // The module after it has as many edits and as little time.
    QCOMPARE(failedRules(plugins(report).at(1).toObject()),
             hangs ? QStringList() : QStringList{QStringLiteral("monkey")});

    QStringList sequence;
    for (const QJsonValue &edit : checked.value(QLatin1String("monkeySequence")).toArray())
        sequence.append(edit.toString());
    const QString detail
            = findRule(checked, QStringLiteral("monkey")).value(QLatin1String("detail")).toString();
    if (!hangs) {
        QCOMPARE(sequence, QStringList());
        const QRegularExpression stopped(QStringLiteral(
                "^not finished: the monkey ran out of time after [0-9]+ edits of 100000000, "
                "seed 3$"));
        QVERIFY2(stopped.match(detail).hasMatch(), qPrintable(detail));
        return;
    }
    QVERIFY(sequence.contains(QStringLiteral("Mode=c")));
    QVERIFY2(sequence.last().startsWith(QLatin1String("Count=-")), qPrintable(sequence.last()));
    QCOMPARE(detail,
             QStringLiteral("edit %1 of 500, seed 3: the block did not return within %2 s")
                     .arg(sequence.size())
                     .arg(timeout));
}

// The build's plug-in folder, the default, holds only real plug-ins, and they all pass.
void tst_Check::pluginFolder()
{
    int exitCode = -1;
    // No --plugin is given, which makes the tool search its default folder.
    const QJsonObject report
            = runJson({QStringLiteral("--monkey"), QStringLiteral("1000")}, &exitCode);
    // An empty report would let the loop below pass without checking anything.
    QVERIFY(!plugins(report).isEmpty());
    for (const QJsonValue &value : plugins(report)) {
        const QJsonObject plugin = value.toObject();
        const QString file = plugin.value(QLatin1String("file")).toString();
        // Absolute, the folder as the tool shows it: with its drive on Windows.
        QVERIFY2(QDir::fromNativeSeparators(file).startsWith(
                         QFileInfo(QStringLiteral(FBD_PLUGIN_DIR)).absoluteFilePath()),
                 qPrintable(file));
        QVERIFY2(failedRules(plugin).isEmpty(), qPrintable(file));
    }
    QCOMPARE(exitCode, 0);
}

void tst_Check::text()
{
    const CInspectResult result
            = runInspect({QStringLiteral("--check"), QStringLiteral("--plugin"), fixture("icon")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.out.contains(QStringLiteral(
                     "  failed          icon             getBlockIcon() is a null icon\n")),
             qPrintable(result.out));
    QVERIFY(result.out.contains(
            QStringLiteral("  skipped         monkey           no edits asked for\n")));
    // Qt compares the debug flag only on Windows.
#ifdef Q_OS_WIN
    const QString counts = QStringLiteral("  16 passed, 1 failed, 1 skipped\n\n");
#else
    const QString counts = QStringLiteral("  15 passed, 1 failed, 1 not applicable, 1 skipped\n\n");
#endif
    QVERIFY2(
            result.out.endsWith(counts + QStringLiteral("1 plug-in checked: 0 passed, 1 failed\n")),
            qPrintable(result.out));
}

void tst_Check::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    QTest::newRow("negative count")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--monkey=-1")}
            << QStringLiteral("--monkey takes a count of edits, not \"-1\"");
    // The upper limit is the largest unsigned 32-bit number.
    QTest::newRow("seed not a number")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--seed=x")}
            << QStringLiteral("--seed takes a number from 0 to 4294967295, not \"x\"");
    // Zero seconds is refused, not taken as "no limit"; the largest value, 86400, is one day.
    QTest::newRow("timeout of no second")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--monkey-timeout=0")}
            << QStringLiteral("--monkey-timeout takes a number of seconds from 1 to 86400, not "
                              "\"0\"");
    // A number must consist of digits alone: this row and the next refuse a leading space and a
    // plus sign, which a lenient conversion might let through.
    QTest::newRow("timeout with a space")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--timeout= 5")}
            << QStringLiteral("--timeout takes a number of seconds from 1 to 86400, not \" 5\"");
    QTest::newRow("seed with a plus")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--seed=+3")}
            << QStringLiteral("--seed takes a number from 0 to 4294967295, not \"+3\"");
    QTest::newRow("monkey without check")
            << QStringList{QStringLiteral("--monkey=5")}
            << QStringLiteral("--monkey, --seed, --timeout and --monkey-timeout need --check");
    // Checking and editing are separate uses of the tool, so an edit given along with --check is
    // an error and is not silently ignored.
    QTest::newRow("check with edits")
            << QStringList{QStringLiteral("--check"), QStringLiteral("OutputNum=1")}
            << QStringLiteral("--check takes no edits and none of --list, --root and --block");
}

void tst_Check::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    const CInspectResult result = runInspect(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("fbd-inspect: ") + err), qPrintable(result.err));
    // The message goes to the error output alone, so a program that reads the report finds no
    // stray text there.
    QVERIFY(result.out.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Check)
#include "tst_check.moc"
