#include "cpropertypanel.h"

#include "cchoiceeditor.h"
#include "cnumbereditor.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cerrorwords.h"
#include "csetpropertycommand.h"
#include "cwirerecording.h"

#include <cblock.h>
#include <cedit.h>
#include <cpropertypanelmodel.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QVBoxLayout>

namespace {

const char editTypeKey[] = "fbdEditType";
// Twice the most outputs a block has.
const int maximumSpares = 64;

void setEditorValue(QWidget *editor, const CPanelProperty &property)
{
    // The editors report user edits only; what the block holds is shown without echo.
    const QSignalBlocker blocker(editor);
    const QVariant value = property.getValue();
    if (auto *number = qobject_cast<CNumberEditor *>(editor)) {
        number->showValue(value.toInt());
    } else if (auto *choice = qobject_cast<CChoiceEditor *>(editor)) {
        choice->showValue(value.toString(), property.getItems());
    } else if (auto *lineEdit = qobject_cast<QLineEdit *>(editor)) {
        lineEdit->setText(value.toString());
    }
}

QLabel *createNote(const QString &styleSheet)
{
    auto *label = new QLabel;
    label->setWordWrap(true);
    label->setStyleSheet(styleSheet);
    label->hide();
    return label;
}

void setNote(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

CPropertyPanel::CPropertyPanel(CDiagram *diagram, QWidget *parent)
    : QWidget(parent)
    , m_diagram(diagram)
    , m_id(-1)
    , m_title(new QLabel)
    , m_form(new QFormLayout)
    , m_check(createNote(QStringLiteral(
              "color: #6b4700; background: #fff4d6; border: 1px solid #e0b440; padding: 4px;")))
    , m_message(createNote(QStringLiteral(
              "color: #8c001a; background: #fde8e8; border: 1px solid #d07070; padding: 4px;")))
    , m_selectedCount(0)
    , m_writing(false)
{
    m_title->setObjectName(QStringLiteral("title"));
    m_check->setObjectName(QStringLiteral("check"));
    m_message->setObjectName(QStringLiteral("message"));
    m_check->setToolTip(tr("功能块的配置检查"));
    m_message->setToolTip(tr("上一次编辑：功能块的拒绝，或它移除的连线"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(m_form);
    layout->addWidget(m_check);
    layout->addWidget(m_message);
    layout->addStretch();
    connect(diagram->getUndoStack(), &QUndoStack::indexChanged, this,
            &CPropertyPanel::clearMessage);
    connect(diagram, &CDiagram::signalBlockRemoved, this, [this](int id) {
        if (id == m_id)
            setBlocks({});
    });
    connect(diagram, &CDiagram::signalBlockChanged, this, [this](int id) {
        if (id == m_id)
            refresh();
    });
    connect(diagram, &CDiagram::signalBlockMessage, this, [this](int id, const QString &message) {
        if (id == m_id)
            showMessage(message);
    });
    rebuild({});
}

void CPropertyPanel::setBlocks(const QVector<int> &ids)
{
    m_selectedCount = ids.size();
    m_id = ids.size() == 1 ? ids.first() : -1;
    setNote(m_message, QString());
    CBlock *block = getBlock();
    rebuild(block ? CPropertyPanelModel(block).getProperties() : QVector<CPanelProperty>());
}

CBlock *CPropertyPanel::getBlock() const
{
    return m_diagram->getBlock(m_id);
}

void CPropertyPanel::setHistoryActions(const QList<QAction *> &actions)
{
    m_historyActions = actions;
}

bool CPropertyPanel::commitPending()
{
    QWidget *editor = findPending();
    if (!editor)
        return false;
    if (auto *number = qobject_cast<CNumberEditor *>(editor))
        number->commit();
    else if (auto *choice = qobject_cast<CChoiceEditor *>(editor))
        choice->settle();
    else if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
        writeText(lineEdit->objectName(), lineEdit->text());
    return true;
}

// Only the editor with the focus takes steps or text, and leaving it commits them.
QWidget *CPropertyPanel::findPending() const
{
    for (QWidget *editor : m_editors) {
        if (!isCommitted(editor))
            return editor;
    }
    return nullptr;
}

bool CPropertyPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Before the editor itself commits on leaving, so that the press that took the focus can
    // be told: the block it was aimed at may be laid out anew by the edit.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason
        && commitPending())
        Q_EMIT signalCommittedByPress();
    // A text editor claims undo and redo for its own text even when it has nothing left to
    // undo; refusing its claim lets the window's shortcut have the key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *editor = qobject_cast<QWidget *>(watched);
        if (isHistoryKey(static_cast<QKeyEvent *>(event))) {
            settleSteps(editor);
            if (isCommitted(editor))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CPropertyPanel::refresh()
{
    CBlock *block = getBlock();
    if (!block)
        return;
    const QVector<CPanelProperty> properties = CPropertyPanelModel(block).getProperties();
    bool sameRows = properties.size() == m_editors.size();
    for (int i = 0; sameRows && i < properties.size(); ++i) {
        QWidget *editor = m_editors.value(properties.at(i).getName());
        sameRows
                = editor && editor->property(editTypeKey).toInt() == properties.at(i).getEditType();
    }
    if (!sameRows) {
        rebuild(properties);
        return;
    }
    for (const CPanelProperty &property : properties)
        setEditorValue(m_editors.value(property.getName()), property);
    setNote(m_check, block->getErrorInfo());
}

void CPropertyPanel::rebuild(const QVector<CPanelProperty> &properties)
{
    CBlock *block = getBlock();
    QHash<QString, QWidget *> unused;
    unused.swap(m_editors);
    clearRows();
    if (block)
        m_title->setText(CDiagram::getBlockTitle(block));
    else if (m_selectedCount > 1)
        m_title->setText(tr("已选择 %n 个功能块", nullptr, m_selectedCount));
    else
        m_title->setText(tr("未选择功能块"));
    for (const CPanelProperty &property : properties) {
        QWidget *editor = takeEditor(&unused, property);
        setEditorValue(editor, property);
        auto *label = new QLabel(property.getLabel());
        label->setToolTip(property.getName());
        label->setBuddy(editor);
        m_form->addRow(label, editor);
        m_editors.insert(property.getName(), editor);
    }
    for (QWidget *editor : unused)
        retireEditor(editor);
    setNote(m_check, block ? block->getErrorInfo() : QString());
}

QWidget *CPropertyPanel::takeEditor(QHash<QString, QWidget *> *editors,
                                    const CPanelProperty &property)
{
    // Editors that stay keep their focus and state while the rows around them change.
    QWidget *editor = editors->take(property.getName());
    if (editor && editor->property(editTypeKey).toInt() == property.getEditType())
        return editor;
    if (editor)
        retireEditor(editor);
    return createEditor(property);
}

void CPropertyPanel::retireEditor(QWidget *editor)
{
    // The block may have changed its rows from inside this editor's own signal, which Qt is
    // still delivering; the editor goes once it has returned, and says nothing more.
    disconnect(editor, nullptr, this, nullptr);
    editor->removeEventFilter(this);
    editor->setObjectName(QString());
    editor->hide();
    auto *choice = qobject_cast<CChoiceEditor *>(editor);
    if (!choice) {
        editor->deleteLater();
        return;
    }
    // Counted when it joins the spares: the editors retired in one rebuild join them together.
    QPointer<CChoiceEditor> spare(choice);
    QTimer::singleShot(0, this, [this, spare] {
        if (!spare)
            return;
        if (m_spareChoices.size() < maximumSpares)
            m_spareChoices.append(spare);
        else
            delete spare;
    });
}

CChoiceEditor *CPropertyPanel::createChoiceEditor()
{
    while (!m_spareChoices.isEmpty()) {
        if (CChoiceEditor *spare = m_spareChoices.takeLast()) {
            spare->show();
            return spare;
        }
    }
    return new CChoiceEditor;
}

QWidget *CPropertyPanel::createEditor(const CPanelProperty &property)
{
    const QString name = property.getName();
    QWidget *editor = nullptr;
    switch (property.getEditType()) {
    case ValueEditInteger: {
        auto *number = new CNumberEditor;
        connect(number, &CNumberEditor::signalSettled, this,
                [this, name](int value) { writeValue(name, value); });
        editor = number;
        break;
    }
    case ValueEditChoice: {
        CChoiceEditor *choice = createChoiceEditor();
        connect(choice, &CChoiceEditor::signalChosen, this,
                [this, name](const QString &text) { writeValue(name, text); });
        editor = choice;
        break;
    }
    default: {
        auto *lineEdit = new QLineEdit;
        connect(lineEdit, &QLineEdit::editingFinished, this,
                [this, name, lineEdit] { writeText(name, lineEdit->text()); });
        editor = lineEdit;
        break;
    }
    }
    editor->setObjectName(name);
    editor->setProperty(editTypeKey, property.getEditType());
    editor->installEventFilter(this);
    return editor;
}

void CPropertyPanel::writeText(const QString &name, const QString &text)
{
    QVariant value;
    CHostReason refusal;
    const CEdit edit(name, text, QString());
    if (getBlock() && !edit.convert(getBlock(), &value, &refusal)) {
        showMessage(CErrorWords::describe(refusal));
        refresh();
        return;
    }
    writeValue(name, value);
}

void CPropertyPanel::writeValue(const QString &name, const QVariant &value)
{
    CBlock *block = getBlock();
    if (!block || block->property(name.toUtf8().constData()) == value)
        return;
    setNote(m_message, QString());
    // A refused edit reports while it is pushed; the note is for the user to read.
    m_writing = true;
    QStringList removedNames;
    {
        CWireRecording recording(m_diagram, CDiagramWords::getNamer(*m_diagram));
        m_diagram->getUndoStack()->push(new CSetPropertyCommand(m_diagram, m_id, name, value));
        removedNames = recording.getNames();
    }
    m_writing = false;
    if (!removedNames.isEmpty()) {
        // The wires are gone from the canvas; the user is told which, as no one asked first.
        const QString removed = CDiagramWords::describeRemoved(removedNames);
        setNote(m_message,
                m_message->text().isEmpty()
                        ? removed
                        : QStringLiteral("%1\n%2").arg(m_message->text(), removed));
        Q_EMIT signalWiresRemoved(removed);
    }
    // The edit is over, so its change shows now. A refusal changes nothing, and the editor
    // would go on showing what the user typed.
    if (!m_diagram->flushChange(m_id))
        refresh();
}

void CPropertyPanel::showMessage(const QString &message)
{
    setNote(m_message, message);
}

// Any other change to the diagram, an undo above all, makes the last refusal stale.
void CPropertyPanel::clearMessage()
{
    if (!m_writing)
        setNote(m_message, QString());
}

bool CPropertyPanel::isHistoryKey(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->key() | event->modifiers());
    for (const QAction *action : m_historyActions) {
        if (action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

// Undo and redo act on the diagram with the steps taken, as any command does.
void CPropertyPanel::settleSteps(QWidget *editor)
{
    if (auto *number = qobject_cast<CNumberEditor *>(editor))
        number->settle();
    else if (auto *choice = qobject_cast<CChoiceEditor *>(editor))
        choice->settle();
}

bool CPropertyPanel::isCommitted(const QWidget *editor) const
{
    CBlock *block = getBlock();
    if (!block || !editor)
        return true;
    const QVariant value = block->property(editor->objectName().toUtf8().constData());
    if (const auto *spinBox = qobject_cast<const QSpinBox *>(editor))
        return spinBox->cleanText() == QString::number(value.toInt());
    if (const auto *choice = qobject_cast<const CChoiceEditor *>(editor))
        return !choice->isPending();
    if (const auto *lineEdit = qobject_cast<const QLineEdit *>(editor))
        return lineEdit->text() == value.toString();
    return true;
}

void CPropertyPanel::clearRows()
{
    while (m_form->rowCount() > 0) {
        const QFormLayout::TakeRowResult row = m_form->takeRow(0);
        if (row.labelItem) {
            delete row.labelItem->widget();
            delete row.labelItem;
        }
        // The editor itself is kept for reuse or deleted by the caller.
        delete row.fieldItem;
    }
}
