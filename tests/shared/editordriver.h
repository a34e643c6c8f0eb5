#ifndef EDITORDRIVER_H
#define EDITORDRIVER_H

#include "cblockitem.h"
#include "cdiagramview.h"
#include "cmainwindow.h"
#include "cpropertypanel.h"

#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolTip>

// Works the editor's window as a person does: the property panel's editors of the selected
// block, the menu's actions, and the mouse on the canvas.
class EditorDriver
{
public:
    explicit EditorDriver(CMainWindow *window)
        : m_window(window)
    { }

    // Where the port's marker is on the canvas.
    static QPointF getPortPosition(const CBlockItem *block, const QString &name)
    {
        const CDrawnPort *port = block->findDrawnPort(name);
        return port ? block->mapToScene(port->getPosition()) : QPointF();
    }

    void select(CBlockItem *item)
    {
        item->scene()->clearSelection();
        item->setSelected(true);
    }

    // The panel's editors of the selected block: its count and the field choice of output k.
    QSpinBox *getCountEditor() const
    {
        return m_window->getPropertyPanel()->findChild<QSpinBox *>(QStringLiteral("OutputNum"));
    }

    QComboBox *getChoiceEditor(int k) const
    {
        return m_window->getPropertyPanel()->findChild<QComboBox *>(
                QStringLiteral("OutputData%1").arg(k));
    }

    void typeCount(int count)
    {
        QSpinBox *editor = nullptr;
        QTRY_VERIFY((editor = getCountEditor()));
        editor->selectAll();
        QTest::keyClicks(editor, QString::number(count));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    void choose(int k, const QString &label)
    {
        QComboBox *editor = nullptr;
        QTRY_VERIFY((editor = getChoiceEditor(k)));
        const int index = editor->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        editor->setCurrentIndex(index);
    }

    void trigger(const char *action)
    {
        QAction *found = m_window->findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY2(found && found->isEnabled(), action);
        found->trigger();
    }

    // Pressed at one point of the canvas, moved there in steps as a hand drags, released.
    void press(const QPointF &scenePosition)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, toViewport(scenePosition));
        m_at = toViewport(scenePosition);
    }

    void moveTo(const QPointF &scenePosition)
    {
        const QPoint from = m_at;
        const QPoint to = toViewport(scenePosition);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport(), &move);
            QCoreApplication::processEvents();
        }
        m_at = to;
    }

    void release() { QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, m_at); }

    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        moveTo(to);
        release();
    }

    // The tooltip the canvas shows when the pointer rests there.
    QString getToolTipAt(const QPointF &scenePosition) const
    {
        QToolTip::hideText();
        const QPoint at = toViewport(scenePosition);
        QHelpEvent help(QEvent::ToolTip, at, viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport(), &help);
        return QToolTip::text();
    }

private:
    QWidget *viewport() const { return m_window->getView()->viewport(); }
    QPoint toViewport(const QPointF &scenePosition) const
    {
        return m_window->getView()->mapFromScene(scenePosition);
    }

    CMainWindow *m_window;
    QPoint m_at;
};

#endif // EDITORDRIVER_H
