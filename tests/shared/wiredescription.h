#ifndef WIREDESCRIPTION_H
#define WIREDESCRIPTION_H

#include "cdiagram.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

// "1.O2>2.I2": each wire of the diagram by its output's block, by the block's place in blocks
// (the diagram's present order by default), and port, then its input's; sorted.
inline QStringList describeWires(const CDiagram &diagram, QVector<int> blocks = {})
{
    if (blocks.isEmpty())
        blocks = diagram.getBlockIds();
    QStringList wires;
    for (const CWire &wire : diagram.getWires()) {
        wires << QStringLiteral("%1.%2>%3.%4")
                         .arg(QString::number(blocks.indexOf(wire.getFrom().block)),
                              wire.getFrom().port,
                              QString::number(blocks.indexOf(wire.getTo().block)),
                              wire.getTo().port);
    }
    wires.sort();
    return wires;
}

#endif // WIREDESCRIPTION_H
