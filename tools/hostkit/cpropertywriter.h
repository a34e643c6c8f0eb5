#ifndef CPROPERTYWRITER_H
#define CPROPERTYWRITER_H

#include <QtCore/QString>
#include <QtCore/QVariant>

class CBlock;

// Writes a block's property as the host's property panel does. The write itself returns
// nothing about acceptance: a block refuses an edit by a message through signalErrorDisplay.
class CPropertyWriter
{
public:
    // True when the block took the value; otherwise *refusal gets the block's first message.
    static bool write(CBlock *block, const QString &name, const QVariant &value, QString *refusal);
};

#endif // CPROPERTYWRITER_H
