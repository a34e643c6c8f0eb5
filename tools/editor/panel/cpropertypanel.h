#ifndef CPROPERTYPANEL_H
#define CPROPERTYPANEL_H


#include <cblock.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class CChoiceEditor;
class CDiagram;
class CPanelProperty;
class QFormLayout;
class QKeyEvent;
class QAction;
class QLabel;

// The property panel of the selected block, a view of the diagram that knows the block by id:
// one editor per property of the block's panel model, each editor named after its property.
// Edits go through the undo history; a refusal is shown under the editors, which then show what
// the block really holds. The block may change its properties, their kinds of editor above
// all, from inside any write; an editor that goes is deleted only once its own signal is over.
class CPropertyPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CPropertyPanel(CDiagram *diagram, QWidget *parent = nullptr);

    // Edits the one block selected; for none or several it says so.
    void setBlocks(const QVector<int> &ids);
    CBlock *getBlock() const;
    // The keys of these actions pass an editor whose own change is committed, so that undo
    // and redo reach the diagram from the panel too.
    void setHistoryActions(const QList<QAction *> &actions);
    // Whether an editor shows typed text or steps that the block does not hold yet.
    bool hasPendingEdit() const { return findPending(); }
    // Makes that an edit now, as Enter does; false when nothing was pending.
    bool commitPending();

Q_SIGNALS:
    // An edit removed wires; message names them.
    void signalWiresRemoved(const QString &message);
    // A press elsewhere took the focus from an editor and so committed what it held.
    void signalCommittedByPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows what the block holds: the values in the editors there are, or new rows when the
    // block's properties are others now.
    void refresh();
    void rebuild(const QVector<CPanelProperty> &properties);
    QWidget *takeEditor(QHash<QString, QWidget *> *editors, const CPanelProperty &property);
    QWidget *createEditor(const CPanelProperty &property);
    void retireEditor(QWidget *editor);
    CChoiceEditor *createChoiceEditor();
    void writeText(const QString &name, const QString &text);
    void writeValue(const QString &name, const QVariant &value);
    void showMessage(const QString &message);
    void clearRows();
    bool isHistoryKey(const QKeyEvent *event) const;
    void settleSteps(QWidget *editor);
    bool isCommitted(const QWidget *editor) const;
    QWidget *findPending() const;
    void clearMessage();

    CDiagram *m_diagram;
    int m_id;
    QLabel *m_title;
    QFormLayout *m_form;
    QLabel *m_check;
    QLabel *m_message;
    QHash<QString, QWidget *> m_editors;
    // Choice editors of rows gone, kept hidden for the next rows: a block's outputs go and come
    // back by the dozen, and a combo box costs more to make than the rest of its row.
    QVector<QPointer<CChoiceEditor>> m_spareChoices;
    QList<QAction *> m_historyActions;
    int m_selectedCount;
    bool m_writing;
};

#endif // CPROPERTYPANEL_H
