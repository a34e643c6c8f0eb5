#ifndef CBLOCKNUMBERS_H
#define CBLOCKNUMBERS_H

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>

// The number each block of a diagram goes by among the blocks of its type ("告警通知 #4"),
// given as the block is made and kept under its id for as long as the diagram knows the block:
// a block taken off and put back, or undone and redone, keeps it, and a number once given is
// not given again, so no block's number changes while others come and go.
class CBlockNumbers
{
public:
    void addBlock(int id, const QString &blockType);
    void removeBlock(int id);
    void clear();
    // 0 for a block it does not know.
    int getNumber(int id) const { return m_numbers.value(id); }
    // For the blocks ids, about to be made anew in the same order: the next blocks of each
    // type get the numbers its blocks have here, and no number given here is given again.
    CBlockNumbers getTakenOver(const QVector<int> &ids) const;

private:
    QHash<int, int> m_numbers;
    // By id, sharing the text of m_lastNumbers' key.
    QHash<int, QString> m_types;
    QHash<QString, int> m_lastNumbers;
    QHash<QString, QVector<int>> m_takenOver;
};

#endif // CBLOCKNUMBERS_H
