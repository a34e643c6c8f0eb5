#ifndef CPROPERTYPANEL_H
#define CPROPERTYPANEL_H

#include <cblock.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class CBlockWatcher;
class CPanelProperty;
class QFormLayout;
class QLabel;
class QUndoStack;

// The property panel of the selected block: one editor per property of the block's panel
// model, each editor named after its property. Edits go through the undo history; a refusal
// is shown under the editors, which then show what the block really holds.
class CPropertyPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CPropertyPanel(QUndoStack *undoStack, QWidget *parent = nullptr);

    // Edits the one block selected, the one its watcher follows; for none or several it says
    // so.
    void setBlocks(const QList<CBlockWatcher *> &watchers);
    CBlock *getBlock() const;

private:
    void connectBlock();
    // Shows what the block holds: the values in the editors there are, or new rows when the
    // block's properties are others now.
    void refresh();
    void rebuild(const QVector<CPanelProperty> &properties);
    QWidget *takeEditor(QHash<QString, QWidget *> *editors, const CPanelProperty &property);
    QWidget *createEditor(const CPanelProperty &property);
    void writeText(const QString &name, const QString &text);
    void writeValue(const QString &name, const QVariant &value);
    void showMessage(const QString &message);
    void clearRows();
    void clearMessage();

    QUndoStack *m_undoStack;
    QPointer<CBlockWatcher> m_watcher;
    QLabel *m_title;
    QFormLayout *m_form;
    QLabel *m_check;
    QLabel *m_message;
    QHash<QString, QWidget *> m_editors;
    int m_selectedCount;
    bool m_writing;
};

#endif // CPROPERTYPANEL_H
