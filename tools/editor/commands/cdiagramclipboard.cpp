/*
 * Turns blocks into JSON for the system clipboard and JSON back into new blocks. Copying, cutting
 * and duplicating serialise through diagramOf(); both pastes and duplicating end in place(), which
 * adds the blocks, shifts them and pushes one undo step. m_lastPasted and m_pasteCount carry over
 * between calls and set how far the next paste() is shifted.
 */
#include "cdiagramclipboard.h"

#include "cdiagram.h"
#include "cdiagramfile.h"
#include "cplaceblockscommand.h"
#include "cwirescommand.h"

#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QUndoStack>

#include <algorithm>

CDiagramClipboard::CDiagramClipboard(CDiagram *diagram, QObject *parent)
    : QObject(parent)
    , m_diagram(diagram)
    , m_pasteCount(0)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { emit signalPasteAvailable(canPaste()); });
}

bool CDiagramClipboard::canPaste() const
{
    return !getClipboardData().isEmpty();
}

void CDiagramClipboard::copy(const QVector<int> &ids)
{
    // With no ids the clipboard keeps what it holds.
    if (ids.isEmpty())
        return;
    m_lastPasted = diagramOf(ids);
    m_pasteCount = 0;
    auto *data = new QMimeData;
    data->setData(CDiagramFile::getMimeType(), m_lastPasted);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CDiagramClipboard::cut(const QVector<int> &ids)
{
    if (ids.isEmpty())
        return;
    copy(ids);
    // What was cut comes back where it was at the first paste.
    m_pasteCount = -1;
    auto *command = new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionRemove, m_diagram, ids);
    command->setText(tr("剪切"));
    m_diagram->getUndoStack()->push(command);
}

QVector<int> CDiagramClipboard::paste()
{
    const QByteArray data = getClipboardData();
    if (data.isEmpty())
        return {};
    // After a copy the count rises from 0, so pastes land 20, 40 and 60 away; after a cut it rises
    // from -1 to 0, which gives no shift. Other data starts at one step.
    if (data == m_lastPasted) {
        ++m_pasteCount;
    } else {
        m_lastPasted = data;
        m_pasteCount = 1;
    }
    const qreal step = getPasteStep() * m_pasteCount;
    return place(data, QPointF(step, step), nullptr, tr("粘贴"));
}

QVector<int> CDiagramClipboard::pasteAt(const QPointF &position)
{
    const QByteArray data = getClipboardData();
    return data.isEmpty() ? QVector<int>() : place(data, QPointF(), &position, tr("粘贴"));
}

QVector<int> CDiagramClipboard::duplicate(const QVector<int> &ids)
{
    if (ids.isEmpty())
        return {};
    // Leaves the clipboard and the paste count alone.
    return place(diagramOf(ids), QPointF(getPasteStep(), getPasteStep()), nullptr, tr("创建副本"));
}

QByteArray CDiagramClipboard::getClipboardData() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(CDiagramFile::getMimeType()) : QByteArray();
}

// The blocks and the wires that run between two of them.
QByteArray CDiagramClipboard::diagramOf(const QVector<int> &ids) const
{
    QSet<int> blocks;
    for (int id : ids)
        blocks.insert(id);
    QVector<CWire> wires = m_diagram->getWiresOf(ids);
    // Drops wires with an end outside the copied blocks, which would have nothing to join there.
    wires.erase(std::remove_if(wires.begin(), wires.end(),
                               [&blocks](const CWire &wire) {
                                   return !blocks.contains(wire.getFrom().block)
                                           || !blocks.contains(wire.getTo().block);
                               }),
                wires.end());
    return CDiagramFile::toJson(*m_diagram, ids, wires);
}

QVector<int> CDiagramClipboard::place(const QByteArray &data, const QPointF &offset,
                                      const QPointF *position, const QString &text)
{
    QStringList problems;
    CDiagram::SContents contents
            = CDiagramFile::fromJson(data, m_diagram->getFactory(), &problems);
    // Problems are reported, but whatever could be read is still placed.
    if (!problems.isEmpty())
        emit signalProblem(problems.join(QLatin1Char('\n')));
    QVector<CWire> wires;
    QVector<int> ids = m_diagram->addContents(std::move(contents), &wires);
    // An id of -1 names no block and must go before positions are looked up.
    ids.removeAll(-1);
    if (ids.isEmpty())
        return ids;
    QPointF topLeft = m_diagram->getPosition(ids.first());
    for (int id : ids) {
        const QPointF at = m_diagram->getPosition(id);
        topLeft = QPointF(std::min(topLeft.x(), at.x()), std::min(topLeft.y(), at.y()));
    }
    // Blocks at (40, 60) and (100, 20) have their top left at (40, 20); pasted at (200, 200), both
    // shift by (160, 180) and keep their arrangement.
    const QPointF shift = position ? *position - topLeft : offset;
    for (int id : ids)
        m_diagram->setPosition(id, m_diagram->getPosition(id) + shift);
    // One step: the wires are drawn once their blocks are placed.
    auto *command = new QUndoCommand(text);
    new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, m_diagram, ids, command);
    if (!wires.isEmpty())
        new CWiresCommand(CWiresCommand::ActionAdd, m_diagram, wires, command);
    m_diagram->getUndoStack()->push(command);
    return ids;
}
