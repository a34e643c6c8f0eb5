/*
 * Checks that the block plug-in carries its icon as a Qt resource: the PNG bytes, the resource
 * entry, the icon the block hands out and how long the entry stays registered. init() loads the
 * plug-in through a new BlockFactory before each test and cleanup() unloads it afterwards, so a
 * test finds the resource path in place without loading anything itself.
 */
#include "blocktestsupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QScopedPointer>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

namespace {

const QString iconPath = QStringLiteral(":/icon/alarmsplit.png");

QList<QByteArray> chunkTypes(const QByteArray &png)
{
    QList<QByteArray> types;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so an IHDR with
    // 13 bytes of data moves `at` from 8 to 33.
    for (int at = 8; at + 8 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        types.append(png.mid(at + 4, 4));
        at += 12 + int(length);
    }
    return types;
}

} // namespace

class tst_Icon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void image();
    void resourceEntry();
    void blockIcon();
    void registeredWhileLoaded();

private:
    QScopedPointer<BlockFactory> m_factory;
};

void tst_Icon::init()
{
    m_factory.reset(new BlockFactory);
    // Qt keeps plug-ins mapped after unload() unless the hints are cleared first.
    m_factory->loader().setLoadHints(QLibrary::LoadHints());
    QVERIFY(m_factory->loader().load());
}

void tst_Icon::cleanup()
{
    // The loader is reached through m_factory, so the unload has to come before the reset.
    m_factory->loader().unload();
    m_factory.reset();
}

void tst_Icon::image()
{
    QFile file(iconPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QCOMPARE(png.size(), 900);
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(chunkTypes(png), QList<QByteArray>({"IHDR", "pHYs", "IDAT", "IEND"}));
    // Bit depth 8, colour type 6 (RGBA), compression, filter, interlace 0.
    QCOMPARE(png.mid(24, 5), QByteArray("\x08\x06\x00\x00\x00", 5));

    const QImage image = QImage::fromData(png, "PNG");
    QCOMPARE(image.size(), QSize(30, 30));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.dotsPerMeterX(), 2834);
    QCOMPARE(image.dotsPerMeterY(), 2834);
}

void tst_Icon::resourceEntry()
{
    const QResource resource(iconPath);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.size(), qint64(900));
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
#else
    QVERIFY(!resource.isCompressed());
#endif
    QCOMPARE(QDir(QStringLiteral(":/icon")).entryList(),
             QStringList{QStringLiteral("alarmsplit.png")});
}

void tst_Icon::blockIcon()
{
    // Deleted when the test returns, before cleanup() unloads the code that its destructor runs.
    QScopedPointer<CBlock> block(m_factory->create());
    QVERIFY(block);
    const QIcon icon = block->getBlockIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(30, 30)));
}

void tst_Icon::registeredWhileLoaded()
{
    QVERIFY(QFile::exists(iconPath));
    QVERIFY(m_factory->loader().unload());
    QVERIFY(!QFile::exists(iconPath));
    // The second load has to register the entry anew, and it leaves cleanup() a loaded library to
    // unload.
    QVERIFY(m_factory->loader().load());
    QVERIFY(QFile::exists(iconPath));
}

QTEST_MAIN(tst_Icon)
#include "tst_icon.moc"
