/*
 * Builds its whole content when constructed: a submenu for each output of one block, filled with
 * an action for each port to which the diagram accepts a wire from that output. Choosing an action
 * just emits signalWireChosen with the finished wire; nothing here changes the diagram.
 */
#include "cwiremenu.h"

#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cdiagramscene.h"

CWireMenu::CWireMenu(CDiagramScene *scene, int block, QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("wireMenu"));
    const CBlockItem *item = scene->findBlockItem(block);
    if (!item)
        return;
    for (const CDrawnPort &port : item->getDrawnPorts()) {
        if (port.getSide() != CDrawnPort::SideOutput)
            continue;
        QMenu *inputs = addMenu(port.getShowName());
        inputs->setObjectName(port.getName());
        addInputs(inputs, scene, {block, port.getName(), port.getUuid()}, port.getDataType());
        // An output that no port can take a wire from keeps its entry, greyed.
        inputs->setEnabled(!inputs->isEmpty());
    }
}

void CWireMenu::addInputs(QMenu *menu, const CDiagramScene *scene, const CWire::SEnd &output,
                          EPortDataType dataType)
{
    const CDiagram *diagram = scene->getDiagram();
    const CDiagram::SPortRef start{output, true, dataType};
    for (const CBlockItem *block : scene->getBlockItems()) {
        for (const CDrawnPort &port : block->getDrawnPorts()) {
            const CDiagram::SPortRef end{{block->getId(), port.getName(), port.getUuid()},
                                         port.getSide() == CDrawnPort::SideOutput,
                                         port.getDataType()};
            CWire wire;
            CWire occupant;
            // Ports of both sides are offered, the block's own too, and checkWire() decides; it
            // also fills in wire, which hasWire() then needs. A wire already drawn is left out.
            if (!diagram->checkWire(start, end, &wire, nullptr) || diagram->hasWire(wire))
                continue;
            const QString input = CDiagramWords::describeEnd(*diagram, wire.getTo());
            QAction *action = menu->addAction(
                    diagram->findWireInto(wire.getInputKey(), &occupant)
                            ? tr("%1（替换 %2）")
                                      .arg(input, CDiagramWords::describeWire(*diagram, occupant))
                            : input);
            action->setObjectName(QStringLiteral("%1.%2").arg(block->getId()).arg(port.getName()));
            // The wire is captured by value, as the local one is gone long before the action is
            // triggered.
            connect(action, &QAction::triggered, this,
                    [this, wire] { emit signalWireChosen(wire); });
        }
    }
}
