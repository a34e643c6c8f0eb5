#ifndef CBLOCKINDEX_H
#define CBLOCKINDEX_H

#include "crawjson.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class CBlock;
class CDocumentFile;

// The block of a diagram that a command line names by its place among the entries of the
// file's "blocks" list, counted from 0 in file order, whatever the entries are. Refusals name
// the block as the canvas and the problems of the file's open name it ("告警拆分 #2"), and an
// entry that is no block by its place in the list, from 1.
class CBlockIndex
{
    Q_DECLARE_TR_FUNCTIONS(CBlockIndex)

public:
    // The block that text names, or null with *error when there is none that takes edits.
    static CBlock *find(const QString &text, const CDocumentFile &document, QString *error);

private:
    static QString describeKind(CRawJson::EKind kind);
    // Why the block, so named, cannot take edits, or an empty text when it can.
    static QString checkEditable(const QString &text, const QString &name, const CBlock *block);
};

#endif // CBLOCKINDEX_H
