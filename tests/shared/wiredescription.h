#ifndef WIREDESCRIPTION_H
#define WIREDESCRIPTION_H

#include "cdiagram.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

// "1.O2>2.I2": the wire's output by its block's place in blocks and its port, then its input.
inline QString describeWire(const CWire &wire, const QVector<int> &blocks)
{
    return QStringLiteral("%1.%2>%3.%4")
            .arg(QString::number(blocks.indexOf(wire.getFrom().block)), wire.getFrom().port,
                 QString::number(blocks.indexOf(wire.getTo().block)), wire.getTo().port);
}

// Every wire of the diagram so, by the blocks' places in blocks (the diagram's present order
// by default), sorted.
inline QStringList describeWires(const CDiagram &diagram, QVector<int> blocks = {})
{
    if (blocks.isEmpty())
        blocks = diagram.getBlockIds();
    QStringList wires;
    for (const CWire &wire : diagram.getWires())
        wires << describeWire(wire, blocks);
    wires.sort();
    return wires;
}

#endif // WIREDESCRIPTION_H
