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

    // The block its watcher follows, or none.
    void setBlock(CBlockWatcher *watcher);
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

    QUndoStack *m_undoStack;
    QPointer<CBlockWatcher> m_watcher;
    QLabel *m_title;
    QFormLayout *m_form;
    QLabel *m_check;
    QLabel *m_message;
    QHash<QString, QWidget *> m_editors;
};

#endif // CPROPERTYPANEL_H
