#ifndef BLOCKMODEL_H
#define BLOCKMODEL_H

#include <cport.h>

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

struct CountWrite;

struct ExpectedPort
{
    QString name;
    EPortDataType dataType;
    QString showName;
    QString uuid; // empty until the port has been seen on the block
};

// What one block must look like after the edits applied to it so far, and the
// notifications each edit must send, written as NotificationLog records them.
class BlockModel
{
public:
    BlockModel();

    int outputNum() const { return m_outputNum; }
    QVector<ExpectedPort> &outPorts() { return m_outPorts; }
    // The dynamic property keys in the order Qt lists them, and their values.
    const QVector<QByteArray> &keys() const { return m_keys; }
    QVariant value(const QByteArray &key) const { return m_values.value(key); }
    // The keys whose value changed since the last call.
    QVector<QByteArray> takeChangedKeys();

    QStringList writeOutputNum(const CountWrite &write);
    QStringList writeProperty(const QByteArray &key, const QVariant &value);

private:
    void addOutput(int k);
    void removeOutput(int k);
    bool store(const QByteArray &key, const QVariant &value);
    QStringList chooseField(const QByteArray &key, const QVariant &value);
    int indexOfPort(const QString &name) const;

    int m_outputNum;
    QVector<ExpectedPort> m_outPorts;
    QVector<QByteArray> m_keys;
    QHash<QByteArray, QVariant> m_values;
    QVector<QByteArray> m_changedKeys;
};

#endif // BLOCKMODEL_H
