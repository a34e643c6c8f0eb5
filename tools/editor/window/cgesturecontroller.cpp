/*
 * Keeps a table of gestures, each with a test whether it is held and a function that ends it, and
 * asks the scene, view, panel and wire tool afresh on every call instead of tracking state.
 * Diagram signals end drags that involve a changed or removed block. The one state kept here is
 * m_holdingBackPress, set when a press commits the panel's edit and used up by the event filter.
 */
#include "cgesturecontroller.h"

#include "cdiagram.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cpropertypanel.h"
#include "cwiretool.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>

CGestureController::CGestureController(CDiagramView *view, CPropertyPanel *panel, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_scene(view->getScene())
    , m_panel(panel)
    , m_wireTool(new CWireTool(m_scene, this))
    , m_holdingBackPress(false)
{
    CWireTool *tool = m_wireTool;
    CDiagramScene *scene = m_scene;
    // getGesture() returns the first entry held, so a dragged wire end is reported as such even
    // where isDragging() holds too.
    m_gestures = {{GestureWireEndDrag, [tool] { return tool->isDraggingEnd(); },
                   [tool] { tool->cancel(); }},
                  {GestureWireDrag, [tool] { return tool->isDragging(); },
                   [tool] { tool->cancel(); }},
                  {GestureBlockDrag, [scene] { return scene->isDragging(); },
                   [scene] { scene->cancelDrag(); }},
                  {GestureRubberBand, [view] { return view->isBanding(); },
                   [view] { view->endBand(); }},
                  {GesturePanelTyping, [panel] { return panel->hasPendingEdit(); },
                   [panel] { panel->commitPending(); }}};
    CDiagram *diagram = m_scene->getDiagram();
    connect(diagram, &CDiagram::signalBlockChanged, this,
            [this](int id) { endGestureOn(id); });
    connect(diagram, &CDiagram::signalBlockRemoved, this, &CGestureController::endGestureOn);
    connect(panel, &CPropertyPanel::signalCommittedByPress, this,
            &CGestureController::holdBackPress);
    // Mouse events of a scroll area reach its viewport, so the filter has to sit there and not on
    // the view.
    view->viewport()->installEventFilter(this);
}

CGestureController::EGesture CGestureController::getGesture() const
{
    for (const SGesture &gesture : m_gestures) {
        if (gesture.isHeld())
            return gesture.gesture;
    }
    return GestureNone;
}

void CGestureController::endGesture()
{
    // Each test runs just before its end function, so an entry that an earlier one already ended
    // is skipped.
    for (const SGesture &gesture : m_gestures) {
        if (gesture.isHeld())
            gesture.end();
    }
}

bool CGestureController::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a double click arrives as its own event type and must be held back as
    // well.
    if (watched != m_view->viewport() || !m_holdingBackPress
        || (event->type() != QEvent::MouseButtonPress
            && event->type() != QEvent::MouseButtonDblClick))
        return false;
    m_holdingBackPress = false;
    // True stops the event here, before the view sees it. The flag is already cleared, so one
    // press is swallowed and the next goes through.
    return true;
}

// Both tests are made, and a gesture on another block goes on.
void CGestureController::endGestureOn(int id)
{
    if (m_scene->isDragged(id))
        m_scene->cancelDrag();
    if (m_wireTool->isDraggedFrom(id))
        m_wireTool->cancel();
}

// The press comes right after the focus change that committed the edit, in the same dispatch;
// one that went elsewhere leaves nothing held back.
void CGestureController::holdBackPress()
{
    m_holdingBackPress = true;
    // A timer of 0 fires once control is back in the event loop. With this as its context, it is
    // dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { m_holdingBackPress = false; });
}
