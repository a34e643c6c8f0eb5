#ifndef CDIAGRAMFILE_H
#define CDIAGRAMFILE_H

#include "crawjson.h"
#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class CBlock;
class CBlockItem;
class CBlockState;
class CPluginCatalog;
class QSaveFile;

// A diagram on disk: a JSON document listing each block's type, position and property
// values, the values written as the property panel would write them, and for each value of
// a choice its position among the choice's items. Whatever else the file holds (blocks of
// unknown types, keys the editor does not use) is written back as it was read.
class CDiagramFile
{
    Q_DECLARE_TR_FUNCTIONS(CDiagramFile)

public:
    // Makes a block of a type, or describes why it cannot.
    typedef std::function<CBlock *(const QString &blockType, QString *error)> FBlockFactory;

    // Told how many of the file's blocks are open so far; false cancels the open.
    typedef std::function<bool(int done, int total)> FProgress;

    // What a file holds beside its blocks and wires: the top-level keys the editor does not
    // use, and the kind of each entry of "blocks" in file order.
    struct SRecord
    {
        CRawJson others;
        QVector<CRawJson::EKind> entryKinds;
    };

    // A diagram is opened, and saved, only within these.
    static const qint64 maxFileSize = 64 * 1024 * 1024;
    static const int maxBlocks = 20000;
    static const int maxWires = 640000;

    // Makes blocks through the plug-in of the catalog that offers the type.
    static FBlockFactory getFactory(const CPluginCatalog &catalog);

    // Blocks on the clipboard are a diagram of their own, of this type.
    static QString getMimeType();
    static QByteArray toJson(const QList<CBlockItem *> &items, const QVector<CWire> &wires,
                             const SRecord &record = SRecord());
    // The blocks that can be made of a diagram held in memory and the wires between them;
    // *problems gets the rest.
    static QList<CBlockItem *> fromJson(const QByteArray &bytes, const FBlockFactory &factory,
                                        QVector<CWire> *wires, QStringList *problems);

    // Written aside and renamed into place only when every byte reached the disk, so that a
    // failed save leaves the old file as it was. Refused before anything is written when the
    // target is no regular file, or when the editor could not open what it would write.
    static bool save(const QString &fileName, const QList<CBlockItem *> &items,
                     const QVector<CWire> &wires, QString *error,
                     const SRecord &record = SRecord());
    // The same through a file the caller made; it is committed or discarded.
    static bool save(QSaveFile *file, const QList<CBlockItem *> &items, const QVector<CWire> &wires,
                     QString *error, const SRecord &record = SRecord());

    // Opens what it can: false with *error when the file is no diagram at all; otherwise its
    // blocks, a block of a type that cannot be made held by a placeholder that keeps its
    // record, and a line in *problems for everything that did not open as written. Of those,
    // *losses gets the ones that saving would drop or change: values the block does not take
    // or offer, positions that are no numbers, entries that are no block, wires whose ports
    // are missing. A cancelled open is false too, with nothing made.
    static bool open(const QString &fileName, const FBlockFactory &factory,
                     QList<CBlockItem *> *items, QVector<CWire> *wires, QStringList *problems,
                     QStringList *losses, QString *error, const FProgress &progress = FProgress(),
                     SRecord *record = nullptr);

private:
    static bool readDocument(const QString &fileName, CRawJson *document, QString *error);
    static bool parseDocument(const QByteArray &bytes, const QString &shownName, CRawJson *document,
                              QString *error);
    static bool checkDocument(const CRawJson &document, const QString &shownName, QString *error);
    static bool writeFile(QSaveFile *file, const QByteArray &bytes, QString *error);
    // False when progress cancels; the items made so far are gone then.
    static bool createItems(const CRawJson &document, const FBlockFactory &factory,
                            QList<CBlockItem *> *items, QVector<CWire> *wires,
                            QStringList *problems, QStringList *losses, const FProgress &progress);
    static CBlockItem *createItem(const CRawJson &entry, const QString &origin,
                                  const FBlockFactory &factory, QStringList *problems,
                                  QStringList *losses);
    static QStringList applyProperties(CBlock *block, const CRawJson &object,
                                       const QString &origin);
    // Writes the values of names the panel did not offer as the block's dynamic properties,
    // as a script made them.
    static QStringList keepDynamicProperties(CBlock *block, const CBlockState &state,
                                             const QStringList &names, const QString &origin);
    static QStringList checkChoices(CBlock *block, const CRawJson &values, const QString &origin);
};

#endif // CDIAGRAMFILE_H
