/*
 * Ties a diagram to its file. Reading and writing go through CDiagramFile's static functions, and
 * this class keeps the name, losses, record and stamp in step with what they return. Those fields
 * change only after a read or write has succeeded, or when the file is forgotten. The modified
 * state comes from the diagram's undo stack together with the losses.
 */
#include "cdocumentfile.h"

#include "cdiagram.h"
#include "cerrorwords.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <QtWidgets/QUndoStack>

#include <utility>

CDocumentFile::CDocumentFile(CDiagram *diagram, QObject *parent)
    : QObject(parent)
    , m_diagram(diagram)
{
    connect(diagram->getUndoStack(), &QUndoStack::cleanChanged, this,
            &CDocumentFile::signalChanged);
}

bool CDocumentFile::isModified() const
{
    // Losses count even with a clean undo stack: one dropped value at open makes the diagram
    // modified until a save clears the list.
    return !m_diagram->getUndoStack()->isClean() || !m_losses.isEmpty();
}

void CDocumentFile::clear()
{
    m_diagram->clear();
    forgetFile();
}

void CDocumentFile::forgetFile()
{
    m_fileName.clear();
    m_losses.clear();
    m_record = CDiagramFile::SRecord();
    m_stamp = CFileStamp();
    emit signalChanged();
}

bool CDocumentFile::open(const QString &fileName, QStringList *problems, QString *error,
                         const CDiagramFile::FProgress &progress)
{
    CDiagramFile::SRead read;
    QStringList losses;
    if (!CDiagramFile::open(fileName, m_diagram->getFactory(), &read, problems, &losses, error,
                            progress))
        return false;
    m_diagram->replaceContents(std::move(read.diagram));
    m_fileName = fileName;
    m_losses = losses;
    m_record = read.record;
    m_stamp = read.stamp;
    emit signalChanged();
    return true;
}

bool CDocumentFile::save(const QString &fileName, QString *error, CDiagramFile::EChanged changed)
{
    // The save gets this object with the old name and stamp still in place, since it compares the
    // target against them; both are renewed only on success.
    if (!CDiagramFile::save(fileName, *this, error, changed, &m_stamp))
        return false;
    m_fileName = fileName;
    m_losses.clear();
    m_diagram->getUndoStack()->setClean();
    emit signalChanged();
    return true;
}

bool CDocumentFile::rebuild(const std::function<void()> &whileEmpty, QStringList *problems,
                            QString *error)
{
    // Kept on disk rather than in memory, so that the blocks are read back by the open itself.
    QTemporaryFile kept(QDir(QDir::tempPath()).filePath(QStringLiteral("fbd-editor-XXXXXX.json")));
    if (!kept.open()) {
        *error = tr("无法暂存图：%1").arg(CErrorWords::describeFileError(kept));
        return false;
    }
    QSaveFile file(kept.fileName());
    // This overload takes no stamp here, so m_stamp goes on describing the diagram's own file, not
    // the temporary one.
    if (!CDiagramFile::save(&file, *this, error))
        return false;
    // Modified state and block numbers must be taken before the clear, while the blocks and their
    // undo steps still exist.
    const bool modified = isModified();
    const CBlockNumbers numbers
            = m_diagram->getBlockNumbers().getTakenOver(m_diagram->getBlockIds());
    m_diagram->clear();
    whileEmpty();
    CDiagramFile::SRead read;
    QStringList losses;
    if (!CDiagramFile::open(kept.fileName(), m_diagram->getFactory(), &read, problems, &losses,
                            error)) {
        // The diagram is empty now: a save must not write that over its file.
        kept.setAutoRemove(false);
        *error = tr("%1；图保存在 %2").arg(*error, QDir::toNativeSeparators(kept.fileName()));
        forgetFile();
        return false;
    }
    m_diagram->replaceContents(std::move(read.diagram), numbers);
    // Added, not assigned: losses from the original open still apply to that file.
    m_losses += losses;
    // Unsaved changes stay unsaved though their steps are gone.
    if (modified)
        m_diagram->getUndoStack()->resetClean();
    emit signalChanged();
    return true;
}
