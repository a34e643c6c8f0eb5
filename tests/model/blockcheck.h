#ifndef BLOCKCHECK_H
#define BLOCKCHECK_H

#include <QtCore/QString>

class BlockModel;
class CBlock;

enum ECheckDepth { CheckChangedValues, CheckAllValues };

// Compares a block with its model: the fixed inputs, the output ports with their types,
// show names and identifiers, the count, the configuration check, the dynamic properties in
// Qt's order and their values (all, or those the model changed since the last check). The
// model learns the identifier of a port it sees for the first time. Returns what differs,
// or an empty string.
QString checkBlock(CBlock *block, BlockModel &model, ECheckDepth depth);

#endif // BLOCKCHECK_H
