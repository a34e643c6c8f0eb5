#include "cportnames.h"

#include "cblockitem.h"
#include "cdiagramscene.h"

#include <cblock.h>

QString CPortNames::describeBlock(const CBlockItem *block)
{
    const auto *scene = qobject_cast<const CDiagramScene *>(block->scene());
    if (!scene)
        return block->getTitle();
    const QString blockType = block->getBlock()->getBlockType();
    int number = 0;
    int count = 0;
    for (const CBlockItem *other : scene->getBlockItems()) {
        if (other->getBlock()->getBlockType() != blockType)
            continue;
        ++count;
        if (other == block)
            number = count;
    }
    return count > 1 && number > 0 ? QStringLiteral("%1 #%2").arg(block->getTitle()).arg(number)
                                   : block->getTitle();
}

QString CPortNames::describePort(const CBlockItem *block, const QString &portName)
{
    const CPortItem *port = block->findPortItem(portName);
    return QStringLiteral("%1 %2").arg(describeBlock(block), port ? port->getShowName() : portName);
}

QString CPortNames::getLabel(const QString &name, const QString &showName,
                             const QStringList &sideShowNames)
{
    return sideShowNames.count(showName) > 1 ? QStringLiteral("%1 (%2)").arg(showName, name)
                                             : showName;
}
