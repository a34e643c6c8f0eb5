/*
 * Switches a set of blocks between placed and kept off the diagram; redo and undo differ only in
 * which state they ask for. m_placed tracks the present state and decides whether the destructor
 * discards the blocks.
 */
#include "cplaceblockscommand.h"

#include "cdiagram.h"

#include <QtCore/QCoreApplication>

CPlaceBlocksCommand::CPlaceBlocksCommand(EAction action, CDiagram *diagram, const QVector<int> &ids,
                                         QUndoCommand *parent)
    : CDiagramCommand(diagram, parent)
    , m_action(action)
    , m_ids(ids)
    , m_placed(action == ActionRemove)
{
    const QString title = ids.size() == 1 ? diagram->getBlockTitle(ids.first()) : QString();
    setText(action == ActionPlace
                    ? QCoreApplication::translate("CPlaceBlocksCommand", "放置 %1").arg(title)
                    : QCoreApplication::translate("CPlaceBlocksCommand", "删除 %1").arg(title));
}

CPlaceBlocksCommand::~CPlaceBlocksCommand()
{
    // A placement undone, or never done, still holds its blocks off the diagram, as does a
    // deletion in force.
    if (!m_placed)
        getDiagram()->discardBlocks(m_ids);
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
    if (placed) {
        // Blocks come first, since the wires need their ports.
        getDiagram()->placeBlocks(m_ids);
        getDiagram()->addWires(m_wires);
    } else {
        m_wires = getDiagram()->removeBlocks(m_ids);
    }
    m_placed = placed;
}
