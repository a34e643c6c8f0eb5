#include "cportnames.h"

#include "cdiagram.h"

#include <cblock.h>

#include <algorithm>

namespace {

// The labels of the block's outputs or inputs, and the place of the named port among them.
int findSide(CBlock *block, const QString &portName, QStringList *showNames)
{
    int place = -1;
    for (int i = 0; i < block->getOutPortSize(); ++i) {
        showNames->append(block->getOutPortShowName(i));
        if (block->getOutPortName(i) == portName)
            place = i;
    }
    if (place >= 0)
        return place;
    showNames->clear();
    for (int i = 0; i < block->getInPortSize(); ++i) {
        showNames->append(block->getInPortShowName(i));
        if (block->getInPortName(i) == portName)
            place = i;
    }
    return place;
}

// The port's label as the block is drawn, or its name when the block has no such port.
QString getPortLabel(CBlock *block, const QString &portName)
{
    QStringList showNames;
    const int place = block ? findSide(block, portName, &showNames) : -1;
    return place >= 0 ? CPortNames::getLabel(portName, showNames.at(place),
                                             CPortNames::getRepeated(showNames).at(place))
                      : portName;
}

} // namespace

QString CPortNames::describeBlock(const CDiagram &diagram, int id)
{
    CBlock *block = diagram.getBlock(id);
    if (!block)
        return QString();
    const QString title = CDiagram::getBlockTitle(block);
    const QString blockType = block->getBlockType();
    int number = 0;
    int count = 0;
    for (int other : diagram.getBlockIds()) {
        if (diagram.getBlock(other)->getBlockType() != blockType)
            continue;
        ++count;
        if (other == id)
            number = count;
    }
    return count > 1 && number > 0 ? QStringLiteral("%1 #%2").arg(title, QString::number(number))
                                   : title;
}

QString CPortNames::describePort(const CDiagram &diagram, int id, const QString &portName)
{
    return QStringLiteral("%1 %2").arg(describeBlock(diagram, id),
                                       getPortLabel(diagram.getBlock(id), portName));
}

QString CPortNames::describePort(CBlock *block, const QString &portName)
{
    return QStringLiteral("%1 %2").arg(CDiagram::getBlockTitle(block),
                                       getPortLabel(block, portName));
}

QString CPortNames::getLabel(const QString &name, const QString &showName, bool repeated)
{
    return repeated ? QStringLiteral("%1 (%2)").arg(showName, name) : showName;
}

QVector<bool> CPortNames::getRepeated(const QStringList &showNames)
{
    // Found in order: a side of a few dozen ports, each compared with all the others, would
    // cost the square of that for every block drawn.
    QStringList sorted = showNames;
    std::sort(sorted.begin(), sorted.end());
    QVector<bool> repeated;
    repeated.reserve(showNames.size());
    for (const QString &showName : showNames) {
        const auto same = std::equal_range(sorted.cbegin(), sorted.cend(), showName);
        repeated.append(same.second - same.first > 1);
    }
    return repeated;
}
