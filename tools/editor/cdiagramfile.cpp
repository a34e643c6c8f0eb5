/*
 * Turns diagrams into JSON and back, for files and for diagrams held in memory. Writing collects
 * one record per block in toJson() and sends the bytes through a QSaveFile. Reading checks the
 * document in parseDocument(), then createContents() makes the blocks through a factory, fills in
 * their values and reads the wires last, because their ends name blocks by place. A fault in the
 * document as a whole ends the read; a fault in one entry becomes a line of text and the rest
 * carries on.
 */
#include "cdiagramfile.h"

#include "cblockstate.h"
#include "cdiagram.h"
#include "cplaceholderblock.h"
#include "cwirerecords.h"

#include <cblock.h>
#include <cedit.h>
#include <cinputfile.h>
#include <cplugincatalog.h>
#include <cpropertypanelmodel.h>

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Compared for equality when read, so raising it makes parseDocument() turn away every file
// written with the earlier number.
const int formatVersion = 1;

QString formatName()
{
    return QStringLiteral("fbd-diagram");
}

QString itemIndexesKey()
{
    return QStringLiteral("itemIndexes");
}

// The text the property panel would have written for a value; false for a list or object.
bool valueText(const QJsonValue &value, QString *text)
{
    switch (value.type()) {
    case QJsonValue::String:
        *text = value.toString();
        return true;
    case QJsonValue::Double:
        // The shortest text that reads back as the same number: 2.7, not 2.7000000000000002.
        *text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    case QJsonValue::Bool:
        *text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    // Null lands here too and is reported by applyProperties() like a list or an object.
    default:
        return false;
    }
}

// A position among a choice's items, or -1 for anything else.
int itemIndex(const QJsonValue &value)
{
    // A missing value or a text takes the default -1 and fails the first test. The upper bound is
    // tested before the cast, because converting a double that does not fit an int is undefined. 2
    // gives 2; 2.5 and -3 give -1.
    const double number = value.toDouble(-1);
    return number >= 0 && number <= std::numeric_limits<int>::max() && std::floor(number) == number
            ? int(number)
            : -1;
}

QJsonObject positionedRecord(QJsonObject record, const QPointF &position)
{
    // Kept exactly as read unless the block was moved.
    const QJsonValue x = record.value(QLatin1String("x"));
    const QJsonValue y = record.value(QLatin1String("y"));
    // A record without two numeric coordinates gets them here, so after a save it no longer counts
    // as lacking a position. The record is a copy; the placeholder's own stays as it was.
    if (!x.isDouble() || !y.isDouble() || QPointF(x.toDouble(), y.toDouble()) != position) {
        record.insert(QStringLiteral("x"), position.x());
        record.insert(QStringLiteral("y"), position.y());
    }
    return record;
}

QJsonObject blockObject(CBlock *block, const QPointF &position)
{
    // Asked first, because a placeholder stands for a type that could not be made: its record goes
    // out whole, with the type, values and unknown keys it was read with.
    if (const auto *placeholder = qobject_cast<const CPlaceholderBlock *>(block))
        return positionedRecord(placeholder->getRecord(), position);
    QJsonObject properties;
    QJsonObject itemIndexes;
    for (const CPanelProperty &property : CPropertyPanelModel(block).getProperties()) {
        properties.insert(property.getName(), QJsonValue::fromVariant(property.getValue()));
        // With the items "Low" and "High" and the value "High" this is 1. A value whose text is
        // not among the items gives -1 and gets no index; its text alone is saved.
        const int index = property.getItems().indexOf(property.getValue().toString());
        if (property.getEditType() == ValueEditChoice && index >= 0)
            itemIndexes.insert(property.getName(), index);
    }
    QJsonObject object{{QStringLiteral("type"), block->getBlockType()},
                       {QStringLiteral("x"), position.x()},
                       {QStringLiteral("y"), position.y()},
                       {QStringLiteral("properties"), properties}};
    // Beside the texts, so that a file opens in any language and older readers skip it.
    if (!itemIndexes.isEmpty())
        object.insert(itemIndexesKey(), itemIndexes);
    return object;
}

} // namespace

CDiagramFile::FBlockFactory CDiagramFile::getFactory(const CPluginCatalog &catalog)
{
    // The catalog is captured by reference and has to outlive every copy of the factory.
    return [&catalog](const QString &blockType, QString *error) -> CBlock * {
        for (CBlockPlugin *plugin : catalog.getPlugins()) {
            CBlock *root = plugin->getRoot();
            // The first plug-in whose root has this type decides. If its createBlock() fails, no
            // later one is tried and its error is the one reported.
            if (root && root->getBlockType() == blockType)
                return plugin->createBlock(error);
        }
        *error = tr("没有插件提供功能块类型“%1”").arg(blockType);
        return nullptr;
    };
}

bool CDiagramFile::save(const QString &fileName, const CDiagram &diagram, QString *error)
{
    QSaveFile file(fileName);
    return save(&file, diagram, error);
}

QString CDiagramFile::getMimeType()
{
    return QStringLiteral("application/x-fbd-diagram");
}

QByteArray CDiagramFile::toJson(const CDiagram &diagram, const QVector<int> &ids,
                                const QVector<CWire> &wires)
{
    QJsonArray blocks;
    // The order of ids fixes each block's place in the list, and the wires are written against the
    // same ids. With ids 7 and 3, block 7 is at place 0 and block 3 at place 1.
    for (int id : ids)
        blocks.append(blockObject(diagram.getBlock(id), diagram.getPosition(id)));
    const QJsonObject document{{QStringLiteral("format"), formatName()},
                               {QStringLiteral("version"), formatVersion},
                               {QStringLiteral("blocks"), blocks},
                               {QStringLiteral("wires"), CWireRecords::write(wires, ids)}};
    return QJsonDocument(document).toJson();
}

CDiagramFile::SContents CDiagramFile::fromJson(const QByteArray &bytes,
                                               const FBlockFactory &factory, QStringList *problems)
{
    QJsonObject document;
    QString error;
    // Needed only by the callee. Each loss is also a line in *problems, so nothing is hidden from
    // the caller when this list is dropped.
    QStringList losses;
    SContents contents;
    if (!parseDocument(bytes, tr("复制的功能块"), &document, &error))
        problems->append(error);
    else
        createContents(document, factory, &contents, problems, &losses, FProgress());
    return contents;
}

bool CDiagramFile::save(QSaveFile *file, const CDiagram &diagram, QString *error)
{
    // Made in full before the file is opened; its size is also what the write is measured against.
    const QByteArray bytes = toJson(diagram, diagram.getBlockIds(), diagram.getWires());
    // A full disk shows as a short write or only in the flush; commit() alone can miss both.
    qint64 written = -1;
    if (file->open(QIODevice::WriteOnly)) {
        written = file->write(bytes);
        // The order matters: commit() renames the new file over the old one, so it is reached only
        // after the whole length was taken and the flush left no error.
        if (written == bytes.size() && file->flush() && file->error() == QFileDevice::NoError
            && file->commit())
            return true;
    }
    // Read before cancelWriting(), which sets an error of its own. A short write may leave no
    // error set; then the counts are the reason, with -1 shown as 0.
    const QString reason = file->error() != QFileDevice::NoError
            ? file->errorString()
            : tr("%2 字节中只写入了 %1 字节").arg(std::max<qint64>(written, 0)).arg(bytes.size());
    file->cancelWriting();
    *error = tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(file->fileName()), reason);
    return false;
}

bool CDiagramFile::open(const QString &fileName, const FBlockFactory &factory, SContents *contents,
                        QStringList *problems, QStringList *losses, QString *error,
                        const FProgress &progress)
{
    QJsonObject document;
    // Nothing has been made at this point, so *contents is untouched when the file cannot be read
    // or is no diagram.
    if (!readDocument(fileName, &document, error))
        return false;
    if (!createContents(document, factory, contents, problems, losses, progress)) {
        *error = tr("已取消打开 %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

bool CDiagramFile::createContents(const QJsonObject &document, const FBlockFactory &factory,
                                  SContents *contents, QStringList *problems, QStringList *losses,
                                  const FProgress &progress)
{
    const QJsonArray blocks = document.value(QLatin1String("blocks")).toArray();
    const QJsonValue wires = document.value(QLatin1String("wires"));
    // Blocks and wires share one scale: with 3 blocks and 2 wires, progress is told 0, 1 and 2 of
    // 5 before the blocks, and the wires count on from 3. Wires that are no list count as 0.
    const int total = blocks.size() + wires.toArray().size();
    for (int i = 0; i < blocks.size(); ++i) {
        if (progress && !progress(i, total)) {
            // Null entries do no harm here, as deleting null does nothing. Emptying *contents
            // afterwards keeps the caller from finding deleted blocks in it.
            qDeleteAll(contents->blocks);
            *contents = SContents();
            return false;
        }
        const QString origin = tr("功能块 %1").arg(i + 1);
        QPointF position;
        // A null for an entry that is no block is appended as well, and so is its position. Places
        // then stay those of the file: if the second of three entries is bad, a wire naming place
        // 2 still finds the third block.
        contents->blocks.append(
                createBlock(blocks.at(i), origin, factory, &position, problems, losses));
        contents->positions.append(position);
    }
    QStringList dropped;
    const auto wireProgress = [&](int done) {
        return !progress || progress(blocks.size() + done, total);
    };
    // The blocks, nulls included, have to be complete by now, since the ends of the wires are
    // looked up in them by place.
    if (!CWireRecords::read(wires, contents->blocks, &contents->wires, &dropped, wireProgress)) {
        qDeleteAll(contents->blocks);
        *contents = SContents();
        return false;
    }
    problems->append(dropped);
    // A wire that was left out would be missing from the next save, so it counts as a loss besides
    // being a problem.
    losses->append(dropped);
    return true;
}

bool CDiagramFile::readDocument(const QString &fileName, QJsonObject *document, QString *error)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    QString reason;
    // The two failures read differently: here the bytes could not be had, while parseDocument()
    // words its own error about what they say.
    if (!CInputFile::read(fileName, &bytes, &reason)) {
        *error = tr("无法读取 %1：%2").arg(shownName, reason);
        return false;
    }
    return parseDocument(bytes, shownName, document, error);
}

bool CDiagramFile::parseDocument(const QByteArray &bytes, const QString &shownName,
                                 QJsonObject *document, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (json.isNull()) {
        *error = tr("%1 不是有效的 JSON：%2（偏移 %3）")
                         .arg(shownName, parseError.errorString())
                         .arg(parseError.offset);
        return false;
    }
    *document = json.object();
    // A document with a list at its root gives an empty object above and is turned away here, as
    // its format is missing.
    if (document->value(QLatin1String("format")).toString() != formatName()
        || !document->value(QLatin1String("blocks")).isArray()) {
        *error = tr("%1 不是图：需要 \"format\": \"%2\" 和 \"blocks\" 列表")
                         .arg(shownName, formatName());
        return false;
    }
    const QJsonValue version = document->value(QLatin1String("version"));
    // Asked before the comparison, because an undefined value put into the array below would be
    // shown as null.
    if (version.isUndefined()) {
        *error = tr("%1 没有给出图格式版本；本编辑器读取版本 %2").arg(shownName).arg(formatVersion);
        return false;
    }
    // Compared as read: 1.5 and "1" are no version 1, and are shown as written.
    if (version != QJsonValue(formatVersion)) {
        // A QJsonDocument holds only a list or an object, so the value is wrapped in a list and
        // the brackets are cut off again: [1.5] is shown as 1.5, and ["1"] as "1" with its quotes.
        const QByteArray written
                = QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact);
        *error = tr("%1 的图格式版本为 %2；本编辑器读取版本 %3")
                         .arg(shownName, QString::fromUtf8(written.mid(1, written.size() - 2)))
                         .arg(formatVersion);
        return false;
    }
    return true;
}

CBlock *CDiagramFile::createBlock(const QJsonValue &entry, const QString &origin,
                                  const FBlockFactory &factory, QPointF *position,
                                  QStringList *problems, QStringList *losses)
{
    // The only case that returns null; *position then keeps the caller's value.
    if (!entry.isObject()) {
        const QString loss = tr("%1：已略去，它不是功能块").arg(origin);
        problems->append(loss);
        losses->append(loss);
        return nullptr;
    }
    const QJsonObject object = entry.toObject();
    QString error;
    CBlock *block = factory(object.value(QLatin1String("type")).toString(), &error);
    if (!block) {
        // A problem but no loss: the placeholder holds the whole record, and blockObject() writes
        // it back.
        problems->append(tr("%1：%2；按读取时的原样保留").arg(origin, error));
        block = new CPlaceholderBlock(object, error);
    }
    // The values go in before the block is shown, which then draws the result once.
    if (!qobject_cast<CPlaceholderBlock *>(block)) {
        // Skipped for a placeholder, whose values stay in its record.
        const QStringList dropped = applyProperties(block, object, origin);
        problems->append(dropped);
        losses->append(dropped);
    }
    const QJsonValue x = object.value(QLatin1String("x"));
    const QJsonValue y = object.value(QLatin1String("y"));
    // Both coordinates have to be numbers. With only one of them *position is left as the caller
    // set it, which is (0, 0) from createContents().
    if (x.isDouble() && y.isDouble())
        *position = QPointF(x.toDouble(), y.toDouble());
    else
        problems->append(tr("%1：没有位置，放在左上角").arg(origin));
    return block;
}

QStringList CDiagramFile::applyProperties(CBlock *block, const QJsonObject &object,
                                          const QString &origin)
{
    QStringList problems;
    const QJsonValue properties = object.value(QLatin1String("properties"));
    // A block without any "properties" is accepted silently; only a value of the wrong kind is
    // reported.
    if (!properties.isObject() && !properties.isUndefined())
        problems.append(tr("%1：其 \"properties\" 不是对象").arg(origin));
    // Missing in files written without indexes; the object is then empty and every index below
    // comes out as -1.
    const QJsonObject indexes = object.value(itemIndexesKey()).toObject();
    CBlockState state;
    const QJsonObject values = properties.toObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QString text;
        QVariant value;
        QString error;
        // Each value is turned back into text and converted by CEdit, as if it had been typed. One
        // that fails is reported and left out of the state; the others still go in.
        if (!valueText(it.value(), &text)) {
            problems.append(tr("%1：%2 不是单个值").arg(origin, it.key()));
        } else if (!CEdit(it.key(), text, origin).convert(block, &value, &error)) {
            problems.append(error);
        } else {
            state.addValue(it.key(), value);
            // The index travels with the text, as the text of a choice may differ in another
            // language.
            state.setItemIndex(it.key(), itemIndex(indexes.value(it.key())));
        }
    }
    // The values go to the block together, after all of them were converted. CEdit was given
    // origin above; these messages were not, so it is put in front here.
    for (const QString &problem : state.apply(block))
        problems.append(QStringLiteral("%1: %2").arg(origin, problem));
    return problems;
}
