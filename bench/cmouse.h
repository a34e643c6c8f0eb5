/*
 * Drives a graphics view with synthetic left-button mouse events sent to its viewport. Points are
 * in viewport coordinates, and mapFrom turns a point on an item into one that press, move or
 * release can take.
 */
#ifndef CMOUSE_H
#define CMOUSE_H

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsView>

// The canvas under the mouse, as the user moves it.
class CMouse
{
public:
    explicit CMouse(QGraphicsView *view)
        : m_view(view)
    { }

    void press(const QPoint &at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void move(const QPoint &at) { send(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(const QPoint &at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    QPoint mapFrom(const QGraphicsItem *item, const QPointF &point) const
    {
        return m_view->mapFromScene(item->mapToScene(point));
    }

private:
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_view->viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }

    QGraphicsView *m_view;
};

#endif // CMOUSE_H
