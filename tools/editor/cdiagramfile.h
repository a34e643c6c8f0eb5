#ifndef CDIAGRAMFILE_H
#define CDIAGRAMFILE_H

#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class CBlock;
class CDiagram;
class CPluginCatalog;
class QSaveFile;

// A diagram on disk: a JSON document listing each block's type, position and property
// values, the values written as the property panel would write them, and for each value of
// a choice its position among the choice's items.
class CDiagramFile
{
    Q_DECLARE_TR_FUNCTIONS(CDiagramFile)

public:
    // Makes a block of a type, or describes why it cannot.
    typedef std::function<CBlock *(const QString &blockType, QString *error)> FBlockFactory;

    // Told how many of the file's blocks and wires are read so far; false cancels the open.
    typedef std::function<bool(int done, int total)> FProgress;

    // What a diagram file holds before a diagram takes it: the blocks by their place in the
    // file, null where an entry was left out, their positions, and the wires, their ends naming
    // blocks by place. Whoever takes the blocks deletes them.
    struct SContents
    {
        QVector<CBlock *> blocks;
        QVector<QPointF> positions;
        QVector<CWire> wires;
    };

    // Makes blocks through the plug-in of the catalog that offers the type.
    static FBlockFactory getFactory(const CPluginCatalog &catalog);

    // Blocks on the clipboard are a diagram of their own, of this type.
    static QString getMimeType();
    // The diagram's blocks of ids, in that order, and the wires given, whose ends are among
    // them.
    static QByteArray toJson(const CDiagram &diagram, const QVector<int> &ids,
                             const QVector<CWire> &wires);
    // The blocks that can be made of a diagram held in memory and the wires between them;
    // *problems gets the rest.
    static SContents fromJson(const QByteArray &bytes, const FBlockFactory &factory,
                              QStringList *problems);

    // Written aside and renamed into place only when every byte reached the disk, so that a
    // failed save leaves the old file as it was.
    static bool save(const QString &fileName, const CDiagram &diagram, QString *error);
    // The same through a file the caller made; it is committed or discarded.
    static bool save(QSaveFile *file, const CDiagram &diagram, QString *error);

    // Opens what it can: false with *error when the file is no diagram at all; otherwise its
    // blocks, a block of a type that cannot be made held by a placeholder that keeps its
    // record, and a line in *problems for everything that did not open as written. Of those,
    // *losses gets the ones that saving would drop: values the block does not take, entries
    // that are no block, wires whose ports are missing. A cancelled open is false too, with
    // nothing made.
    static bool open(const QString &fileName, const FBlockFactory &factory, SContents *contents,
                     QStringList *problems, QStringList *losses, QString *error,
                     const FProgress &progress = FProgress());

private:
    static bool readDocument(const QString &fileName, QJsonObject *document, QString *error);
    static bool parseDocument(const QByteArray &bytes, const QString &shownName,
                              QJsonObject *document, QString *error);
    // False when progress cancels; the blocks made so far are gone then.
    static bool createContents(const QJsonObject &document, const FBlockFactory &factory,
                               SContents *contents, QStringList *problems, QStringList *losses,
                               const FProgress &progress);
    static CBlock *createBlock(const QJsonValue &entry, const QString &origin,
                               const FBlockFactory &factory, QPointF *position,
                               QStringList *problems, QStringList *losses);
    static QStringList applyProperties(CBlock *block, const QJsonObject &object,
                                       const QString &origin);
};

#endif // CDIAGRAMFILE_H
