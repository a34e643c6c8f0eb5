#ifndef CDIAGRAMCLIPBOARD_H
#define CDIAGRAMCLIPBOARD_H

#include "cdiagramfile.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>

class CBlockItem;
class CDiagramView;
class QUndoStack;

// Copy, cut, paste and duplicate of the selected blocks with their property values and the
// wires between them. The clipboard holds them as a diagram; pasting makes new blocks of it
// through the undo history, each paste of the same blocks a step further from where they were
// copied.
class CDiagramClipboard : public QObject
{
    Q_OBJECT

public:
    CDiagramClipboard(CDiagramView *view, QUndoStack *undoStack,
                      const CDiagramFile::FBlockFactory &factory, QObject *parent = nullptr);

    static qreal getPasteStep() { return 20; }

    bool canPaste() const;
    void copy();
    void cut();
    void paste();
    // With the top left of the pasted blocks at position.
    void pasteAt(const QPointF &position);
    void duplicate();

Q_SIGNALS:
    // New blocks, before they are placed.
    void signalBlocksMade(const QList<CBlockItem *> &items);
    void signalProblem(const QString &message);
    void signalPasteAvailable(bool available);

private:
    QByteArray getClipboardData() const;
    void place(const QByteArray &data, const QPointF &offset, const QPointF *position,
               const QString &text);

    CDiagramView *m_view;
    QUndoStack *m_undoStack;
    CDiagramFile::FBlockFactory m_factory;
    QByteArray m_lastPasted;
    int m_pasteCount;
};

#endif // CDIAGRAMCLIPBOARD_H
