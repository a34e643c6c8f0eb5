#ifndef CBLOCKSTATE_H
#define CBLOCKSTATE_H

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class CBlock;

// The values a user edits on one block, named as its property panel names them.
class CBlockState
{
public:
    struct SValue
    {
        QString name;
        QVariant value;

        bool operator==(const SValue &other) const
        {
            return name == other.name && value == other.value;
        }
    };

    // A value the block would not take, with the block's reason.
    struct SRefusal
    {
        QString name;
        QVariant value;
        QString reason;
    };

    static CBlockState capture(CBlock *block);

    void addValue(const QString &name, const QVariant &value);
    // The position the value had among the items of its choice. When the block no longer
    // offers the value as an item, but has an item at that position, apply() writes that
    // item instead: the same choice in another language.
    void setItemIndex(const QString &name, int index);
    QVector<SValue> getValues() const { return m_values; }
    bool operator==(const CBlockState &other) const { return m_values == other.m_values; }
    bool operator!=(const CBlockState &other) const { return !(*this == other); }

    // Writes every value that differs from the block's through setProperty, in the order the
    // block's panel lists the properties, asking the panel afresh after a write that changed
    // them: a write may bring further properties into being (a count, its outputs). Returns the
    // values the block refused; *missing, when given, gets the names the block does not offer.
    QVector<SRefusal> apply(CBlock *block, QStringList *missing = nullptr) const;

private:
    // The first value of that name not written yet, or -1.
    int findValue(const QString &name, const QVector<bool> &written) const;
    void write(CBlock *block, const SValue &value, QVector<SRefusal> *refusals) const;
    QVariant mapChoice(CBlock *block, const SValue &value) const;

    QVector<SValue> m_values;
    QHash<QString, int> m_itemIndexes;
};

#endif // CBLOCKSTATE_H
