#ifndef CWIREMENU_H
#define CWIREMENU_H

#include "cwire.h"

#include <cport.h>

#include <QtWidgets/QMenu>

class CDiagramScene;

// The keyboard's way to draw a wire: a menu of a block's outputs, each with the inputs on the
// canvas that would take a wire from it, named as the status bar names ports. An input that has
// a wire says so, as the new wire takes its place.
class CWireMenu : public QMenu
{
    Q_OBJECT

public:
    CWireMenu(CDiagramScene *scene, int block, QWidget *parent = nullptr);

Q_SIGNALS:
    void signalWireChosen(const CWire &wire);

private:
    void addInputs(QMenu *menu, const CDiagramScene *scene, const CWire::SEnd &output,
                   EPortDataType dataType);
};

#endif // CWIREMENU_H
