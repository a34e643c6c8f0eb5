#ifndef BLOCKTESTSUPPORT_H
#define BLOCKTESTSUPPORT_H

#include <cblock.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QStringList>
#include <QtTest/QTest>

// Loads the built module as a host does and makes blocks through its meta-object.
class BlockFactory
{
public:
    BlockFactory()
        : m_loader(QStringLiteral(ALARMSPLIT_PLUGIN_PATH))
    { }

    QObject *pluginObject()
    {
        QObject *object = m_loader.instance();
        if (!object)
            qWarning("cannot load %s: %s", ALARMSPLIT_PLUGIN_PATH,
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
            .arg(QString::fromLatin1(stem),
                 QFileInfo(QStringLiteral(ALARMSPLIT_PLUGIN_PATH)).suffix());
}

// Writes the file anew with the content; false when it cannot be written whole.
inline bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size();
}

inline QStringList outPortNames(const CBlock *block)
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
