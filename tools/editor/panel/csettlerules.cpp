/*
 * Sorts keys and wheel turns for the stepping editors, keeping no state.
 */
#include "csettlerules.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

bool CSettleRules::isCommandKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
}

bool CSettleRules::takesWheel(const QWidget *editor, QWheelEvent *event)
{
    if (editor->hasFocus())
        return true;
    // An ignored event goes on to the parent widget.
    event->ignore();
    return false;
}
