/*
 * Keeps one message per placed block, asked of the block itself, beside the list that the file's
 * open gave. The diagram's signals lead to checkBlock and removeBlock, which update the map by id
 * and report only a real difference. Every update ends in noteChange, which merges a burst into
 * one signalChanged; a view then reads all rows again through getRows.
 */
#include "cdiagramproblems.h"

#include "cdiagram.h"
#include "cportnames.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

CDiagramProblems::CDiagramProblems(CDiagram *diagram, QObject *parent)
    : QObject(parent)
    , m_diagram(diagram)
    , m_pending(false)
{
    connect(diagram, &CDiagram::signalClearing, this, &CDiagramProblems::clearAll);
    // A block keeps its number while others come and go: only its own row changes.
    connect(diagram, &CDiagram::signalBlockPlaced, this, &CDiagramProblems::checkBlock);
    connect(diagram, &CDiagram::signalBlockRemoved, this, &CDiagramProblems::removeBlock);
    connect(diagram, &CDiagram::signalBlockChanged, this,
            [this](int id) { checkBlock(id); });
    // Blocks placed before the connections above were made are asked once here.
    for (int id : diagram->getBlockIds())
        checkBlock(id);
}

void CDiagramProblems::setFileProblems(const QString &fileName, const QStringList &problems)
{
    m_fileName = QFileInfo(fileName).fileName();
    m_fileProblems = problems;
    noteChange();
}

QVector<CDiagramProblems::SRow> CDiagramProblems::getRows() const
{
    QVector<SRow> rows;
    for (const QString &problem : m_fileProblems)
        rows.append(SRow{-1, m_fileName, problem});
    for (auto it = m_blockProblems.cbegin(); it != m_blockProblems.cend(); ++it)
        rows.append(SRow{it.key(), CPortNames::describeBlock(*m_diagram, it.key()), it.value()});
    return rows;
}

QString CDiagramProblems::describeRow(const SRow &row)
{
    return tr("%1：%2").arg(row.subject, row.message);
}

void CDiagramProblems::checkBlock(int id)
{
    CBlock *block = m_diagram->getBlock(id);
    if (!block || !m_diagram->isPlaced(id))
        return;
    const QString message = block->getErrorInfo();
    // value() gives an empty string for an id without an entry, so a block that had no problem and
    // still has none causes no signal.
    if (message == m_blockProblems.value(id))
        return;
    if (message.isEmpty())
        m_blockProblems.remove(id);
    else
        m_blockProblems.insert(id, message);
    noteChange();
}

void CDiagramProblems::removeBlock(int id)
{
    if (m_blockProblems.remove(id) > 0)
        noteChange();
}

void CDiagramProblems::clearAll()
{
    m_fileProblems.clear();
    m_blockProblems.clear();
    noteChange();
}

void CDiagramProblems::noteChange()
{
    if (m_pending)
        return;
    // With three blocks changed in one turn, the first starts the timer and the other two return
    // above: one signal, all three already in the map.
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the emit, so that a change made by a listener starts a timer of its own.
        m_pending = false;
        emit signalChanged();
    });
}
