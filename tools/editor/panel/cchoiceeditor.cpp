#include "cchoiceeditor.h"

#include "csettlerules.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>

namespace {

const int minimumLength = 8;

} // namespace

CChoiceEditor::CChoiceEditor(QWidget *parent)
    : QComboBox(parent)
    , m_stepping(false)
{
    // Sized by the panel rather than by its longest item; the list still shows each whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(minimumLength);
    setFocusPolicy(Qt::StrongFocus);
    m_pause.setSingleShot(true);
    m_pause.setInterval(CSettleRules::getPause());
    connect(&m_pause, &QTimer::timeout, this, &CChoiceEditor::settle);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CChoiceEditor::choose);
}

void CChoiceEditor::showValue(const QString &value, const QStringList &items)
{
    const QSignalBlocker blocker(this);
    QStringList shown = items;
    if (!value.isEmpty() && !items.contains(value))
        shown.append(value);
    QStringList present;
    for (int i = 0; i < count(); ++i)
        present.append(itemText(i));
    if (present != shown) {
        clear();
        addItems(shown);
    }
    setCurrentIndex(findText(value));
    m_held = value;
    m_pause.stop();
}

bool CChoiceEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && CSettleRules::isCommandKey(static_cast<QKeyEvent *>(event)))
        settle();
    return QComboBox::event(event);
}

void CChoiceEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (isPending() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        settle();
        return;
    }
    if (isPending() && key == Qt::Key_Escape) {
        revert();
        return;
    }
    m_stepping = true;
    QComboBox::keyPressEvent(event);
    m_stepping = false;
}

void CChoiceEditor::wheelEvent(QWheelEvent *event)
{
    if (!CSettleRules::takesWheel(this, event))
        return;
    m_stepping = true;
    QComboBox::wheelEvent(event);
    m_stepping = false;
}

void CChoiceEditor::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The list's own popup takes the focus while the user picks from it.
    if (!view()->isVisible())
        settle();
}

// A step waits for the user to settle; anything else, a pick from the list above all, is
// an edit at once.
void CChoiceEditor::choose()
{
    if (m_stepping)
        m_pause.start();
    else
        settle();
}

void CChoiceEditor::settle()
{
    m_pause.stop();
    if (isPending())
        emit signalChosen(currentText());
}

void CChoiceEditor::revert()
{
    const QSignalBlocker blocker(this);
    m_pause.stop();
    setCurrentIndex(findText(m_held));
}
