#ifndef CCHECKSUBJECT_H
#define CCHECKSUBJECT_H

#include <QtCore/QHash>
#include <QtCore/QString>

class CBlock;
class CBlockPlugin;

// What the conformance rules look at: one plug-in, one of its blocks, and what the rules need
// to know beyond them.
struct CCheckSubject
{
    CBlockPlugin *plugin = nullptr;
    // A block made by the plug-in class's constructor, or the plug-in object when the class
    // has none; null before the plug-in is loaded.
    CBlock *block = nullptr;
    // The block's type name, once type-name has read it.
    QString blockType;
    // The texts written into properties by the monkey. A block may keep a value it was
    // given even where its own list of choices lacks it; it must not make one up.
    QHash<QString, QString> writtenValues;
};

#endif // CCHECKSUBJECT_H
