#ifndef CSETTLERULES_H
#define CSETTLERULES_H

class QKeyEvent;
class QWheelEvent;
class QWidget;

// What the panel's stepping editors share. A step by the keys or the wheel waits for the user
// to settle before it becomes an edit: Enter, leaving the editor, a key of the window's
// commands, or a pause without steps.
class CSettleRules
{
public:
    static int getPause() { return 1000; }
    // A key that the window's commands may take (Ctrl, Alt or Meta held, Delete, Backspace),
    // before which a step still waiting is committed.
    static bool isCommandKey(const QKeyEvent *event);
    // Qt's editors take the wheel without the focus; over one that has no focus, the wheel
    // is left to the panel, which scrolls.
    static bool takesWheel(const QWidget *editor, QWheelEvent *event);
};

#endif // CSETTLERULES_H
