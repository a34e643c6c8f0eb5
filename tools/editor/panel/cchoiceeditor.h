#ifndef CCHOICEEDITOR_H
#define CCHOICEEDITOR_H

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>

// The panel's editor of a choice. A pick from its list is an edit at once; steps by the keys
// or the wheel, which it takes only with the focus, become one edit when the user settles
// (see CSettleRules), and Escape takes them back before that.
class CChoiceEditor : public QComboBox
{
    Q_OBJECT

public:
    explicit CChoiceEditor(QWidget *parent = nullptr);

    // Shows what the block holds, without echo; a value it holds but does not offer is shown
    // as it is.
    void showValue(const QString &value, const QStringList &items);
    // Whether the text shown is one the block does not hold yet.
    bool isPending() const { return currentText() != m_held; }

    // Commits the steps still waiting, before a command acts.
    void settle();

Q_SIGNALS:
    void signalChosen(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose();
    void revert();

    QString m_held;
    QTimer m_pause;
    bool m_stepping;
};

#endif // CCHOICEEDITOR_H
