#ifndef CDIAGRAMFILE_H
#define CDIAGRAMFILE_H

#include "cdiagram.h"
#include "cfilestamp.h"
#include "crawjson.h"
#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <climits>
#include <functional>

class CBlock;
class CBlockState;
class CDocumentFile;
class CPluginCatalog;
class QSaveFile;

// A diagram on disk: a JSON document listing each block's type, position and property
// values, the values written as the property panel would write them, and for each value of
// a choice its position among the choice's items.
class CDiagramFile
{
    Q_DECLARE_TR_FUNCTIONS(CDiagramFile)

public:
    // Told how many of the file's blocks and wires are read so far; false cancels the open.
    typedef std::function<bool(int done, int total)> FProgress;

    // What a file holds beside its blocks and wires: the top-level keys the editor does not
    // use, and the kind of each entry of "blocks" in file order.
    struct SRecord
    {
        CRawJson others;
        QVector<CRawJson::EKind> entryKinds;
    };

    // What a diagram file holds: its blocks and wires for a diagram to take, the rest of the
    // file, and the stamp of the file read.
    struct SRead
    {
        CDiagram::SContents diagram;
        SRecord record;
        CFileStamp stamp;
    };

    // What a save does when the file it replaces is the diagram's own and another program
    // changed it since the diagram was opened or last saved.
    enum EChanged { RefuseChanged, OverwriteChanged };

    // A diagram is opened, and saved, only within these.
    // The counts bound what the editor holds: 50,000 alarm splits with 32 outputs each take
    // under 2 GB. The values and the bytes are what a save of that many of the largest blocks
    // here and that many wires writes, in any language, with room to spare for what the file
    // held besides, so that a diagram that opens can be saved again (tst_diagramfiles checks
    // the sums).
    static const int maxBlocks = 50000;
    static const int maxWires = 320000;
    static const int maxValues = 6000000;
    static const int maxDepth = 64;
    static const int maxStringBytes = 1024 * 1024;
    static const qint64 maxFileSize = 192 * 1024 * 1024;
    // How far from the origin a block may stand: the canvas scrolls through int steps, and
    // at its largest zoom this reach stays within them.
    static constexpr double maxCoordinate = 1e8;

    // Makes blocks through the plug-in of the catalog that offers the type.
    static CDiagram::FBlockFactory getFactory(const CPluginCatalog &catalog);

    // Blocks on the clipboard are a diagram of their own, of this type.
    static QString getMimeType();
    // The diagram's blocks of ids, in that order, and the wires given, whose ends are among
    // them, with the rest of the file the diagram came from.
    static QByteArray toJson(const CDiagram &diagram, const QVector<int> &ids,
                             const QVector<CWire> &wires, const SRecord &record = SRecord());
    // The blocks that can be made of a diagram held in memory and the wires between them;
    // *problems gets the rest.
    static CDiagram::SContents fromJson(const QByteArray &bytes,
                                        const CDiagram::FBlockFactory &factory,
                                        QStringList *problems);

    // Written aside and renamed into place only when every byte reached the disk, so that a
    // failed save leaves the old file as it was. Refused before anything is written when the
    // target is no regular file, when the editor could not open what it would write, or,
    // unless changed says otherwise, when it is the diagram's file and no longer what the
    // diagram was opened from or saved to. *written gets the stamp of the file saved.
    static bool save(const QString &fileName, const CDocumentFile &document, QString *error,
                     EChanged changed = RefuseChanged, CFileStamp *written = nullptr);
    // Why saving to fileName would replace another program's change to the diagram's file,
    // or an empty text when it would not.
    static QString checkUnchanged(const QString &fileName, const CDocumentFile &document);
    // The same through a file the caller made; it is committed or discarded.
    static bool save(QSaveFile *file, const CDocumentFile &document, QString *error,
                     CFileStamp *stamp = nullptr);

    // Opens what it can: false with *error when the file is no diagram at all; otherwise its
    // blocks, a block of a type that cannot be made held by a placeholder that keeps its
    // record, and a line in *problems for everything that did not open as written. Of those,
    // *losses gets the ones that saving would drop or change: values the block does not take
    // or offer, positions that are no numbers, entries that are no block, wires whose ports
    // are missing. A cancelled open is false too, with nothing made.
    static bool open(const QString &fileName, const CDiagram::FBlockFactory &factory, SRead *read,
                     QStringList *problems, QStringList *losses, QString *error,
                     const FProgress &progress = FProgress());

private:
    static bool readDocument(const QString &fileName, CRawJson *document, CFileStamp *stamp,
                             QString *error);
    // keptDepth: as CRawJsonReader::read takes it.
    static bool parseDocument(const QByteArray &bytes, const QString &shownName, CRawJson *document,
                              QString *error, int keptDepth = INT_MAX);
    static bool checkDocument(const CRawJson &document, const QString &shownName, QString *error);
    static bool writeFile(QSaveFile *file, const QByteArray &bytes, CInputFile::SStatus *status,
                          QString *error);
    // Why a save of needed bytes to fileName failed, in the editor's words where it can tell.
    static QString describeWriteFailure(const QString &fileName, bool opened, qint64 needed,
                                        const QString &systemReason);
    // False when progress cancels, or with *refusal when the file is ambiguous; the blocks
    // made so far are gone then. numbers: the number each entry's block will go by, which the
    // problems name it by; without them (a paste, whose blocks get theirs as they are placed)
    // by its title.
    static bool createContents(const CRawJson &document, const CDiagram::FBlockFactory &factory,
                               const QVector<int> &numbers, CDiagram::SContents *contents,
                               QStringList *problems, QStringList *losses,
                               const FProgress &progress, QString *refusal);
    // False with *refusal when an object the editor reads (where) gives a name twice.
    static bool checkNames(const CRawJson &object, const QString &where, QString *refusal);
    static bool checkWireNames(const CRawJson &wires, QString *refusal);
    // The objects of a block of a known type; those of a placeholder are kept as read.
    static bool checkBlockNames(const CRawJson &entry, const QString &origin, QString *refusal);
    // What a known block's entry holds that the editor does not write itself: its other keys,
    // the properties and itemIndexes of names not among heldNames, and keys
    // written with escapes.
    static CRawJson keepBlockRecord(const CRawJson &entry, const QStringList &heldNames);
    // How messages name the block made of an entry, or the entry itself for null.
    using FBlockName = std::function<QString(CBlock *block)>;
    // texts: the texts of the values written so far, which equal values share. *made stays
    // null for an entry that is no block; false with *refusal as for checkBlockNames.
    static bool createBlock(const CRawJson &entry, const FBlockName &name,
                            const CDiagram::FBlockFactory &factory, QSet<QString> *texts,
                            std::unique_ptr<CBlock> *made, QPointF *position, CRawJson *record,
                            QStringList *problems, QStringList *losses, QString *refusal);
    // *heldNames gets the names of the properties the block was given to hold.
    static QStringList applyProperties(CBlock *block, const CRawJson &object,
                                       const QString &origin, QSet<QString> *texts,
                                       QStringList *heldNames);
    // Writes the values of names the panel did not offer as the block's dynamic properties,
    // as a script made them.
    static QStringList keepDynamicProperties(CBlock *block, const CBlockState &state,
                                             const QStringList &names, const QString &origin);
    static QStringList checkChoices(CBlock *block, const CRawJson &values, const QString &origin);
};

#endif // CDIAGRAMFILE_H
