#ifndef CUNKNOWNBLOCK_H
#define CUNKNOWNBLOCK_H

#include <cblock.h>

// A block that stands in for one of a type no plug-in offers: the ports the real block had
// cannot be known, so the document keeps the wires at it by the names they give.
class CUnknownBlock : public CBlock
{
    Q_OBJECT

protected:
    CUnknownBlock() = default;
};

#endif // CUNKNOWNBLOCK_H
