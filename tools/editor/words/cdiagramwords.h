#ifndef CDIAGRAMWORDS_H
#define CDIAGRAMWORDS_H

#include "cwire.h"
#include "cwirerecording.h"
#include "cwirerefusal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

class CBlock;
class CDiagram;

// The editor's sentences about a diagram's wires, for the status bar, the panel, the menus, the
// tooltips and the undo history: the document decides, this says it.
class CDiagramWords
{
    Q_DECLARE_TR_FUNCTIONS(CDiagramWords)

public:
    // "告警拆分 #2 优先级ID"
    static QString describeEnd(const CDiagram &diagram, const CWire::SEnd &end);
    // "告警拆分 #2 优先级ID → 告警通知 #1 标识"
    static QString describeWire(const CDiagram &diagram, const CWire &wire);
    // Names each wire as describeWire does, as a recording asks just before the wire goes.
    static CWireRecording::FNamer getNamer(const CDiagram &diagram);
    // What a user is told of wires an edit removed, by the names they had:
    // "已移除连线 告警拆分 O2 → 告警通知 I1".
    static QString describeRemoved(const QStringList &names);
    // Why a new wire between two ports of the diagram is refused.
    static QString describeRefusal(const CDiagram &diagram, const SWireRefusal &refusal);
    // Why a wire between two blocks not yet in a diagram (a file's, the clipboard's), so named,
    // is refused.
    static QString describeRefusal(const SWireRefusal &refusal, CBlock *from,
                                   const QString &fromName, CBlock *to, const QString &toName);
    // Why a wire into the input, "告警通知 I1", is refused while it has one.
    static QString describeOccupied(const QString &input);

private:
    static QString describeMismatch(const QString &output, EPortDataType outputType,
                                    const QString &input, EPortDataType inputType);
};

#endif // CDIAGRAMWORDS_H
