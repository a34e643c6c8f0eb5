#include "cnumbereditor.h"

#include "csettlerules.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace {

const int limit = 999999;

} // namespace

CNumberEditor::CNumberEditor(QWidget *parent)
    : QSpinBox(parent)
    , m_held(0)
{
    // Wide enough for any number a user means; the block itself refuses what it cannot take.
    setRange(-limit, limit);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    m_pause.setSingleShot(true);
    m_pause.setInterval(CSettleRules::getPause());
    connect(&m_pause, &QTimer::timeout, this, &CNumberEditor::settle);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CNumberEditor::settle);
}

void CNumberEditor::showValue(int value)
{
    const QSignalBlocker blocker(this);
    m_held = value;
    setValue(value);
    m_pause.stop();
}

void CNumberEditor::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    if (value() != m_held)
        m_pause.start();
}

bool CNumberEditor::event(QEvent *event)
{
    // Steps, not typed text, which is committed as before; the text editor then claims the
    // keys it has a use for, Backspace above all.
    if (event->type() == QEvent::ShortcutOverride
        && CSettleRules::isCommandKey(static_cast<QKeyEvent *>(event)))
        settle();
    return QSpinBox::event(event);
}

void CNumberEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isEdited()) {
        showValue(m_held);
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void CNumberEditor::wheelEvent(QWheelEvent *event)
{
    if (CSettleRules::takesWheel(this, event))
        QSpinBox::wheelEvent(event);
}

void CNumberEditor::settle()
{
    m_pause.stop();
    if (value() != m_held)
        emit signalSettled(value());
}

void CNumberEditor::commit()
{
    interpretText();
    settle();
}

bool CNumberEditor::isEdited() const
{
    return value() != m_held || lineEdit()->text() != textFromValue(m_held);
}
