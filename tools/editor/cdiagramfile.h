#ifndef CDIAGRAMFILE_H
#define CDIAGRAMFILE_H

#include "cwire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class CBlock;
class CBlockItem;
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

    // Told how many of the file's blocks are open so far; false cancels the open.
    typedef std::function<bool(int done, int total)> FProgress;

    // Makes blocks through the plug-in of the catalog that offers the type.
    static FBlockFactory getFactory(const CPluginCatalog &catalog);

    // Blocks on the clipboard are a diagram of their own, of this type.
    static QString getMimeType();
    static QByteArray toJson(const QList<CBlockItem *> &items, const QVector<CWire> &wires);
    // The blocks that can be made of a diagram held in memory and the wires between them;
    // *problems gets the rest.
    static QList<CBlockItem *> fromJson(const QByteArray &bytes, const FBlockFactory &factory,
                                        QVector<CWire> *wires, QStringList *problems);

    // Written aside and renamed into place only when every byte reached the disk, so that a
    // failed save leaves the old file as it was.
    static bool save(const QString &fileName, const QList<CBlockItem *> &items,
                     const QVector<CWire> &wires, QString *error);
    // The same through a file the caller made; it is committed or discarded.
    static bool save(QSaveFile *file, const QList<CBlockItem *> &items, const QVector<CWire> &wires,
                     QString *error);

    // Opens what it can: false with *error when the file is no diagram at all; otherwise its
    // blocks, a block of a type that cannot be made held by a placeholder that keeps its
    // record, and a line in *problems for everything that did not open as written. Of those,
    // *losses gets the ones that saving would drop: values the block does not take, entries
    // that are no block, wires whose ports are missing. A cancelled open is false too, with
    // nothing made.
    static bool open(const QString &fileName, const FBlockFactory &factory,
                     QList<CBlockItem *> *items, QVector<CWire> *wires, QStringList *problems,
                     QStringList *losses, QString *error, const FProgress &progress = FProgress());

private:
    static bool readDocument(const QString &fileName, QJsonObject *document, QString *error);
    static bool parseDocument(const QByteArray &bytes, const QString &shownName,
                              QJsonObject *document, QString *error);
    // False when progress cancels; the items made so far are gone then.
    static bool createItems(const QJsonObject &document, const FBlockFactory &factory,
                            QList<CBlockItem *> *items, QVector<CWire> *wires,
                            QStringList *problems, QStringList *losses, const FProgress &progress);
    static CBlockItem *createItem(const QJsonValue &entry, const QString &origin,
                                  const FBlockFactory &factory, QStringList *problems,
                                  QStringList *losses);
    static QStringList applyProperties(CBlock *block, const QJsonObject &object,
                                       const QString &origin);
};

#endif // CDIAGRAMFILE_H
