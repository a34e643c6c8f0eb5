/*
 * Moves the selected blocks and the wires among them to the system clipboard as a JSON diagram and
 * makes new blocks from such a diagram. copy() and cut() fill the clipboard; paste(), pasteAt()
 * and duplicate() all end in place(), which shifts the new blocks, pushes one undo step and
 * selects them. m_lastPasted and m_pasteCount belong together: the count holds for exactly those
 * bytes and sets how far the next paste() is shifted.
 */
#include "cdiagramclipboard.h"

#include "cblockitem.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cplaceblockscommand.h"
#include "cwiremodel.h"
#include "cwirescommand.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QUndoStack>

#include <algorithm>

namespace {

// Selected blocks in the canvas's stacking order, which a paste keeps.
QList<CBlockItem *> selectedInOrder(const CDiagramScene *scene)
{
    // Filtered from the ordered list because QGraphicsScene::selectedItems() promises no
    // particular order.
    QList<CBlockItem *> items = scene->getBlockItems();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const CBlockItem *item) { return !item->isSelected(); }),
                items.end());
    return items;
}

// The wires that run between two of the blocks.
QVector<CWire> wiresWithin(const CDiagramScene *scene, const QList<CBlockItem *> &items)
{
    QVector<CWire> wires;
    for (const CWire &wire : scene->getWireModel()->getWiresOf(items)) {
        // A wire with one end outside the selection is left out; its record would name a block the
        // copy does not hold.
        if (items.contains(wire.getFrom().block) && items.contains(wire.getTo().block))
            wires.append(wire);
    }
    return wires;
}

QByteArray diagramOf(const CDiagramScene *scene, const QList<CBlockItem *> &items)
{
    return CDiagramFile::toJson(items, wiresWithin(scene, items));
}

} // namespace

CDiagramClipboard::CDiagramClipboard(CDiagramView *view, QUndoStack *undoStack,
                                     const CDiagramFile::FBlockFactory &factory, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_undoStack(undoStack)
    , m_factory(factory)
    , m_pasteCount(0)
{
    // The signal also comes when another program takes the clipboard, so the state is asked afresh
    // instead of being remembered.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { emit signalPasteAvailable(canPaste()); });
}

bool CDiagramClipboard::canPaste() const
{
    // Tells only that bytes of the diagram type are present; whether they can be read shows when
    // they are pasted.
    return !getClipboardData().isEmpty();
}

void CDiagramClipboard::copy()
{
    const QList<CBlockItem *> items = selectedInOrder(m_view->getScene());
    if (items.isEmpty())
        return;
    m_lastPasted = diagramOf(m_view->getScene(), items);
    // The first paste raises this to 1 and shifts by 20, the second by 40.
    m_pasteCount = 0;
    auto *data = new QMimeData;
    data->setData(CDiagramFile::getMimeType(), m_lastPasted);
    QApplication::clipboard()->setMimeData(data);
}

void CDiagramClipboard::cut()
{
    const QList<CBlockItem *> items = selectedInOrder(m_view->getScene());
    if (items.isEmpty())
        return;
    // Has to come before the count is set, since copy() resets it to 0. From -1 the first paste
    // reaches 0 and shifts by 20 * 0 = 0, the second by 20.
    copy();
    // What was cut comes back where it was at the first paste.
    m_pasteCount = -1;
    auto *command
            = new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionRemove, m_view->getScene(), items);
    command->setText(tr("剪切"));
    m_undoStack->push(command);
}

void CDiagramClipboard::paste()
{
    const QByteArray data = getClipboardData();
    if (data.isEmpty())
        return;
    if (data == m_lastPasted) {
        ++m_pasteCount;
    } else {
        m_lastPasted = data;
        // Bytes that did not come from the last copy or paste here start a new series, one step
        // from their recorded positions.
        m_pasteCount = 1;
    }
    const qreal step = getPasteStep() * m_pasteCount;
    place(data, QPointF(step, step), nullptr, tr("粘贴"));
}

void CDiagramClipboard::pasteAt(const QPointF &position)
{
    // Leaves m_pasteCount alone, so a paste at a point does not push the next plain paste further
    // away.
    const QByteArray data = getClipboardData();
    if (!data.isEmpty())
        place(data, QPointF(), &position, tr("粘贴"));
}

void CDiagramClipboard::duplicate()
{
    // Goes past the clipboard: what was copied earlier stays there, and its paste count with it.
    const QList<CBlockItem *> items = selectedInOrder(m_view->getScene());
    if (!items.isEmpty())
        place(diagramOf(m_view->getScene(), items), QPointF(getPasteStep(), getPasteStep()),
              nullptr, tr("创建副本"));
}

QByteArray CDiagramClipboard::getClipboardData() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data ? data->data(CDiagramFile::getMimeType()) : QByteArray();
}

void CDiagramClipboard::place(const QByteArray &data, const QPointF &offset,
                              const QPointF *position, const QString &text)
{
    QStringList problems;
    QVector<CWire> wires;
    const QList<CBlockItem *> items = CDiagramFile::fromJson(data, m_factory, &wires, &problems);
    if (!problems.isEmpty())
        emit signalProblem(problems.join(QLatin1Char('\n')));
    if (items.isEmpty())
        return;
    // Starts from a real block rather than (0, 0), which would win over every positive position.
    // Blocks at (40, 100) and (60, 20) give (40, 20), a corner where no block has to stand.
    QPointF topLeft = items.first()->pos();
    for (const CBlockItem *item : items)
        topLeft = QPointF(std::min(topLeft.x(), item->x()), std::min(topLeft.y(), item->y()));
    // Only the common corner is snapped; one shift for all blocks keeps their distances to each
    // other.
    const QPointF shift = position ? m_view->snapToGrid(*position) - topLeft : offset;
    QRectF bounds;
    for (CBlockItem *item : items) {
        item->setPos(item->pos() + shift);
        bounds |= item->mapRectToScene(item->boundingRect());
    }
    emit signalBlocksMade(items);
    // One step: the wires are drawn once their blocks are on the canvas.
    auto *command = new QUndoCommand(text);
    // Children of one QUndoCommand are redone in the order they were made and undone in reverse,
    // so the wires also go before their blocks do. The parent command deletes them.
    new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, m_view->getScene(), items, command);
    if (!wires.isEmpty())
        new CWiresCommand(CWiresCommand::ActionAdd, m_view->getScene()->getWireModel(), wires,
                          command);
    // push() runs redo() at once, so the blocks are on the canvas before they are selected and
    // scrolled to.
    m_undoStack->push(command);
    m_view->getScene()->clearSelection();
    for (CBlockItem *item : items)
        item->setSelected(true);
    m_view->ensureVisible(bounds, 0, 0);
}
