#ifndef CDIAGRAMCLIPBOARD_H
#define CDIAGRAMCLIPBOARD_H

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVector>

class CDiagram;

// Copy, cut, paste and duplicate of blocks of a diagram, by id, with their property values and
// the wires between them. The clipboard holds them as a diagram; pasting makes new blocks of it
// through the undo history, each paste of the same blocks a step further from where they were
// copied, and returns their ids.
class CDiagramClipboard : public QObject
{
    Q_OBJECT

public:
    explicit CDiagramClipboard(CDiagram *diagram, QObject *parent = nullptr);

    static qreal getPasteStep() { return 20; }

    bool canPaste() const;
    void copy(const QVector<int> &ids);
    void cut(const QVector<int> &ids);
    QVector<int> paste();
    // With the top left of the pasted blocks at position.
    QVector<int> pasteAt(const QPointF &position);
    QVector<int> duplicate(const QVector<int> &ids);

Q_SIGNALS:
    void signalProblem(const QString &message);
    void signalPasteAvailable(bool available);

private:
    QByteArray getClipboardData() const;
    QByteArray diagramOf(const QVector<int> &ids) const;
    QVector<int> place(const QByteArray &data, const QPointF &offset, const QPointF *position,
                       const QString &text);

    CDiagram *m_diagram;
    QByteArray m_lastPasted;
    int m_pasteCount;
};

#endif // CDIAGRAMCLIPBOARD_H
