/*
 * Moves block items into and out of a scene together with their wires. Each removal collects the
 * wires afresh, and the next placement puts those back. m_placed follows the items' whereabouts,
 * because ownership changes with them: the scene owns placed items, this command the others.
 */
#include "cplaceblockscommand.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cwiremodel.h"

#include <QtCore/QCoreApplication>

CPlaceBlocksCommand::CPlaceBlocksCommand(EAction action, CDiagramScene *scene,
                                         const QList<CBlockItem *> &items, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_action(action)
    , m_scene(scene)
    , m_items(items)
    , m_placed(action == ActionRemove)
{
    const QString title = items.size() == 1 ? items.first()->getTitle() : QString();
    setText(action == ActionPlace
                    ? QCoreApplication::translate("CPlaceBlocksCommand", "放置 %1").arg(title)
                    : QCoreApplication::translate("CPlaceBlocksCommand", "删除 %1").arg(title));
}

CPlaceBlocksCommand::~CPlaceBlocksCommand()
{
    // QGraphicsScene::removeItem() hands ownership to the caller, so items off the scene are
    // deleted here; placed ones are left to the scene.
    if (!m_placed)
        qDeleteAll(m_items);
}

void CPlaceBlocksCommand::redo()
{
    setPlaced(m_action == ActionPlace);
}

void CPlaceBlocksCommand::undo()
{
    setPlaced(m_action != ActionPlace);
}

void CPlaceBlocksCommand::setPlaced(bool placed)
{
    // The wires come off before their blocks and go back on after them.
    CWireModel *wires = m_scene->getWireModel();
    if (!placed) {
        // Collected before removal and kept for the return; a first placement finds this list
        // empty.
        m_wires = wires->getWiresOf(m_items);
        wires->removeWires(m_wires);
    }
    for (CBlockItem *item : m_items) {
        if (placed)
            m_scene->addItem(item);
        else
            m_scene->removeItem(item);
    }
    if (placed)
        wires->addWires(m_wires);
    m_placed = placed;
}
