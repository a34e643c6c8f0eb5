#include "cblocknumbers.h"

void CBlockNumbers::addBlock(int id, const QString &blockType)
{
    // The key is a copy of the text: a plug-in's type name may be a literal of the plug-in,
    // gone when a reload unloads it while the numbers are kept.
    auto last = m_lastNumbers.find(blockType);
    if (last == m_lastNumbers.end())
        last = m_lastNumbers.insert(QString(blockType.constData(), blockType.size()), 0);
    QVector<int> &takenOver = m_takenOver[last.key()];
    m_numbers.insert(id, takenOver.isEmpty() ? ++*last : takenOver.takeFirst());
    m_types.insert(id, last.key());
}

void CBlockNumbers::removeBlock(int id)
{
    m_numbers.remove(id);
    m_types.remove(id);
}

void CBlockNumbers::clear()
{
    m_numbers.clear();
    m_types.clear();
    m_lastNumbers.clear();
    m_takenOver.clear();
}

CBlockNumbers CBlockNumbers::getTakenOver(const QVector<int> &ids) const
{
    CBlockNumbers taken;
    taken.m_lastNumbers = m_lastNumbers;
    for (int id : ids)
        taken.m_takenOver[m_types.value(id)].append(getNumber(id));
    return taken;
}
