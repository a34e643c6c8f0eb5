/*
 * Turns wires and the reasons for refusing them into translated sentences. Port and block names
 * come from CPortNames and the words for data types from CPortStyle, so the same port reads alike
 * in each sentence. Both describeRefusal overloads choose a sentence by the reason and share
 * describeMismatch for differing types.
 */
#include "cdiagramwords.h"

#include "cdiagram.h"
#include "cportnames.h"
#include "cportstyle.h"

QString CDiagramWords::describeEnd(const CDiagram &diagram, const CWire::SEnd &end)
{
    return CPortNames::describePort(diagram, end.block, end.port);
}

QString CDiagramWords::describeWire(const CDiagram &diagram, const CWire &wire)
{
    // Both names go into one arg call, which fills the places in a single pass: a "%1" inside a
    // block's title stays as it is.
    return QStringLiteral("%1 \u2192 %2")
            .arg(describeEnd(diagram, wire.getFrom()), describeEnd(diagram, wire.getTo()));
}

CWireRecording::FNamer CDiagramWords::getNamer(const CDiagram &diagram)
{
    // The diagram is captured by reference and read at each call, so it must outlive the namer,
    // and a wire's blocks must still be in it when the wire is named.
    return [&diagram](const CWire &wire) { return describeWire(diagram, wire); };
}

QString CDiagramWords::describeRemoved(const QStringList &names)
{
    return tr("已移除连线 %1").arg(names.join(tr("；")));
}

QString CDiagramWords::describeRefusal(const CDiagram &diagram, const SWireRefusal &refusal)
{
    const QString from = describeEnd(diagram, refusal.from);
    const QString to = describeEnd(diagram, refusal.to);
    switch (refusal.reason) {
    case SWireRefusal::BothOutputs:
        return tr("%1 和 %2 都是输出：连线从输出连到输入").arg(from, to);
    case SWireRefusal::BothInputs:
        return tr("%1 和 %2 都是输入：连线从输出连到输入").arg(from, to);
    case SWireRefusal::TypesDiffer:
        break;
    // A missing port is worded by the overload below, which needs only the blocks and their names.
    case SWireRefusal::NoOutput:
    case SWireRefusal::NoInput:
        return describeRefusal(refusal, diagram.getBlock(refusal.from.block),
                               CPortNames::describeBlock(diagram, refusal.from.block),
                               diagram.getBlock(refusal.to.block),
                               CPortNames::describeBlock(diagram, refusal.to.block));
    }
    return describeMismatch(from, refusal.fromType, to, refusal.toType);
}

// Either block may be null; its port is then shown by its plain name, since there is no label to
// look up.
QString CDiagramWords::describeRefusal(const SWireRefusal &refusal, CBlock *from,
                                       const QString &fromName, CBlock *to, const QString &toName)
{
    const QString output = CPortNames::describePort(fromName, from, refusal.from.port);
    const QString input = CPortNames::describePort(toName, to, refusal.to.port);
    switch (refusal.reason) {
    case SWireRefusal::BothOutputs:
        return tr("两端都是输出：%1 和 %2").arg(output, input);
    case SWireRefusal::BothInputs:
        return tr("两端都是输入：%1 和 %2").arg(output, input);
    case SWireRefusal::NoOutput:
        // The port is given by its name, not a label: a port the block lacks has none.
        return tr("%1 没有输出 %2").arg(fromName, refusal.from.port);
    case SWireRefusal::NoInput:
        return tr("%1 没有输入 %2").arg(toName, refusal.to.port);
    case SWireRefusal::TypesDiffer:
        break;
    }
    return describeMismatch(output, refusal.fromType, input, refusal.toType);
}

QString CDiagramWords::describeOccupied(const QString &input)
{
    return tr("%1 已有连线：一个输入只接一条连线").arg(input);
}

QString CDiagramWords::describeMismatch(const QString &output, EPortDataType outputType,
                                        const QString &input, EPortDataType inputType)
{
    // An output of type PortDataId against an input of type PortDataText reads "…的数据类型为标识，…的为文本".
    return tr("%1 的数据类型为%2，%3 的为%4：连线只连接同一数据类型的端口")
            .arg(output, CPortStyle::getDescription(outputType), input,
                 CPortStyle::getDescription(inputType));
}
