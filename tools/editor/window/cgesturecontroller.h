#ifndef CGESTURECONTROLLER_H
#define CGESTURECONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <functional>

class CDiagramScene;
class CDiagramView;
class CPropertyPanel;
class CWireTool;

// The one gesture the user holds at a time, on the canvas or in the panel, and how it ends
// when something else comes first. Every command of the window, closing the window and its
// destruction end it before they act, each gesture in one way:
// - a block drag is cancelled: the blocks go back to where the diagram has them, with no step;
// - a wire drawn, or a wire's end taken along, is cancelled: nothing is made or moved;
// - a rubber band ends as a release ends it: the band goes, what it selected stays selected;
// - typed text or steps in the panel are committed, as Enter commits them.
// A block that changes by itself (its plug-in's own notification) cancels a drag of it and a
// wire drawn from it; the panel shows what such a block holds, in place of what was typed. A
// press on the canvas that commits the panel's edit does nothing more: the edit may lay the
// blocks out anew, and the press would land where the user did not aim.
class CGestureController : public QObject
{
    Q_OBJECT

public:
    enum EGesture {
        GestureNone,
        GestureBlockDrag,
        GestureWireDrag,
        GestureWireEndDrag,
        GestureRubberBand,
        GesturePanelTyping
    };

    CGestureController(CDiagramView *view, CPropertyPanel *panel, QObject *parent = nullptr);

    CWireTool *getWireTool() const { return m_wireTool; }
    EGesture getGesture() const;
    void endGesture();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SGesture
    {
        EGesture gesture;
        std::function<bool()> isHeld;
        std::function<void()> end;
    };

    void endGestureOn(int id);
    void holdBackPress();

    CDiagramView *m_view;
    CDiagramScene *m_scene;
    CPropertyPanel *m_panel;
    CWireTool *m_wireTool;
    // The wire tool's first: it takes the presses on ports before the scene sees them.
    QVector<SGesture> m_gestures;
    bool m_holdingBackPress;
};

#endif // CGESTURECONTROLLER_H
