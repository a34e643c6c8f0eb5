/*
 * Checks the built module as Qt sees a plug-in, from the bytes of its file to the blocks it makes.
 * Three tests read its metadata by different routes, and each compares the result with the one
 * object from expectedMetaData(). A fourth reads the symbol table, and the rest load the module
 * and question its plug-in object, directly or through BlockFactory. That object lives on between
 * tests, so a test that changes it has to leave it as a new one would be.
 */
#include "blocktestsupport.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLibrary>
#include <QtCore/QLibraryInfo>
#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QtEndian>

// Qt Test runs the slots in the order declared here, so loaderMetaData() asks whether the module
// is loaded before a later test has loaded it.
class tst_PluginLoading : public QObject
{
    Q_OBJECT

private slots:
    void rawRecord();
    void loaderMetaData();
    void qtPluginInfo();
    void exports();
    void instance();
    void metaCast_data();
    void metaCast();
    void metaObject();
    void newInstance();

private:
    static QJsonObject expectedMetaData();
};

// The version and the debug flag come from the suite's own build, so the module has to be built
// against the same Qt and in the same mode. QT_VERSION is a plain number: 5.9.0 is 0x050900, or
// 329984.
QJsonObject tst_PluginLoading::expectedMetaData()
{
#ifdef QT_NO_DEBUG
    const bool debug = false;
#else
    const bool debug = true;
#endif
    return QJsonObject{{QStringLiteral("IID"), QStringLiteral("FBD Interface/1.0")},
                       {QStringLiteral("className"), QStringLiteral("AlarmSplitPlugin")},
                       {QStringLiteral("MetaData"), QJsonObject()},
                       {QStringLiteral("version"), QT_VERSION},
                       {QStringLiteral("debug"), debug}};
}

void tst_PluginLoading::rawRecord()
{
    QFile file(modulePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();

    const QByteArray marker("QTMETADATA  ");
    const int at = image.indexOf(marker);
    QVERIFY(at >= 0);
    // The search resumes one byte past the first hit, so a second record anywhere in the file
    // fails the test.
    QCOMPARE(image.indexOf(marker, at + 1), -1);
    // Later Qt releases put this marker before metadata in CBOR; here the record has to be binary
    // JSON.
    QCOMPARE(image.indexOf("QTMETADATA !"), -1);

    // The slice runs to the end of the file. That does no harm, as the binary document carries its
    // own size and fromBinaryData() ignores what follows it.
    const QByteArray json = image.mid(at + marker.size());
    QCOMPARE(json.left(4), QByteArray("qbjs"));
    QCOMPARE(qFromLittleEndian<quint32>(json.constData() + 4), 1u);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QJsonDocument document = QJsonDocument::fromBinaryData(json);
    QT_WARNING_POP
    QVERIFY(document.isObject());
    QCOMPARE(document.object(), expectedMetaData());
}

void tst_PluginLoading::loaderMetaData()
{
    QPluginLoader loader(modulePath());
    QCOMPARE(loader.metaData(), expectedMetaData());
    // The metadata has to be readable from the file alone, without running any of the module's
    // code.
    QVERIFY(!loader.isLoaded());
}

void tst_PluginLoading::qtPluginInfo()
{
    const QString tool
            = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1String("/qtplugininfo");
    if (!QFile::exists(tool))
        QSKIP("qtplugininfo is not installed");
    QProcess process;
    process.start(tool, {QStringLiteral("--full-json"), modulePath()});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput());
    // Output that is not JSON gives an empty object, so it fails here too.
    QCOMPARE(document.object(), expectedMetaData());
}

void tst_PluginLoading::exports()
{
#ifndef Q_OF_ELF
    QSKIP("this checks the exports of ELF; the test moduleexports those of a DLL");
#else
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"),
              modulePath()});
    if (!nm.waitForStarted())
        QSKIP("nm is not installed");
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList symbols;
    const QStringList lines
            = QString::fromLatin1(nm.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    // The name is the last field of a line: "0000000000001139 T qt_plugin_instance" gives
    // "qt_plugin_instance".
    for (const QString &line : lines)
        symbols.append(line.section(QLatin1Char(' '), -1));
    symbols.sort();
    QCOMPARE(symbols,
             QStringList({QStringLiteral("qt_plugin_instance"),
                          QStringLiteral("qt_plugin_query_metadata")}));
#endif
}

void tst_PluginLoading::instance()
{
    QLibrary library(modulePath());
    using InstanceFunction = QObject *(*)();
    const auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY2(instance, qPrintable(library.errorString()));

    QPointer<QObject> first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first.data());
    QCOMPARE(first->metaObject()->className(), "AlarmSplitPlugin");

    // A count other than 0 shows below whether the next object starts afresh or inherits state.
    first->setProperty("OutputNum", 3);
    delete first;
    QObject *fresh = instance();
    QVERIFY(fresh);
    // The guarded pointer tells that the old object is gone; comparing addresses would not, since
    // the new object may be given the same memory.
    QVERIFY(!first);
    QCOMPARE(fresh->property("OutputNum").toInt(), 0);
    CBlock *block = qobject_cast<CBlock *>(fresh);
    QVERIFY(block);
    QCOMPARE(outPortNames(block), QStringList{QStringLiteral("OL")});
    QCOMPARE(block->getInPortSize(), 2);
    QCOMPARE(instance(), fresh);
}

void tst_PluginLoading::metaCast_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("answered");

    QTest::newRow("null") << QByteArray() << false;
    QTest::newRow("class name") << QByteArray("AlarmSplitPlugin") << true;
    QTest::newRow("interface id") << QByteArray("FBD Interface/1.0") << true;
    QTest::newRow("class name, other case") << QByteArray("alarmsplitplugin") << false;
    QTest::newRow("interface id, other case") << QByteArray("fbd interface/1.0") << false;
    QTest::newRow("base class") << QByteArray("CBlock") << true;
    QTest::newRow("QObject") << QByteArray("QObject") << true;
    QTest::newRow("unknown") << QByteArray("AlarmSplit") << false;
}

void tst_PluginLoading::metaCast()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, answered);

    BlockFactory factory;
    QObject *pluginObject = factory.pluginObject();
    QVERIFY(pluginObject);
    // constData() of a null QByteArray points to an empty string, so the null row has to pass
    // nullptr itself.
    void *cast = pluginObject->qt_metacast(name.isNull() ? nullptr : name.constData());
    QCOMPARE(cast, answered ? static_cast<void *>(pluginObject) : nullptr);
}

void tst_PluginLoading::metaObject()
{
    BlockFactory factory;
    QObject *pluginObject = factory.pluginObject();
    QVERIFY(pluginObject);
    const QMetaObject *mo = pluginObject->metaObject();
    const QMetaObject &base = CBlock::staticMetaObject;

    QCOMPARE(mo->className(), "AlarmSplitPlugin");
    QCOMPARE(mo->superClass(), &base);
    // Equal counts mean that the plug-in class adds no signal, slot or invokable method to CBlock;
    // below, only the property count may grow, by one.
    QCOMPARE(mo->methodCount(), base.methodCount());
    QCOMPARE(mo->classInfoCount(), base.classInfoCount());
    QCOMPARE(mo->enumeratorCount(), base.enumeratorCount());
    QCOMPARE(mo->propertyCount(), base.propertyCount() + 1);
    // newInstance() without arguments finds only an invokable constructor that takes none.
    QCOMPARE(mo->constructorCount(), 1);
    QCOMPARE(mo->constructor(0).parameterCount(), 0);
    QCOMPARE(mo->constructor(0).access(), QMetaMethod::Public);

    const QMetaProperty user = mo->userProperty();
    QCOMPARE(user.name(), "OutputNum");
    QCOMPARE(user.type(), QVariant::Int);
    QCOMPARE(user.propertyIndex(), mo->propertyOffset());

    // The flags word as the meta-object data holds it, as a host's property editor reads it.
    const uint *data = mo->d.data;
    // In moc's table, entry 6 counts the properties and entry 7 is the index where their data
    // starts. Each property begins with name, type and flags, so the flags of the first are at +2.
    const int propertyData = int(data[7]);
    QCOMPARE(data[6], 1u);
    QCOMPARE(data[propertyData + 2], 0x00195103u);
}

void tst_PluginLoading::newInstance()
{
    BlockFactory factory;
    QObject *pluginObject = factory.pluginObject();
    QVERIFY(pluginObject);
    // The plug-in object gets a count of its own so that a block sharing its state would show 2
    // instead of 0.
    pluginObject->setProperty("OutputNum", 2);

    QScopedPointer<QObject> first(pluginObject->metaObject()->newInstance());
    QScopedPointer<QObject> second(pluginObject->metaObject()->newInstance());
    QVERIFY(first && second);
    QVERIFY(first != second);
    QVERIFY(first.data() != pluginObject && second.data() != pluginObject);
    QVERIFY(qobject_cast<CBlock *>(first.data()));
    QCOMPARE(first->property("OutputNum").toInt(), 0);
    QCOMPARE(pluginObject->property("OutputNum").toInt(), 2);
    QCOMPARE(factory.pluginObject(), pluginObject);
    // The scoped pointers delete the two blocks, but the plug-in object outlives the test and gets
    // its count of 0 back.
    pluginObject->setProperty("OutputNum", 0);
}

// The guiless main creates a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(tst_PluginLoading)
#include "tst_pluginloading.moc"
