#ifndef BLOCKTESTSUPPORT_H
#define BLOCKTESTSUPPORT_H

#include <cblock.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QStringList>
#include <QtTest/QTest>

// The host's data types by value: a host library names them as it likes.
constexpr EPortDataType idData = EPortDataType(0);
constexpr EPortDataType enableData = EPortDataType(2);
constexpr EPortDataType textData = EPortDataType(3);
constexpr EPortDataType alarmData = EPortDataType(4);

// The module under test: the one built beside the suite, unless ALARMSPLIT_MODULE names another
// build of it, such as one made by qmake against the same host library.
inline QString modulePath()
{
    const QByteArray other = qgetenv("ALARMSPLIT_MODULE");
    return other.isEmpty() ? QStringLiteral(ALARMSPLIT_PLUGIN_PATH) : QFile::decodeName(other);
}

// Loads the built module as a host does and makes blocks through its meta-object.
class BlockFactory
{
public:
    BlockFactory()
        : m_loader(modulePath())
    { }

    QObject *pluginObject()
    {
        QObject *object = m_loader.instance();
        if (!object)
            qWarning("cannot load %s: %s", qPrintable(m_loader.fileName()),
                     qPrintable(m_loader.errorString()));
        return object;
    }

    // The caller owns the block, as the host does.
    CBlock *create()
    {
        QObject *object = pluginObject();
        return object ? qobject_cast<CBlock *>(object->metaObject()->newInstance()) : nullptr;
    }

    QPluginLoader &loader() { return m_loader; }

private:
    QPluginLoader m_loader;
};

// Records the host notifications of one block, in the order they were sent.
class NotificationLog : public QObject
{
public:
    explicit NotificationLog(CBlock *block)
    {
        connect(block, &CBlock::signalPortChanged, this,
                [this] { add(QStringLiteral("changed")); });
        connect(block, &CBlock::signalPortRemoved, this,
                [this](const QString &uuid) { add(QStringLiteral("removed ") + uuid); });
        connect(block, &CBlock::signalPortSizeChanged, this,
                [this] { add(QStringLiteral("size")); });
        connect(block, &CBlock::signalErrorDisplay, this,
                [this](const QString &message) { add(QStringLiteral("error ") + message); });
        connect(block, &CBlock::signalDynamicPropertyChanged, this,
                [this](const QString &name) { add(QStringLiteral("base ") + name); });
    }

    void add(const QString &entry) { m_entries.append(entry); }
    QStringList entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    QStringList m_entries;
};

// A library file name of the platform's kind, as the build names the module: "lib<stem>.so"
// on Linux, "lib<stem>.dll" on Windows.
inline QString libraryFileName(const char *stem)
{
    return QStringLiteral("lib%1.%2")
            .arg(QString::fromLatin1(stem), QFileInfo(modulePath()).suffix());
}

// Writes the file anew with the content; false when it cannot be written whole.
inline bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size();
}

// Not const: a host library may declare its getters without const, as the interface allows.
inline QStringList outPortNames(CBlock *block)
{
    QStringList names;
    for (int i = 0; i < block->getOutPortSize(); ++i)
        names.append(block->getOutPortName(i));
    return names;
}

inline QStringList propertyKeys(const QObject *object)
{
    QStringList names;
    for (const QByteArray &name : object->dynamicPropertyNames())
        names.append(QString::fromUtf8(name));
    return names;
}

#endif // BLOCKTESTSUPPORT_H
