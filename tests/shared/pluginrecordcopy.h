#ifndef PLUGINRECORDCOPY_H
#define PLUGINRECORDCOPY_H

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>

// The metadata record as the plug-in generator writes it for these values.
inline QByteArray encodePluginRecord(const QJsonObject &metaData)
{
    const QJsonObject record{
            {QStringLiteral("IID"), metaData.value(QLatin1String("IID"))},
            {QStringLiteral("className"), metaData.value(QLatin1String("className"))},
            {QStringLiteral("MetaData"), metaData.value(QLatin1String("MetaData"))},
            {QStringLiteral("version"), metaData.value(QLatin1String("version"))},
            {QStringLiteral("debug"), metaData.value(QLatin1String("debug"))}};
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument(record).toBinaryData();
    QT_WARNING_POP
}

// Copies the plug-in file from to the file to with changes made to its metadata record, such
// as the "version" or "debug" that a build against another Qt or in the other configuration
// records; the rest of the file stays as it is. False, with a warning, when the record
// cannot be found.
inline bool copyPluginWithRecord(const QString &from, const QString &to, const QJsonObject &changes)
{
    const QJsonObject metaData = QPluginLoader(from).metaData();
    QJsonObject changed = metaData;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        changed.insert(it.key(), it.value());
    const QByteArray record = encodePluginRecord(metaData);
    const QByteArray changedRecord = encodePluginRecord(changed);

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(from));
        return false;
    }
    QByteArray bytes = in.readAll();
    const int at = bytes.indexOf(record);
    if (at < 0 || changedRecord.size() != record.size()) {
        qWarning("no record to change in %s", qPrintable(from));
        return false;
    }
    bytes.replace(at, record.size(), changedRecord);
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        qWarning("cannot write %s", qPrintable(to));
        return false;
    }
    return true;
}

#endif // PLUGINRECORDCOPY_H
