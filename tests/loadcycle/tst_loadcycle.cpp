#include "blocktestsupport.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QScopedPointer>
#include <QtGui/QIcon>

namespace {

const int cycles = 200;
const QString iconPath = QStringLiteral(":/icon/alarmsplit.png");

} // namespace

// Loads and unloads the module many times in one process, as a host does that reloads its
// plug-ins. Under LeakSanitizer anything the module fails to release shows at exit.
class tst_LoadCycle : public QObject
{
    Q_OBJECT

private slots:
    void loadAndUnload();

private:
    static void useBlock(CBlock *block);
};

// A working block: its icon loads, and it takes 32 outputs and a field choice.
void tst_LoadCycle::useBlock(CBlock *block)
{
    QVERIFY(block);
    QVERIFY(block->getBlockIcon().availableSizes().contains(QSize(30, 30)));
    block->setProperty("OutputNum", 32);
    QCOMPARE(block->getOutPortSize(), 33);
    block->setProperty("OutputData32", QStringLiteral("10-测点标签"));
    QCOMPARE(block->getOutPortShowName(31), QStringLiteral("测点标签"));
    QCOMPARE(block->getErrorInfo(), QStringLiteral(""));
}

void tst_LoadCycle::loadAndUnload()
{
    BlockFactory factory;
    QPluginLoader &loader = factory.loader();
    // Qt keeps a plug-in mapped after unload() unless the hints are cleared before loading.
    loader.setLoadHints(QLibrary::LoadHints());
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const QByteArray at = "cycle " + QByteArray::number(cycle);
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        QVERIFY2(QFile::exists(iconPath), at.constData());

        // The loader reaches the module's qt_plugin_instance.
        QPointer<QObject> pluginObject = factory.pluginObject();
        useBlock(qobject_cast<CBlock *>(pluginObject.data()));
        QScopedPointer<CBlock> block(factory.create());
        useBlock(block.data());
        if (QTest::currentTestFailed()) {
            qWarning("in %s", at.constData());
            return;
        }
        block.reset();

        QVERIFY2(loader.unload(), qPrintable(loader.errorString()));
        // Qt deletes the plug-in object when it unloads the module.
        QVERIFY2(!pluginObject, at.constData());
        QVERIFY2(!QFile::exists(iconPath), at.constData());
    }
}

QTEST_MAIN(tst_LoadCycle)
#include "tst_loadcycle.moc"
