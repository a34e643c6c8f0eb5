/*
 * Tests the host's helper classes: finding and loading block plug-ins, converting text to property
 * values, reading and applying edit scripts, recording notifications, listing panel properties,
 * installing translations and shrinking failing scripts. Most cases are rows of a _data function,
 * where an empty error or reason means that the call must succeed. Refusals come back as a
 * CHostReason, whose text is compared. Each row gets a new block, but the temporary folder is
 * shared by the whole run and the functions run in the order they are declared, so files written
 * by one are still there for the next.
 */
#include "blocktestsupport.h"

#include <cblocktranslations.h>
#include <ceditscript.h>
#include <ceditshrinker.h>
#include <chostpaths.h>
#include <cinputfile.h>
#include <cnotificationrecorder.h>
#include <cplugincatalog.h>
#include <cplugincompatibility.h>
#include <cportinfo.h>
#include <cpropertypanelmodel.h>
#include <ctextconversion.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>

#include <climits>

// Lets the result enum be a column of test data, which is stored in a QVariant.
Q_DECLARE_METATYPE(CEditScript::EResult)

class tst_HostKit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogFile_data();
    void catalogFile();
    void compatibility_data();
    void compatibility();
    void catalogDirectory();
    void catalogUnreadableDirectory_data();
    void catalogUnreadableDirectory();
    void createBlock();
    void defaultFolders();
    void textConversion_data();
    void textConversion();
    void inputFile_data();
    void inputFile();
    void scriptFile_data();
    void scriptFile();
    void scriptApply_data();
    void scriptApply();
    void recorder();
    void panel();
    void translation();
    void translationRefused_data();
    void translationRefused();
    void shrink_data();
    void shrink();

private:
    // Writes into the temporary folder, replacing a file of the same name, and returns the full
    // path. A failed write only prints a warning; the path is returned all the same, and the
    // caller's own checks must then fail.
    QString writeFile(const QString &name, const QByteArray &content);

    BlockFactory m_factory;
    // Destroyed before the factory above it, since members go in reverse order.
    QScopedPointer<CBlock> m_block;
    QTemporaryDir m_dir;
    // Read once, when the test object is made, because scriptFile changes the current directory
    // and cleanup has to return to this one.
    QString m_startDirectory = QDir::currentPath();
};

namespace {

// The later minor release of Qt that NEWER_QT_PLUGIN_PATH records.
const int newerQtVersion = QT_VERSION + 0x100;

} // namespace

// Runs once before everything else. If it fails, Qt Test runs none of the test functions, which
// could not work without the folder.
void tst_HostKit::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// The new block has no outputs yet, only its enable output OL; several tests below count on that.
void tst_HostKit::init()
{
    m_block.reset(m_factory.create());
    QVERIFY(m_block);
}

void tst_HostKit::cleanup()
{
    // Paths built in without a drive letter, as in a cross build, name the current drive.
    QVERIFY(QDir::setCurrent(m_startDirectory));
    m_block.reset();
    // A QTranslator removes itself from the application when it is deleted.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

QString tst_HostKit::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qWarning("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// A row without error parts must be accepted. For the others, each part must occur somewhere in
// the message, which leaves the wording around it free.
void tst_HostKit::catalogFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("errorParts");

    QTest::newRow("block plug-in") << QStringLiteral(ALARMSPLIT_PLUGIN_PATH) << QStringList();
    // The message shows paths with the platform's separators, so the expected path is converted as
    // well.
    QTest::newRow("other interface")
            << QStringLiteral(OTHER_IID_PLUGIN_PATH)
            << QStringList{QDir::toNativeSeparators(QStringLiteral(OTHER_IID_PLUGIN_PATH)),
                           QStringLiteral("\"Other/1.0\"")};
    QTest::newRow("missing") << QStringLiteral("/no/such/libblock.so")
                             << QStringList{QStringLiteral("no such file")};
    QTest::newRow("folder") << QStringLiteral(FBD_TRANSLATION_DIR)
                            << QStringList{QStringLiteral("a folder, not a file")};
    // This source file serves as one that exists and can be read but is no library.
    QTest::newRow("not a library")
            << QStringLiteral(__FILE__)
            << QStringList{QDir::toNativeSeparators(QStringLiteral(__FILE__)),
                           QStringLiteral("not a Qt plug-in")};
    // Qt versions hold one byte each for major, minor and patch, so adding 0x100 raises the minor
    // release by one: 0x050902 (5.9.2) becomes 0x050a02 (5.10.2).
    const QString newer = CPluginCompatibility::getVersionName(newerQtVersion);
    QTest::newRow("built against a newer Qt")
            << QStringLiteral(NEWER_QT_PLUGIN_PATH)
            << QStringList{QDir::toNativeSeparators(QStringLiteral(NEWER_QT_PLUGIN_PATH)),
                           QStringLiteral(": built against Qt %1, but this host runs Qt %2: "
                                          "build it against Qt %2 or older")
                                   .arg(newer, QString::fromLatin1(qVersion()))};
}

void tst_HostKit::catalogFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, errorParts);

    CPluginCatalog catalog;
    CHostReason refusal;
    // The result must be true exactly when the row expects no error.
    QCOMPARE(catalog.addFile(file, &refusal), errorParts.isEmpty());
    const QString error = refusal.describe();
    for (const QString &part : errorParts)
        QVERIFY2(error.contains(part), qPrintable(error));
    QCOMPARE(catalog.getPlugins().size(), errorParts.isEmpty() ? 1 : 0);
    // A refused file is judged by its metadata alone: nothing of it runs.
    QVERIFY(!QPluginLoader(QStringLiteral(OTHER_IID_PLUGIN_PATH)).isLoaded());
    if (!errorParts.isEmpty()) {
        // A new loader for the same file shares the state of the library, so it would show a load
        // done elsewhere in this process.
        QVERIFY(!QPluginLoader(file).isLoaded());
        return;
    }
    const CBlockPlugin *plugin = catalog.getPlugins().first();
    QCOMPARE(plugin->getIid(), QStringLiteral("FBD Interface/1.0"));
    QCOMPARE(plugin->getClassName(), QStringLiteral("AlarmSplitPlugin"));
    QCOMPARE(plugin->getQtVersion(), QT_VERSION);
    // Adding a file reads its metadata only. The plug-in object appears with load(), which
    // createBlock tests.
    QVERIFY(!plugin->getPluginObject());
}

// The host is fixed at Qt 5.9.2, whatever Qt runs this test. A plug-in passes if its major release
// is the same and its minor release is not newer; the patch release does not count. Builds of the
// other kind, debug or release, are refused only by a host that refuses a mix.
void tst_HostKit::compatibility_data()
{
    QTest::addColumn<int>("pluginVersion");
    QTest::addColumn<bool>("pluginDebug");
    QTest::addColumn<bool>("hostDebug");
    QTest::addColumn<bool>("mixRefused");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("same release") << 0x050902 << false << false << true << QString();
    QTest::newRow("older minor release") << 0x050600 << false << false << true << QString();
    // 5.9.5 is later than the host's 5.9.2, but only in the patch release, so it is accepted.
    QTest::newRow("later patch release") << 0x050905 << false << false << true << QString();
    // The bytes are hexadecimal: 0x0f is 15, so this is 5.15.8.
    QTest::newRow("newer minor release")
            << 0x050f08 << false << false << true
            << QStringLiteral("built against Qt 5.15.8, but this host runs Qt 5.9.2: build it "
                              "against Qt 5.9.2 or older");
    // The advice says "an older Qt 5" here, since an older major release would be refused too.
    QTest::newRow("other major release")
            << 0x060200 << false << false << true
            << QStringLiteral("built against Qt 6.2.0, but this host runs Qt 5.9.2: build it "
                              "against Qt 5.9.2 or an older Qt 5");
    // Version 0 stands for metadata without a version and gets its own message, not one about "Qt
    // 0.0.0".
    QTest::newRow("no version")
            << 0 << false << false << true
            << QStringLiteral("its metadata records no Qt version: build it against Qt 5.9.2 "
                              "or an older Qt 5");
    QTest::newRow("debug plug-in, release host that refuses a mix")
            << 0x050902 << true << false << true
            << QStringLiteral("a debug build, but this host runs a release build of Qt 5.9.2, "
                              "which loads no debug plug-in: build it in release");
    QTest::newRow("release plug-in, debug host that refuses a mix")
            << 0x050902 << false << true << true
            << QStringLiteral("a release build, but this host runs a debug build of Qt 5.9.2, "
                              "which loads no release plug-in: build it in debug");
    // The same pair of builds as two rows above, accepted only because this host does not refuse a
    // mix.
    QTest::newRow("debug plug-in, release host that mixes")
            << 0x050902 << true << false << false << QString();
}

void tst_HostKit::compatibility()
{
    QFETCH(int, pluginVersion);
    QFETCH(bool, pluginDebug);
    QFETCH(bool, hostDebug);
    QFETCH(bool, mixRefused);
    QFETCH(QString, refusal);

    const CPluginCompatibility host(0x050902, hostDebug, mixRefused);
    // An accepted plug-in gives a reason whose text is empty, so one comparison covers both
    // outcomes.
    QCOMPARE(host.getRefusal(pluginVersion, pluginDebug).describe(), refusal);
}

// Fills the folder with a good plug-in, two files that must be refused and one that is not named
// like a library. This last one must be passed over without a refusal. The exact counts below hold
// only if no earlier test leaves library files in the shared folder.
void tst_HostKit::catalogDirectory()
{
    QVERIFY(QFile::copy(QStringLiteral(OTHER_IID_PLUGIN_PATH),
                        m_dir.filePath(libraryFileName("other"))));
    writeFile(libraryFileName("broken"), "not a library");
    writeFile(QStringLiteral("notes.txt"), "not a library either, and not named like one");
    QVERIFY(QFile::copy(QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                        m_dir.filePath(libraryFileName("split"))));

    CPluginCatalog catalog;
    QVector<CHostReason> refusals;
    CHostReason error;
    // Succeeds although two files are refused: those go into the list, while the last argument is
    // for a folder that cannot be read at all.
    QVERIFY(catalog.addDirectory(m_dir.path(), &refusals, &error));
    QCOMPARE(catalog.getPlugins().size(), 1);
    QCOMPARE(QFileInfo(catalog.getPlugins().first()->getFileName()).fileName(),
             libraryFileName("split"));
    QCOMPARE(refusals.size(), 2);
    // The refusals are expected in the order of the file names: "broken" comes before "other",
    // though it was written after it.
    const QString broken = refusals.at(0).describe();
    const QString other = refusals.at(1).describe();
    QVERIFY2(broken.contains(libraryFileName("broken")), qPrintable(broken));
    QVERIFY2(other.contains(libraryFileName("other")) && other.contains(QLatin1String("Other/1.0")),
             qPrintable(other));

    QVERIFY(!catalog.addDirectory(m_dir.filePath(QStringLiteral("missing")), &refusals, &error));
    // Only the end is compared, because the path of the temporary folder differs from run to run.
    QVERIFY2(error.describe().endsWith(QLatin1String("missing: no such folder")),
             qPrintable(error.describe()));
    QVERIFY(!catalog.addDirectory(m_dir.filePath(QStringLiteral("notes.txt")), &refusals, &error));
    QVERIFY2(error.describe().endsWith(QLatin1String("notes.txt: a file, not a folder")),
             qPrintable(error.describe()));
}

// On a Unix folder, the read right allows listing the names and the execute right allows reaching
// the files behind them. Each row leaves out one of the two and expects the message for it.
void tst_HostKit::catalogUnreadableDirectory_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not readable") << int(QFileDevice::WriteOwner | QFileDevice::ExeOwner)
                                  << QStringLiteral("no permission to read the folder");
    QTest::newRow("not searchable") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                                    << QStringLiteral("no permission to search the folder");
}

void tst_HostKit::catalogUnreadableDirectory()
{
    QFETCH(int, permissions);
    QFETCH(QString, reason);
    CPluginCatalog catalog;
    QVector<CHostReason> refusals;
    CHostReason refusal;
    const QString locked = m_dir.filePath(QStringLiteral("locked"));
    // mkpath also succeeds when the folder exists, so the second row can use the folder left by
    // the first.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions(permissions)));
    // Asked while the rights are still reduced. The catalog is called right after it, and nothing
    // is judged until the rights are back, because QVERIFY and QSKIP leave the function at once.
    const bool readable = QFileInfo(locked).isReadable() && QFileInfo(locked).isExecutable();
    const bool added = catalog.addDirectory(locked, &refusals, &refusal);
    // Given back, so that the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (readable)
        QSKIP("this user reads folders whatever their permissions, as root does");
    QVERIFY(!added);
    const QString error = refusal.describe();
    QVERIFY2(error.endsWith(QLatin1String("locked: ") + reason), qPrintable(error));
}

// Follows a plug-in from file to blocks: add, load, then create. Each created block must be an
// object of its own, separate from the plug-in object and from the other blocks.
void tst_HostKit::createBlock()
{
    CPluginCatalog catalog;
    CHostReason refusal;
    QVERIFY(catalog.addFile(QStringLiteral(ALARMSPLIT_PLUGIN_PATH), &refusal));
    CHostReason error;
    CBlockPlugin *plugin = catalog.getPlugins().first();
    // Has to come before the plug-in object is asked for, which is null until then.
    QVERIFY2(plugin->load(&error), qPrintable(error.describe()));
    CBlock *pluginObject = plugin->getPluginObject();
    QVERIFY(pluginObject);
    QCOMPARE(pluginObject->getBlockType(), QStringLiteral("alarmsplit"));

    // Both blocks are declared after the catalog, so they are deleted before it goes.
    QScopedPointer<CBlock> first(plugin->createBlock(&error));
    QScopedPointer<CBlock> second(plugin->createBlock(&error));
    QVERIFY(first && second);
    QVERIFY(first.data() != pluginObject && second.data() != first.data());
    first->setProperty("OutputNum", 3);
    // Three outputs on the first block must not show on the second or on the plug-in object, so no
    // property value is shared between them.
    QCOMPARE(second->property("OutputNum").toInt(), 0);
    QCOMPARE(pluginObject->property("OutputNum").toInt(), 0);
}

void tst_HostKit::defaultFolders()
{
    // Only the build's hosts use the build's folders: this program, though in the build tree,
    // looks beside itself, where nothing is.
    const QString bin = QCoreApplication::applicationDirPath();
    // cleanPath resolves ".." in the text alone and works for folders that do not exist:
    // "/x/bin/../lib/fbd/plugins" becomes "/x/lib/fbd/plugins".
    QCOMPARE(CHostPaths::getPluginDirectory(),
             QDir::cleanPath(bin + QLatin1String("/../lib/fbd/plugins")));
    QCOMPARE(CHostPaths::getTranslationDirectory(),
             QDir::cleanPath(bin + QLatin1String("/../share/fbd/translations")));
}

// Whole numbers are taken only as plain decimal digits with an optional minus sign, and only
// within the range of the target type. Anything else must be refused rather than trimmed, rounded
// or wrapped.
void tst_HostKit::textConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("converted"); // invalid: refused

    const QVariant refused;
    QTest::newRow("int") << QStringLiteral("5") << int(QMetaType::Int) << QVariant(5);
    QTest::newRow("negative int") << QStringLiteral("-3") << int(QMetaType::Int) << QVariant(-3);
    QTest::newRow("leading zeros") << QStringLiteral("007") << int(QMetaType::Int) << QVariant(7);
    // Nothing around the digits, and ASCII digits only.
    const char *const notDecimal[][2] = {{"space before", " 3"},
                                         {"space after", "3 "},
                                         {"tab", "\t3"},
                                         {"no-break space", "3\u00a0"},
                                         {"plus", "+3"},
                                         {"minus alone", "-"},
                                         {"space after minus", "- 3"},
                                         {"Arabic-Indic digit", "\u0663"}};
    // The texts are UTF-8, since two of them hold characters beyond ASCII.
    for (const auto &row : notDecimal)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << int(QMetaType::Int) << refused;
    QTest::newRow("spaced unsigned") << QStringLiteral(" 3") << int(QMetaType::UInt) << refused;
    QTest::newRow("largest int") << QStringLiteral("2147483647") << int(QMetaType::Int)
                                 << QVariant(INT_MAX);
    QTest::newRow("smallest int") << QStringLiteral("-2147483648") << int(QMetaType::Int)
                                  << QVariant(INT_MIN);
    // One more than INT_MAX, the smallest positive value that does not fit.
    QTest::newRow("one past int") << QStringLiteral("2147483648") << int(QMetaType::Int) << refused;
    // Cut to 32 bits, this would pass as 2, the next row as 0, and the one after it, -4294967295,
    // as 1. They catch a conversion that narrows without checking the range.
    QTest::newRow("2^32 + 2") << QStringLiteral("4294967298") << int(QMetaType::Int) << refused;
    QTest::newRow("2^32") << QStringLiteral("4294967296") << int(QMetaType::Int) << refused;
    QTest::newRow("-(2^32 - 1)") << QStringLiteral("-4294967295") << int(QMetaType::Int) << refused;
    QTest::newRow("exponent") << QStringLiteral("1e3") << int(QMetaType::Int) << refused;
    QTest::newRow("fraction") << QStringLiteral("2.7") << int(QMetaType::Int) << refused;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << int(QMetaType::Int) << refused;
    QTest::newRow("empty") << QString() << int(QMetaType::Int) << refused;
    // The largest short is 32767, so this value fits an int but not the type asked for.
    QTest::newRow("short beyond range")
            << QStringLiteral("32768") << int(QMetaType::Short) << refused;
    // Must not wrap around to 4294967295, which the next row accepts as a value in its own right.
    QTest::newRow("negative unsigned") << QStringLiteral("-1") << int(QMetaType::UInt) << refused;
    QTest::newRow("largest unsigned")
            << QStringLiteral("4294967295") << int(QMetaType::UInt) << QVariant(UINT_MAX);
    QTest::newRow("double") << QStringLiteral("1e300") << int(QMetaType::Double) << QVariant(1e300);
    QTest::newRow("double beyond range")
            << QStringLiteral("1e400") << int(QMetaType::Double) << refused;
    // The largest float is about 3.4e38. A double would hold 1e39, so the range has to be checked
    // against the target type.
    QTest::newRow("float beyond range")
            << QStringLiteral("1e39") << int(QMetaType::Float) << refused;
    QTest::newRow("bool") << QStringLiteral("false") << int(QMetaType::Bool) << QVariant(false);
    QTest::newRow("bool of other text") << QStringLiteral("yes") << int(QMetaType::Bool) << refused;
    // The text that was refused for an int above is taken unchanged when the target is a string.
    QTest::newRow("text") << QStringLiteral("1e3") << int(QMetaType::QString)
                          << QVariant(QStringLiteral("1e3"));
}

void tst_HostKit::textConversion()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QVariant, converted);

    QVariant value;
    QCOMPARE(CTextConversion::convert(text, type, &value), converted.isValid());
    if (converted.isValid()) {
        // Compared separately, because QVariant's own comparison can call values of different
        // types equal, such as an int 5 and an unsigned 5.
        QCOMPARE(value.userType(), type);
        QCOMPARE(value, converted);
    }
}

// A size of 0 or more makes the test create a file of that size; -1 means that nothing is created
// and the name is used as it is.
void tst_HostKit::inputFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");

    // 16777216 bytes. A file of exactly this size is read, one of 16777217 bytes is refused.
    const qint64 limit = 16 * 1024 * 1024;
    QTest::newRow("16 MiB") << QStringLiteral("limit.txt") << limit << QString();
    QTest::newRow("one byte more") << QStringLiteral("large.txt") << limit + 1
                                   << QStringLiteral("larger than the limit of 16 MiB");
    QTest::newRow("missing") << QStringLiteral("none.txt") << qint64(-1)
                             << QStringLiteral("no such file");
    // Resolves to the temporary folder itself.
    QTest::newRow("folder") << QStringLiteral(".") << qint64(-1)
                            << QStringLiteral("a folder, not a file");
    QTest::newRow("no permission") << QStringLiteral("locked.txt") << qint64(1)
                                   << QStringLiteral("no permission to read it");
#ifdef Q_OS_UNIX
    // Reading /dev/zero to its end would never finish, so it has to be refused by its kind, before
    // any reading.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << qint64(-1)
                            << QStringLiteral("not a regular file");
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("kernel file that never ends")
            << QStringLiteral("/proc/kmsg") << qint64(-1)
            << QStringLiteral("a file of the kernel's /proc or /sys, not one to read");
#endif
}

void tst_HostKit::inputFile()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(QString, reason);

    // filePath leaves absolute names such as /dev/zero unchanged and puts relative ones into the
    // temporary folder.
    QFile file(QDir(m_dir.path()).filePath(fileName));
    if (size >= 0) {
        // Sparse, so the sizes around the limit cost no disk.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(size));
        file.close();
    }
    if (fileName == QLatin1String("locked.txt")) {
        // Only the owner's write right stays, so opening the file for reading must fail, except
        // for a user such as root.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        if (QFileInfo(file.fileName()).isReadable())
            QSKIP("this user reads files whatever their permissions, as root does");
    }
    QByteArray bytes;
    CHostReason message;
    QCOMPARE(CInputFile::read(file.fileName(), &bytes, &message), reason.isEmpty());
    QCOMPARE(message.describe(), reason);
    // After a refusal the buffer must be empty, with no part of the file left in it.
    QCOMPARE(bytes.size(), reason.isEmpty() ? int(size) : 0);
}

// Each accepted edit is described as file, line and NAME=VALUE. Line numbers count from 1 and
// include comments and blank lines, so that they match what an editor shows.
void tst_HostKit::scriptFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("error");

    QTest::newRow("comments, blanks, CRLF, indentation")
            << QByteArray("# two outputs\r\n\r\n  OutputNum=2  \r\n\t# output 2\n"
                          "OutputData2=4-优先级ID\n")
            << QStringList{QStringLiteral("edits.txt:3: OutputNum=2"),
                           QStringLiteral("edits.txt:5: OutputData2=4-优先级ID")}
            << QString();
    // A '#' opens a comment only at the start of a line; here it stays part of the edit.
    QTest::newRow("value holding '=' and '#'")
            << QByteArray("Note=a=b # c")
            << QStringList{QStringLiteral("edits.txt:1: Note=a=b # c")} << QString();
    // A hexadecimal escape takes in as many hexadecimal digits as follow. It ends here because 'O'
    // is not one; a name beginning with A to F would need the literal split.
    QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBFOutputNum=1")
            << QStringList{QStringLiteral("edits.txt:1: OutputNum=1")} << QString();
    QTest::newRow("byte order mark of a second file joined")
            << QByteArray("\xEF\xBB\xBFOutputNum=1\n\xEF\xBB\xBFOutputData1=1-域ID\n")
            << QStringList()
            << QStringLiteral("edits.txt:2: holds a byte order mark (U+FEFF), which is taken only "
                              "at the start of the file");
    // Nothing after the '=' is a valid edit, unlike nothing before it, which the row "no name"
    // refuses.
    QTest::newRow("empty value") << QByteArray("OutputData1=")
                                 << QStringList{QStringLiteral("edits.txt:1: OutputData1=")}
                                 << QString();
    QTest::newRow("no '='") << QByteArray("OutputNum=1\nOutputNum 2\n") << QStringList()
                            << QStringLiteral("edits.txt:2: \"OutputNum 2\" is not NAME=VALUE");
    QTest::newRow("no name") << QByteArray("=2") << QStringList()
                             << QStringLiteral("edits.txt:1: \"=2\" is not NAME=VALUE");
    QTest::newRow("white space around a name")
            << QByteArray("OutputData1 = 1-域ID") << QStringList()
            << QStringLiteral("edits.txt:1: \"OutputData1 = 1-域ID\" has white space around its "
                              "name");
    // The length has to be given, or QByteArray would stop at the NUL: 9 characters, the NUL,
    // "junk", "=" and "5" make 16.
    QTest::newRow("NUL in a name")
            << QByteArray("OutputNum\0junk=5", 16) << QStringList()
            << QStringLiteral("edits.txt:1: \"OutputNum\\0junk=5\" holds a NUL character (shown "
                              "as \\0)");
    // The first line with its newline takes 12 bytes, "OutputData1=5" takes 13 and the NUL is the
    // 26th.
    QTest::newRow("NUL in a value")
            << QByteArray("OutputNum=1\nOutputData1=5\0", 26) << QStringList()
            << QStringLiteral("edits.txt:2: \"OutputData1=5\\0\" holds a NUL character (shown "
                              "as \\0)");
    // The byte C4 must be followed by one from 80 to BF, and E3 is not. The message names the file
    // but no line.
    QTest::newRow("not UTF-8") << QByteArray("OutputData1=\xC4\xE3") << QStringList()
                               << QStringLiteral("edits.txt: not valid UTF-8");
}

void tst_HostKit::scriptFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, edits);
    QFETCH(QString, error);

    // Lets the script be opened by its bare name, so that messages begin with "edits.txt" and not
    // with a path that changes from run to run. cleanup goes back to the old directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    writeFile(QStringLiteral("edits.txt"), content);
    CEditScript script;
    CHostReason message;
    QCOMPARE(script.addFile(QStringLiteral("edits.txt"), &message), error.isEmpty());
    QCOMPARE(message.describe(), error);
    QStringList described;
    for (const CEdit &edit : script.getEdits())
        described.append(edit.describe());
    // The edits are compared only for a script that is accepted.
    if (error.isEmpty())
        QCOMPARE(described, edits);
}

// Each row gives the script, the result, the number of edits made, the message and the ports left
// afterwards as name and data type. The block starts without outputs, so an untouched one has only
// "OL 2".
void tst_HostKit::scriptApply_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CEditScript::EResult>("result");
    QTest::addColumn<int>("appliedCount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("outputs");

    const QStringList untouched{QStringLiteral("OL 2")};
    QTest::newRow("two outputs, a field for the second")
            << QStringList{QStringLiteral("OutputNum=2"), QStringLiteral("OutputData2=4-优先级ID")}
            << CEditScript::ResultApplied << 2 << QString()
            << QStringList{QStringLiteral("O1 3"), QStringLiteral("O2 0"), QStringLiteral("OL 2")};
    // The first edit is valid but is not made: all values are converted before the block is
    // touched, so one bad value gives a count of 0.
    QTest::newRow("unconvertible value touches nothing")
            << QStringList{QStringLiteral("OutputNum=2"), QStringLiteral("OutputNum=abc")}
            << CEditScript::ResultInvalid << 0
            << QStringLiteral("OutputNum=abc: \"abc\" does not convert to int, the type of "
                              "property OutputNum")
            << untouched;
    // The second edit repeats the value the block already holds, which the block refuses. The
    // first edit stays made, the third is not tried, and the count is 1.
    QTest::newRow("refusal stops the script")
            << QStringList{QStringLiteral("OutputNum=1"), QStringLiteral("OutputNum=1"),
                           QStringLiteral("OutputData1=5-内容")}
            << CEditScript::ResultRefused << 1
            << QStringLiteral("OutputNum=1: refused: 输入值与现值相同")
            << QStringList{QStringLiteral("O1 3"), QStringLiteral("OL 2")};
    // The block allows up to 32 outputs. The text converts to an int, so the refusal comes from
    // the block and not from the conversion.
    QTest::newRow("first edit refused")
            << QStringList{QStringLiteral("OutputNum=33")} << CEditScript::ResultRefused << 0
            << QStringLiteral("OutputNum=33: refused: 输出个数不能超过32个！！！") << untouched;
}

void tst_HostKit::scriptApply()
{
    QFETCH(QStringList, arguments);
    QFETCH(CEditScript::EResult, result);
    QFETCH(int, appliedCount);
    QFETCH(QString, message);
    QFETCH(QStringList, outputs);

    CEditScript script;
    CHostReason error;
    for (const QString &argument : arguments)
        QVERIFY(script.addArgument(argument, &error));
    NotificationLog log(m_block.data());
    // Starts at -1, so that a count of 0 shows that apply has set it.
    int applied = -1;
    CHostReason text;
    QCOMPARE(script.apply(m_block.data(), &applied, &text), result);
    QCOMPARE(applied, appliedCount);
    QCOMPARE(text.describe(), message);
    QStringList ports;
    for (const CPortInfo &port : CPortInfo::getOutPorts(m_block.data()))
        ports.append(QStringLiteral("%1 %2").arg(port.getName()).arg(port.getDataType()));
    QCOMPARE(ports, outputs);
    // No signal at all proves that the block was not written to, not even with a change that was
    // undone later.
    if (result == CEditScript::ResultInvalid)
        QCOMPARE(log.entries(), QStringList());
}

void tst_HostKit::recorder()
{
    // Any other name is written as the text itself; the block passes it on to its base.
    CEditScript script;
    CHostReason error;
    for (const char *edit : {"OutputNum=2", "OutputData2=4-优先级ID", "Colour=2"})
        QVERIFY(script.addArgument(QString::fromUtf8(edit), &error));
    // Has to exist before the script is applied, since it records what the block sends from then
    // on.
    CNotificationRecorder recorder(m_block.data());
    int applied = 0;
    QCOMPARE(script.apply(m_block.data(), &applied, &error), CEditScript::ResultApplied);
    // The block declares no property Colour, so there is no type to convert to and "2" stays text.
    QCOMPARE(m_block->property("Colour"), QVariant(QStringLiteral("2")));

    QStringList recorded;
    for (const CNotification &notification : recorder.getNotifications()) {
        recorded.append(
                QStringLiteral("%1(%2)%3")
                        .arg(notification.getSignalName(),
                             notification.getArguments().join(QLatin1Char(',')),
                             notification.isRefusal() ? QStringLiteral(" refusal") : QString()));
    }
    // Can be read after the script has run, because a port keeps its uuid when its field changes.
    const QString uuid = m_block->getOutPortUuid(1);
    // Setting OutputNum gives a single signal, although the block also sets up the properties of
    // its new outputs. The choice for output 2 gives three, and Colour only the one from the base.
    QCOMPARE(recorded,
             QStringList({QStringLiteral("signalPortSizeChanged()"),
                          QStringLiteral("signalPortRemoved(%1)").arg(uuid),
                          QStringLiteral("signalPortChanged()"),
                          QStringLiteral("signalDynamicPropertyChanged(OutputData2)"),
                          QStringLiteral("signalDynamicPropertyChanged(Colour)")}));
    // The signal carries only the uuid, and the recorder gives the name of the port it belongs to.
    // A signal without a port has an empty name.
    QCOMPARE(recorder.getNotifications().at(1).getPortName(), QStringLiteral("O2"));
    QCOMPARE(recorder.getNotifications().at(0).getPortName(), QString());

    // Drops the earlier notifications, so that the refused -1 must be the only one recorded.
    recorder.clear();
    m_block->setProperty("OutputNum", -1);
    QCOMPARE(recorder.getNotifications().size(), 1);
    QVERIFY(recorder.getNotifications().first().isRefusal());
    QCOMPARE(recorder.getNotifications().first().getArguments(),
             QStringList{QStringLiteral("输入值不能小于0")});
}

// Mixes a declared property, the block's own dynamic ones, a plain one, a hidden one and one with
// hints of its own, then compares the list as text: name, origin, label, value, editor, edit type
// and number of items.
void tst_HostKit::panel()
{
    m_block->setProperty("OutputNum", 2);
    m_block->setProperty("OutputData2", QStringLiteral("4-优先级ID"));
    m_block->setProperty("Remark", QStringLiteral("free text"));
    // A name that starts with an underscore gets no row, and neither do the hint properties
    // written below.
    m_block->setProperty("_Hidden", 1);
    // A name beyond ASCII keys its hints in UTF-8.
    m_block->setProperty("模式", QStringLiteral("乙"));
    m_block->setProperty("_ValueEditType_模式", 3);
    m_block->setProperty("_ComboBoxItem_模式",
                         QStringList{QStringLiteral("甲"), QStringLiteral("乙")});

    QStringList rows;
    for (const CPanelProperty &property : CPropertyPanelModel(m_block.data()).getProperties()) {
        rows.append(QStringLiteral("%1 %2 %3 \"%4\" %5 %6 %7")
                            .arg(property.getName(),
                                 property.isDeclared() ? QStringLiteral("declared")
                                                       : QStringLiteral("dynamic"),
                                 property.getLabel(), property.getValue().toString(),
                                 property.getEditorName())
                            .arg(property.getEditType())
                            .arg(property.getItems().size()));
    }
    // Remark has no hints, so its label is its own name and it is edited as plain text. The
    // choices of an output number 12, from 0 to 11.
    QCOMPARE(
            rows,
            QStringList(
                    {QStringLiteral("OutputNum declared 输出个数 \"2\" integer 1 0"),
                     QStringLiteral("OutputData1 dynamic 输出端口1数据 \"0-时间\" choice 3 12"),
                     QStringLiteral("OutputData2 dynamic 输出端口2数据 \"4-优先级ID\" choice 3 12"),
                     QStringLiteral("Remark dynamic Remark \"free text\" text 0 0"),
                     QStringLiteral("模式 dynamic 模式 \"乙\" choice 3 2")}));
    const CPanelProperty choice = CPropertyPanelModel(m_block.data()).getProperties().at(2);
    QCOMPARE(choice.getItems().first(), QStringLiteral("0-时间"));
    QCOMPARE(choice.getItems().last(), QStringLiteral("11-设备标签"));
}

// Installs the English texts for the whole application and compares the block made earlier by init
// with one made afterwards.
void tst_HostKit::translation()
{
    QString error;
    QVERIFY2(CBlockTranslations::install(QStringLiteral(FBD_TRANSLATION_DIR), QStringLiteral("en"),
                                         &error),
             qPrintable(error));

    // Built before the translation: what the block stored then stays, what it answers now is
    // English.
    QCOMPARE(m_block->property("_ShowName"), QVariant(QStringLiteral("告警拆分")));
    QCOMPARE(m_block->getInPortShowName(0), QStringLiteral("告警"));
    QCOMPARE(m_block->getBlockShowName(), QStringLiteral("Alarm Split"));
    QCOMPARE(m_block->getPropertyShowName(QStringLiteral("OutputData3")),
             QStringLiteral("Output 3 data"));
    // A block without outputs reports this error. The text is looked up on each call, so the older
    // block answers in English too.
    QCOMPARE(m_block->getErrorInfo(),
             QStringLiteral("The number of outputs must be greater than 0"));

    // Built after the translation was installed, so the names it stores are English as well.
    QScopedPointer<CBlock> english(m_factory.create());
    QCOMPARE(english->property("_ShowName"), QVariant(QStringLiteral("Alarm Split")));
    QCOMPARE(english->getInPortShowName(0), QStringLiteral("Alarm"));
    QCOMPARE(english->getOutPortShowName(0), QStringLiteral("Enable"));
    // As many outputs as there are choices, so that each output can take a different one.
    english->setProperty("OutputNum", 12);
    // Every English choice must still lead to its own field.
    const QStringList items = english->property("_ComboBoxItem_OutputData1").toStringList();
    QCOMPARE(items.size(), 12);
    for (int k = 1; k <= items.size(); ++k) {
        // Output k takes choice k - 1, so the port at index i ends up with choice i.
        english->setProperty(QStringLiteral("OutputData%1").arg(k).toUtf8().constData(),
                             items.at(k - 1));
    }
    QStringList labels;
    for (int i = 0; i < items.size(); ++i)
        labels.append(QString::number(i) + QLatin1Char('-') + english->getOutPortShowName(i));
    // An item is its index, a dash and the field's name. Putting the index before the shown name
    // of port i must give back item i; a choice that led to another field would show a different
    // name here.
    QCOMPARE(labels, items);
}

void tst_HostKit::translationRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error");

    QTest::newRow("no such translation")
            << QStringLiteral("fr")
            << QStringLiteral("no fr translation in %1")
                       .arg(QDir::toNativeSeparators(QStringLiteral(FBD_TRANSLATION_DIR)));
    // A wildcard or a path is refused as a name, with a message of its own, and is not reported as
    // a missing translation.
    QTest::newRow("pattern") << QStringLiteral("*")
                             << QStringLiteral("\"*\" is not a language name such as en or en_GB");
    QTest::newRow("path") << QStringLiteral("../en")
                          << QStringLiteral("\"../en\" is not a language name such as en or en_GB");
}

void tst_HostKit::translationRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, error);

    QString message;
    QVERIFY(!CBlockTranslations::install(QStringLiteral(FBD_TRANSLATION_DIR), language, &message));
    QCOMPARE(message, error);
    // A refused language must leave no translator behind on the application, or later tests would
    // see its texts.
    QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

void tst_HostKit::shrink_data()
{
    // Qt declares a QVector of a known type to its type system by itself, so this column needs no
    // declaration like the one for the result enum.
    QTest::addColumn<QVector<int>>("needed");

    QTest::newRow("two far apart") << QVector<int>{17, 63};
    QTest::newRow("the first") << QVector<int>{0};
    QTest::newRow("the last") << QVector<int>{99};
    QTest::newRow("a run") << QVector<int>{40, 41, 42};
}

// Edits 0 to 99 fail once the needed ones have all been made, in order, and only then: the
// shrinker keeps exactly those, since every edit left must be needed.
void tst_HostKit::shrink()
{
    QFETCH(QVector<int>, needed);

    QVector<CEdit> edits;
    // Each edit carries its own number as its text, so it can still be recognised after others
    // have been dropped and its position has changed.
    for (int i = 0; i < 100; ++i)
        edits.append(CEdit(QStringLiteral("E"), QString::number(i), QString()));
    int replays = 0;
    // The callback stands in for replaying a script. It returns the index of the edit at which the
    // candidate fails, or -1 if it passes.
    const QVector<CEdit> shrunk
            = CEditShrinker::shrink(edits, [&needed, &replays](const QVector<CEdit> &candidate) {
                  ++replays;
                  int found = 0;
                  for (int i = 0; i < candidate.size(); ++i) {
                      // With 17 and 63 needed, edit 17 raises found to 1 and edit 63 raises it to
                      // 2, and the position of 63 is returned. Without 17, found stays 0 and the
                      // candidate passes.
                      if (found < needed.size()
                          && candidate.at(i).getText().toInt() == needed.at(found)
                          && ++found == needed.size())
                          return i;
                  }
                  return -1;
              });
    QVector<int> kept;
    for (const CEdit &edit : shrunk)
        kept.append(edit.getText().toInt());
    // Checks the order as well: the kept edits must stand as they did in the full list.
    QCOMPARE(kept, needed);
    // Halving first, and dropping what follows a failure, takes fewer replays than edits.
    QVERIFY2(replays < edits.size(), qPrintable(QString::number(replays)));
}

// Starts a QCoreApplication without a GUI. cleanup and the translation tests look for translators
// among the children of that object.
QTEST_GUILESS_MAIN(tst_HostKit)
#include "tst_hostkit.moc"
