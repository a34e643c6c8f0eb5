#ifndef CNUMBEREDITOR_H
#define CNUMBEREDITOR_H

#include <QtCore/QTimer>
#include <QtWidgets/QSpinBox>

// The panel's editor of an integer. Typed text becomes an edit with Enter or when the focus
// leaves; steps by the keys, the wheel (taken only with the focus) or the arrow buttons
// become one edit when the user settles (see CSettleRules). Escape takes back what was typed
// or stepped before that.
class CNumberEditor : public QSpinBox
{
    Q_OBJECT

public:
    explicit CNumberEditor(QWidget *parent = nullptr);

    // Shows what the block holds, without echo.
    void showValue(int value);
    void stepBy(int steps) override;

    // Commits the steps still waiting, before a command acts.
    void settle();
    // Commits typed text too, as Enter does.
    void commit();

Q_SIGNALS:
    void signalSettled(int value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool isEdited() const;

    int m_held;
    QTimer m_pause;
};

#endif // CNUMBEREDITOR_H
