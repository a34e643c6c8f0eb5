#ifndef CWIREREFUSAL_H
#define CWIREREFUSAL_H

#include "cwire.h"

#include <cport.h>

// Why two ports may not be joined by a wire: what is wrong and the ports involved, from and to
// in the order they were given. The document only decides; the editor's words say it
// (CDiagramWords), and only where someone reads it.
struct SWireRefusal
{
    enum EReason {
        BothOutputs,
        BothInputs,
        // The port named by the wire's end is not on its block.
        NoOutput,
        NoInput,
        TypesDiffer
    };

    EReason reason;
    CWire::SEnd from;
    CWire::SEnd to;
    EPortDataType fromType;
    EPortDataType toType;
};

#endif // CWIREREFUSAL_H
