#include "cportnames.h"

#include "cdiagram.h"

#include <cblock.h>

#include <algorithm>
#include <numeric>
#include <vector>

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
    return block ? describeBlock(CDiagram::getBlockTitle(block), diagram.getBlockNumber(id))
                 : QString();
}

QString CPortNames::describeBlock(const QString &title, int number)
{
    return number > 0 ? QStringLiteral("%1 #%2").arg(title, QString::number(number)) : title;
}

QString CPortNames::getShownType(const QString &type)
{
    QString shown;
    for (const QChar c : type) {
        if (c.unicode() < 0x20 || c.isSurrogate())
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString CPortNames::getBlockToolTip(CBlock *block)
{
    return QStringLiteral("%1\n%2").arg(CDiagram::getBlockTitle(block), block->getBlockType());
}

QString CPortNames::describePort(const CDiagram &diagram, int id, const QString &portName)
{
    return describePort(describeBlock(diagram, id), diagram.getBlock(id), portName);
}

QString CPortNames::describePort(const QString &blockName, CBlock *block, const QString &portName)
{
    return QStringLiteral("%1 %2").arg(blockName, getPortLabel(block, portName));
}

QString CPortNames::getLabel(const QString &name, const QString &showName, bool repeated)
{
    return repeated ? QStringLiteral("%1 (%2)").arg(showName, name) : showName;
}

QVector<bool> CPortNames::getRepeated(const QStringList &showNames)
{
    // By sorting: each of a side's few dozen ports compared with all the others would cost the
    // square of that for every block drawn. Equal names end up side by side.
    std::vector<int> order(size_t(showNames.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&showNames](int a, int b) { return showNames.at(a) < showNames.at(b); });
    QVector<bool> repeated(showNames.size(), false);
    for (size_t i = 1; i < order.size(); ++i) {
        if (showNames.at(order[i]) == showNames.at(order[i - 1]))
            repeated[order[i]] = repeated[order[i - 1]] = true;
    }
    return repeated;
}
