/*
 * Turns a diagram into JSON text and back, for files and for copied blocks. Writing builds a
 * record for each block, merges in the keys the editor does not use and, for a save, parses the
 * text again before the disk is touched. Reading parses the text and checks its outer shape,
 * refuses repeated keys, makes each block with its values and then reads the wires against those
 * blocks. Problems are gathered while the work goes on; a refusal or a cancelled progress ends it
 * with empty contents.
 */
#include "cdiagramfile.h"

#include "cblockstate.h"
#include "cdiagram.h"
#include "cdocumentfile.h"
#include "cerrorwords.h"
#include "cplaceholderblock.h"
#include "cportnames.h"
#include "crawjsonreader.h"
#include "csavetarget.h"
#include "cwirerecords.h"

#include <cblock.h>
#include <cedit.h>
#include <cinputfile.h>
#include <cplugincatalog.h>
#include <cpropertypanelmodel.h>
#include <cpropertywriter.h>

#include <QtCore/QDir>
#include <QtCore/QMetaProperty>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>

namespace {

const int formatVersion = 1;
const CRawJsonReader::SLimits readLimits{CDiagramFile::maxDepth, CDiagramFile::maxValues,
                                         CDiagramFile::maxStringBytes};

QString formatName()
{
    return QStringLiteral("fbd-diagram");
}

QString itemIndexesKey()
{
    return QStringLiteral("itemIndexes");
}

const QStringList &documentKeys()
{
    // The keys that toJson() writes itself. An open keeps the others for the next save, so a key
    // added to the one place has to be added to the other.
    static const QStringList keys{QStringLiteral("format"), QStringLiteral("version"),
                                  QStringLiteral("blocks"), QStringLiteral("wires")};
    return keys;
}

const QStringList &blockKeys()
{
    // The same agreement for one block: blockObject() writes these, and keepBlockRecord() keeps
    // what is not among them.
    static const QStringList keys{QStringLiteral("type"), QStringLiteral("x"), QStringLiteral("y"),
                                  QStringLiteral("properties"), itemIndexesKey()};
    return keys;
}

// The encoding of a text that is no UTF-8 JSON, told by its byte order mark or else by where
// the NULs fall in its first four bytes, as a JSON text starts with two ASCII characters:
// '0' a NUL, 'x' any other byte, '?' either. Null for UTF-8 without a mark.
const char *findOtherEncoding(const QByteArray &bytes)
{
    // The lengths are given because two of the marks contain NUL bytes. The order matters: the
    // UTF-32 little-endian mark begins with the UTF-16 one, and would be reported as that if the
    // shorter were tried first.
    static const struct
    {
        const char *start;
        int length;
        const char *name;
    } marks[] = {{"\x00\x00\xfe\xff", 4, QT_TRANSLATE_NOOP("CDiagramFile", "UTF-32（大端）")},
                 {"\xff\xfe\x00\x00", 4, QT_TRANSLATE_NOOP("CDiagramFile", "UTF-32（小端）")},
                 {"\xfe\xff", 2, QT_TRANSLATE_NOOP("CDiagramFile", "UTF-16（大端）")},
                 {"\xff\xfe", 2, QT_TRANSLATE_NOOP("CDiagramFile", "UTF-16（小端）")},
                 {"\xef\xbb\xbf", 3,
                  QT_TRANSLATE_NOOP("CDiagramFile", "带字节顺序标记的 UTF-8")}};
    static const struct
    {
        const char *nuls;
        const char *name;
    } patterns[] = {{"000x", marks[0].name}, {"x000", marks[1].name},
                    {"0x??", marks[2].name}, {"x0??", marks[3].name}};
    for (const auto &mark : marks) {
        if (bytes.startsWith(QByteArray::fromRawData(mark.start, mark.length)))
            return mark.name;
    }
    for (const auto &pattern : patterns) {
        // A text of fewer than four bytes fits no pattern and is left to the JSON reader to judge.
        bool matches = bytes.size() >= 4;
        for (int i = 0; matches && i < 4; ++i)
            matches = pattern.nuls[i] == '?' || (pattern.nuls[i] == '0') == (bytes.at(i) == '\0');
        if (matches)
            return pattern.name;
    }
    return nullptr;
}

// The text the property panel would have written for a value, numbers as the file wrote
// them; false for a list, an object or null.
bool valueText(const CRawJson &value, QString *text)
{
    switch (value.getKind()) {
    case CRawJson::KindString:
        *text = value.toString();
        return true;
    case CRawJson::KindNumber:
    case CRawJson::KindBool:
        *text = QString::fromUtf8(value.getText());
        return true;
    default:
        return false;
    }
}

// The copy of text that the blocks opened so far already hold, if any: a diagram repeats a few
// choices' items in every block, and each block then keeps a share of one string.
QString shareText(QSet<QString> *texts, const QString &text)
{
    // QSet::insert() leaves an equal element in place and returns an iterator to it, so the string
    // returned shares the data of the first one seen.
    return *texts->insert(text);
}

// False when the record gives no position, or one the canvas cannot place; *outOfRange then
// tells which.
bool readPosition(const CRawJson &record, QPointF *position, bool *outOfRange = nullptr)
{
    double x = 0;
    double y = 0;
    // Returns before either output is touched, so the caller's starting values stand: false for
    // outOfRange and, for a new block, the position 0,0.
    if (!record.getValue(QStringLiteral("x")).toNumber(&x)
        || !record.getValue(QStringLiteral("y")).toNumber(&y))
        return false;
    // The limit itself is still placeable, on either side of zero. An unplaceable position is not
    // clamped: *position stays as it was.
    const bool placeable = qAbs(x) <= CDiagramFile::maxCoordinate
            && qAbs(y) <= CDiagramFile::maxCoordinate;
    if (outOfRange)
        *outOfRange = !placeable;
    if (placeable)
        *position = QPointF(x, y);
    return placeable;
}

QString describeUnplaced(const CRawJson &record, const QString &origin, bool outOfRange)
{
    if (!outOfRange)
        return CDiagramFile::tr("%1：没有位置（或位置不是数），放在左上角").arg(origin);
    // As written, as other values are named; a long number is cut.
    const auto written = [&record](const char *key) {
        return QString::fromUtf8(record.getValue(QLatin1String(key)).getText().left(40));
    };
    return CDiagramFile::tr("%1：位置（%2, %3）超出画布的范围（±%4），放在左上角")
            .arg(origin, written("x"), written("y"),
                 QString::number(CDiagramFile::maxCoordinate, 'f', 0));
}

// The number each entry of blocks that is an object will go by among the blocks of its type,
// which an open gives from 1 in the file's order; 0 for an entry that is no block.
QVector<int> numberEntries(const CRawJson &blocks)
{
    QVector<int> numbers;
    numbers.reserve(blocks.getSize());
    QHash<QString, int> last;
    for (int i = 0; i < blocks.getSize(); ++i) {
        const CRawJson entry = blocks.at(i);
        const QString type = entry.getValue(QStringLiteral("type")).toString();
        // The count goes up only for an object. Entries of the types A, B, then a null, then A
        // again get the numbers 1, 1, 0, 2.
        numbers.append(entry.getKind() == CRawJson::KindObject ? ++last[type] : 0);
    }
    return numbers;
}

CRawJson positionObject(const QPointF &position)
{
    CRawJson object = CRawJson::makeObject();
    object.addMember(QStringLiteral("x"), CRawJson::fromNumber(position.x()));
    object.addMember(QStringLiteral("y"), CRawJson::fromNumber(position.y()));
    return object;
}

CRawJson placeholderObject(const CRawJson &record, const QPointF &position)
{
    // Kept exactly as read unless the block was moved; one without a position stood at 0,0.
    QPointF read;
    // A position out of range counts as unreadable too. Such a block was put at 0,0, and while it
    // stays there its record, with the coordinates the file gave, is written back unchanged.
    const bool readable = readPosition(record, &read);
    return (readable ? read == position : position.isNull())
            ? record
            : record.merge(positionObject(position));
}

// The keys of record that the editor does not use come first, as the file had them.
CRawJson blockObject(CBlock *block, const QPointF &position, const CRawJson &record)
{
    // A placeholder carries its whole entry itself, so record is not used for it, and its
    // properties are not asked for, as they would not be those of the real block.
    if (const auto *placeholder = qobject_cast<const CPlaceholderBlock *>(block))
        return placeholderObject(placeholder->getRecord(), position);
    const QVector<CPanelProperty> values
            = CPropertyPanelModel(block).getProperties(CPropertyPanelModel::WithoutShowNames);
    CRawJson properties = CRawJson::makeObject();
    properties.reserve(values.size());
    CRawJson itemIndexes = CRawJson::makeObject();
    for (const CPanelProperty &property : values) {
        properties.addMember(property.getName(), CRawJson::fromVariant(property.getValue()));
        // The place of the current value among the offered items: with the items A, B, C and the
        // value B it is 1. A choice whose value is not offered gives -1 and gets no index, only
        // its text.
        const int index = property.getItems().indexOf(property.getValue().toString());
        if (property.getEditType() == ValueEditChoice && index >= 0)
            itemIndexes.addMember(property.getName(), CRawJson::fromInteger(index));
    }
    CRawJson object = CRawJson::makeObject();
    object.addMember(QStringLiteral("type"), CRawJson::fromString(block->getBlockType()));
    object.addMember(QStringLiteral("x"), CRawJson::fromNumber(position.x()));
    object.addMember(QStringLiteral("y"), CRawJson::fromNumber(position.y()));
    object.addMember(QStringLiteral("properties"), properties);
    // Beside the texts, so that a file opens in any language and older readers skip it.
    if (itemIndexes.getSize() > 0)
        object.addMember(itemIndexesKey(), itemIndexes);
    // record may hold "properties" and "itemIndexes" objects of its own, with the names
    // keepBlockRecord() found were never given to the block, beside the ones built here.
    return record.merge(object);
}

} // namespace

CDiagram::FBlockFactory CDiagramFile::getFactory(const CPluginCatalog &catalog)
{
    // The catalog is captured by reference, so it must outlive the factory and every copy of it,
    // including the one a diagram keeps.
    return [&catalog](const QString &blockType, QString *error) -> CBlock * {
        if (CBlockPlugin *plugin = catalog.findPlugin(blockType)) {
            CHostReason refusal;
            // The caller owns the block. *error is written only when the result is null, either
            // for a plug-in that refused or for a type without one.
            CBlock *block = plugin->createBlock(&refusal);
            if (!block)
                *error = CErrorWords::describe(refusal);
            return block;
        }
        *error = tr("没有插件提供功能块类型“%1”").arg(CPortNames::getShownType(blockType));
        return nullptr;
    };
}

QString CDiagramFile::getMimeType()
{
    return QStringLiteral("application/x-fbd-diagram");
}

QByteArray CDiagramFile::toJson(const CDiagram &diagram, const QVector<int> &ids,
                                const QVector<CWire> &wires, const SRecord &record)
{
    CRawJson blocks = CRawJson::makeArray();
    blocks.reserve(ids.size());
    // Each id must name a block of the diagram, placed or not, as its block is used directly. The
    // order of ids is the order in the text, and the wires are written with the same list so that
    // both agree.
    for (int id : ids) {
        blocks.append(
                blockObject(diagram.getBlock(id), diagram.getPosition(id), diagram.getRecord(id)));
    }
    CRawJson document = CRawJson::makeObject();
    document.addMember(QStringLiteral("format"), CRawJson::fromString(formatName()));
    document.addMember(QStringLiteral("version"), CRawJson::fromInteger(formatVersion));
    document.addMember(QStringLiteral("blocks"), blocks);
    document.addMember(QStringLiteral("wires"), CWireRecords::write(wires, ids));
    return record.others.merge(document).write() + '\n';
}

CDiagram::SContents CDiagramFile::fromJson(const QByteArray &bytes,
                                           const CDiagram::FBlockFactory &factory,
                                           QStringList *problems)
{
    CRawJson document;
    QString error;
    QStringList losses;
    CDiagram::SContents contents;
    const QString shownName = tr("复制的功能块");
    // Stands where a file name would in the messages. Copied blocks pass the same limits and
    // checks as a file; the numbers are left empty, so each block is described with number 0, and
    // the losses are not passed on, only the problems.
    if (!parseDocument(bytes, shownName, &document, &error)
        || !checkDocument(document, shownName, &error))
        problems->append(error);
    else if (!createContents(document, factory, QVector<int>(), &contents, problems, &losses,
                             FProgress(), &error))
        problems->append(tr("%1：%2").arg(shownName, error));
    return contents;
}

bool CDiagramFile::save(const QString &fileName, const CDocumentFile &document, QString *error,
                        EChanged changed, CFileStamp *written)
{
    QString target;
    QString reason;
    if (!CSaveTarget::resolve(fileName, &target, &reason)) {
        *error = tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(fileName), reason);
        return false;
    }
    // Done on the resolved target and before the text is even built, so a refusal leaves the file
    // on disk as the other program wrote it.
    if (changed == RefuseChanged)
        reason = checkUnchanged(target, document);
    if (!reason.isEmpty()) {
        *error = tr("未保存 %1：%2").arg(QDir::toNativeSeparators(fileName), reason);
        return false;
    }
    QSaveFile file(target);
    return save(&file, document, error, written);
}

QString CDiagramFile::checkUnchanged(const QString &fileName, const CDocumentFile &document)
{
    // The canonical path is empty when the document has no file or its file is gone, and then
    // there is nothing to protect. A save to another file passes as well. What is refused is a
    // write onto the document's own file, links resolved, when its stamp no longer matches what is
    // on disk.
    const QString own = QFileInfo(document.getFileName()).canonicalFilePath();
    if (own.isEmpty() || QFileInfo(fileName).canonicalFilePath() != own
        || document.getStamp().matches(own, maxFileSize))
        return QString();
    return tr("其他程序在本图打开或上次保存之后改动了 %1")
            .arg(QDir::toNativeSeparators(document.getFileName()));
}

bool CDiagramFile::save(QSaveFile *file, const CDocumentFile &document, QString *error,
                        CFileStamp *stamp)
{
    const CDiagram &diagram = *document.getDiagram();
    const QByteArray bytes
            = toJson(diagram, diagram.getBlockIds(), diagram.getWires(), document.getRecord());
    // Read back as an open would read it, down to the entries that are counted; what they
    // hold is checked but not kept.
    const int countedDepth = 2;
    CRawJson written;
    const QString shownName = tr("要保存的图");
    // This comes before writeFile() opens anything, so a diagram that has outgrown a limit costs
    // the user the save but not the file that is already there.
    if (!parseDocument(bytes, shownName, &written, error, countedDepth)
        || !checkDocument(written, shownName, error)) {
        *error = tr("未保存 %1，编辑器将无法再打开它：%2")
                         .arg(QDir::toNativeSeparators(file->fileName()), *error);
        return false;
    }
    CInputFile::SStatus status;
    if (!writeFile(file, bytes, &status, error))
        return false;
    // Set only after the write succeeded, from the bytes written, so that the next
    // checkUnchanged() compares with this save.
    if (stamp)
        *stamp = CFileStamp(status, bytes);
    return true;
}

bool CDiagramFile::writeFile(QSaveFile *file, const QByteArray &bytes,
                             CInputFile::SStatus *status, QString *error)
{
    // A full disk shows as a short write or only in the flush; commit() alone can miss both.
    // The written file's status is taken before the rename, which keeps it, so that no change
    // made after the rename can pass for this save.
    const bool opened = file->open(QIODevice::WriteOnly);
    QString modeReason;
    // Applied to the open temporary file before its first byte is written. On failure the write is
    // cancelled and the target keeps its old contents.
    if (opened && !CSaveTarget::keepOwnerAndMode(file->fileName(), file->handle(), &modeReason)) {
        file->cancelWriting();
        *error = tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(file->fileName()), modeReason);
        return false;
    }
    if (opened && file->write(bytes) == bytes.size() && file->flush()
        && file->error() == QFileDevice::NoError) {
        *status = CInputFile::getStatus(file->handle());
        if (file->commit()) {
            // A negative size means that the open handle gave no usable status; it is then read by
            // name, which is possible only after the rename has put the file there.
            if (status->size < 0)
                *status = CInputFile::getStatus(file->fileName());
            return true;
        }
    }
    // Read before cancelWriting(), which puts its own error on the file and would hide the cause.
    const QString systemReason = CErrorWords::describeFileError(*file);
    // The free space is measured once the new file is gone: QSaveFile removes it only when a
    // cancelled file is committed, and until then it holds what it took of the device.
    file->cancelWriting();
    // commit() closes the file even when it fails. The file is still open here only when the
    // failure came before that, and this commit, being cancelled, just removes the temporary file.
    if (file->isOpen())
        file->commit();
    *error = tr("无法写入 %1：%2")
                     .arg(QDir::toNativeSeparators(file->fileName()),
                          describeWriteFailure(file->fileName(), opened, bytes.size(),
                                               systemReason));
    return false;
}

QString CDiagramFile::describeWriteFailure(const QString &fileName, bool opened, qint64 needed,
                                           const QString &systemReason)
{
    const QFileInfo folder(QFileInfo(fileName).absolutePath());
    // Negative when the device cannot be measured, for example because the folder does not exist;
    // the space is then not given as the reason.
    const qint64 available = QStorageInfo(folder.filePath()).bytesAvailable();
    QString reason;
    // The most specific cause wins. A missing folder comes first, and a read-only one counts only
    // if the file did not open. Space counts only if it did: 5000 bytes needed with 1200 left is
    // named as a full device. Anything else gets the system's words.
    if (!folder.isDir())
        reason = tr("文件夹 %1 不存在").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (!opened && !folder.isWritable())
        reason = tr("文件夹 %1 是只读的").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (opened && available >= 0 && available < needed)
        reason = tr("设备上没有足够的空间（需要 %1 字节，剩余 %2 字节）")
                         .arg(QString::number(needed), QString::number(available));
    else
        reason = systemReason;
    return reason;
}

bool CDiagramFile::open(const QString &fileName, const CDiagram::FBlockFactory &factory,
                        SRead *read, QStringList *problems, QStringList *losses, QString *error,
                        const FProgress &progress)
{
    CRawJson document;
    if (!readDocument(fileName, &document, &read->stamp, error))
        return false;
    QString refusal;
    // Worked out before any block is made, so that a message about the first block already uses
    // the number the block will have in the diagram.
    const QVector<int> numbers = numberEntries(document.getValue(QStringLiteral("blocks")));
    // createContents() fails without a refusal only when the progress callback returned false,
    // which is how a cancelled open is told from a refused one.
    if (!createContents(document, factory, numbers, &read->diagram, problems, losses, progress,
                        &refusal)) {
        *error = refusal.isEmpty()
                ? tr("已取消打开 %1").arg(QDir::toNativeSeparators(fileName))
                : tr("无法打开 %1：%2").arg(QDir::toNativeSeparators(fileName), refusal);
        return false;
    }
    read->record.others = document.keepOthers(documentKeys());
    const CRawJson blocks = document.getValue(QStringLiteral("blocks"));
    // The kinds of all entries are kept, those that made no block too, so that a place in the
    // file's list can still be matched to a block after the open; CBlockIndex counts by them.
    for (int i = 0; i < blocks.getSize(); ++i)
        read->record.entryKinds.append(blocks.at(i).getKind());
    return true;
}

bool CDiagramFile::createContents(const CRawJson &document, const CDiagram::FBlockFactory &factory,
                                  const QVector<int> &numbers, CDiagram::SContents *contents,
                                  QStringList *problems, QStringList *losses,
                                  const FProgress &progress, QString *refusal)
{
    const CRawJson blocks = document.getValue(QStringLiteral("blocks"));
    const CRawJson wires = document.getValue(QStringLiteral("wires"));
    // Checked before the first block is made. The names inside each block's entry are checked in
    // createBlock(), once the block can be named in the message.
    if (!checkNames(document, tr("顶层对象"), refusal) || !checkWireNames(wires, refusal))
        return false;
    // Blocks and wires share one scale: with 3 blocks and 5 wires the blocks report 0 to 2 of 8
    // and the wires go on from 3.
    const int total = blocks.getSize() + wires.getSize();
    QSet<QString> texts;
    QStringList names;
    for (int i = 0; i < blocks.getSize(); ++i) {
        // Gives the name used in messages. Without a block the entry is named by its place, from
        // 1; with one, by its title and number, where value() yields 0 if no numbers were given.
        const auto name = [&numbers, i](CBlock *block) {
            return block
                    ? CPortNames::describeBlock(CDiagram::getBlockTitle(block), numbers.value(i))
                    : tr("\"blocks\" 列表的第 %1 项").arg(i + 1);
        };
        QPointF position;
        CRawJson record;
        std::unique_ptr<CBlock> block;
        // The progress is asked first, so a cancel leaves *refusal untouched and therefore empty.
        // Either way out discards the blocks made so far along with the contents.
        if ((progress && !progress(i, total))
            || !createBlock(blocks.at(i), name, factory, &texts, &block, &position, &record,
                            problems, losses, refusal)) {
            *contents = CDiagram::SContents();
            return false;
        }
        names.append(block ? name(block.get()) : QString());
        // A null block is stored as well. The lists stay parallel to the file's entries, and the
        // wires, which name blocks by place, still point at the right ones.
        contents->blocks.push_back(std::move(block));
        contents->positions.append(position);
        contents->records.append(record);
    }
    QStringList dropped;
    const auto wireProgress = [&](int done) {
        return !progress || progress(blocks.getSize() + done, total);
    };
    // Wires come last because their ports are looked up on the finished blocks, whose values may
    // decide which ports they have.
    if (!CWireRecords::read(wires, contents->blocks, names, &contents->wires, &dropped,
                            wireProgress)) {
        *contents = CDiagram::SContents();
        return false;
    }
    // A dropped wire is a problem to show and also a loss, since the next save would write the
    // diagram without it.
    problems->append(dropped);
    losses->append(dropped);
    return true;
}

bool CDiagramFile::readDocument(const QString &fileName, CRawJson *document, CFileStamp *stamp,
                                QString *error)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    CHostReason reason;
    CInputFile::SStatus status;
    if (!CInputFile::read(fileName, &bytes, &reason, maxFileSize, &status)) {
        *error = tr("无法读取 %1：%2").arg(shownName, CErrorWords::describe(reason));
        return false;
    }
    *stamp = CFileStamp(status, bytes);
    // The stamp is set by now even if the text turns out to be unreadable; callers go by the
    // result.
    return parseDocument(bytes, shownName, document, error)
            && checkDocument(*document, shownName, error);
}

bool CDiagramFile::parseDocument(const QByteArray &bytes, const QString &shownName,
                                 CRawJson *document, QString *error, int keptDepth)
{
    // readDocument() gives the same limit to its read. Here it also holds for copied text and for
    // text about to be saved, which come from memory.
    if (bytes.size() > maxFileSize) {
        // In MiB, as the open says it.
        const double mebibyte = 1024 * 1024;
        *error = tr("%1 有 %2 MiB，超过 %3 MiB 的上限")
                         .arg(shownName, QString::number(bytes.size() / mebibyte, 'f', 1),
                              QString::number(maxFileSize / (1024 * 1024)));
        return false;
    }
    // Asked before the JSON reader runs, so that the user is told the encoding and not of a syntax
    // error at the first byte. UTF-8 with a byte order mark is refused as well.
    if (const char *encoding = findOtherEncoding(bytes)) {
        *error = tr("%1 不是 UTF-8 编码的 JSON：它的编码是 %2；编辑器只读 UTF-8 的文件")
                         .arg(shownName, tr(encoding));
        return false;
    }
    CRawJsonReader reader(bytes, readLimits);
    // With a small keptDepth the whole text is still checked, but only the outer levels stay in
    // *document. A save uses 2, which is enough to count the blocks and wires.
    if (!reader.read(document, keptDepth)) {
        const QString text = reader.isLimitHit() ? tr("%1 超出了编辑器的上限：%2（偏移 %3）")
                                                 : tr("%1 不是有效的 JSON：%2（偏移 %3）");
        *error = text.arg(shownName, reader.getError(), QString::number(reader.getErrorOffset()));
        return false;
    }
    // Comes before the version, so that JSON of some other kind is called no diagram rather than a
    // diagram of the wrong version.
    if (document->getValue(QStringLiteral("format")).toString() != formatName()
        || document->getValue(QStringLiteral("blocks")).getKind() != CRawJson::KindArray) {
        *error = tr("%1 不是图：需要 \"format\": \"%2\" 和 \"blocks\" 列表")
                         .arg(shownName, formatName());
        return false;
    }
    const CRawJson version = document->getValue(QStringLiteral("version"));
    // A version that is absent gets its own message, as there is no text to show for it.
    if (!version.isValid()) {
        *error = tr("%1 没有给出图格式版本；本编辑器读取版本 %2")
                         .arg(shownName, QString::number(formatVersion));
        return false;
    }
    // Compared as written: 1.0, 1.00000000000000001 and "1" are no version 1, and are shown
    // as written.
    if (version.getText() != QByteArray::number(formatVersion)) {
        *error = tr("%1 的图格式版本为 %2；本编辑器读取版本 %3")
                         .arg(shownName, QString::fromUtf8(version.getText().left(100)),
                              QString::number(formatVersion));
        return false;
    }
    return true;
}

bool CDiagramFile::checkDocument(const CRawJson &document, const QString &shownName, QString *error)
{
    const int blocks = document.getValue(QStringLiteral("blocks")).getSize();
    const int wires = document.getValue(QStringLiteral("wires")).getSize();
    // Exactly maxBlocks entries are still accepted. All entries of the list count, including those
    // that will not become blocks.
    if (blocks > maxBlocks)
        *error = tr("%1 有 %2 个功能块，超过上限 %3 个")
                         .arg(shownName, QString::number(blocks), QString::number(maxBlocks));
    else if (wires > maxWires)
        *error = tr("%1 有 %2 条连线，超过上限 %3 条")
                         .arg(shownName, QString::number(wires), QString::number(maxWires));
    else
        return true;
    return false;
}

bool CDiagramFile::checkNames(const CRawJson &object, const QString &where, QString *refusal)
{
    int first = 0;
    int second = 0;
    // A value that is no object passes, a missing one too, so callers can hand over whatever they
    // looked up; a wrong kind is dealt with where the value is used.
    if (object.getKind() != CRawJson::KindObject || !object.findRepeatedName(&first, &second))
        return true;
    *refusal = tr("%1 中的键 \"%2\" 出现了两次（偏移 %3 和 %4），图的含义不明确")
                       .arg(where,
                            CPortNames::getShownType(object.getMember(first).name),
                            QString::number(object.getMember(first).key.getOffset()),
                            QString::number(object.getMember(second).key.getOffset()));
    return false;
}

bool CDiagramFile::checkWireNames(const CRawJson &wires, QString *refusal)
{
    for (int i = 0; i < wires.getSize(); ++i) {
        const CRawJson wire = wires.at(i);
        const QString origin = tr("连线 %1").arg(i + 1);
        if (!checkNames(wire, origin, refusal))
            return false;
        // Each end is an object with names of its own. A repeated one would leave open which port
        // is meant, so it refuses the whole diagram and does not merely drop the wire.
        for (const QString &end : {QStringLiteral("from"), QStringLiteral("to")}) {
            if (!checkNames(wire.getValue(end), tr("%1 的 \"%2\"").arg(origin, end), refusal))
                return false;
        }
    }
    return true;
}

bool CDiagramFile::checkBlockNames(const CRawJson &entry, const QString &origin,
                                   QString *refusal)
{
    // Stops at the first object with a repeated name, and *refusal describes that one alone.
    return checkNames(entry, origin, refusal)
            && checkNames(entry.getValue(QStringLiteral("properties")),
                          tr("%1 的 \"properties\"").arg(origin), refusal)
            && checkNames(entry.getValue(itemIndexesKey()),
                          tr("%1 的 \"%2\"").arg(origin, itemIndexesKey()), refusal);
}

CRawJson CDiagramFile::keepBlockRecord(const CRawJson &entry, const QStringList &heldNames)
{
    const CRawJson properties = entry.getValue(QStringLiteral("properties"));
    CRawJson nested = CRawJson::makeObject();
    // heldNames are the names handed to the block, which blockObject() will write from the block
    // itself. With the properties A and B and only A held, B alone is kept here.
    const CRawJson keptProperties = properties.getKind() == CRawJson::KindObject
            ? properties.keepOthers(heldNames)
            : CRawJson();
    if (keptProperties.isValid())
        nested.addMember(QStringLiteral("properties"), keptProperties);
    const CRawJson indexes = entry.getValue(itemIndexesKey());
    const CRawJson keptIndexes =
            indexes.getKind() == CRawJson::KindObject ? indexes.keepOthers(heldNames) : CRawJson();
    if (keptIndexes.isValid())
        nested.addMember(itemIndexesKey(), keptIndexes);
    return entry.keepOthers(blockKeys(), nested);
}

bool CDiagramFile::createBlock(const CRawJson &entry, const FBlockName &name,
                               const CDiagram::FBlockFactory &factory, QSet<QString> *texts,
                               std::unique_ptr<CBlock> *made, QPointF *position, CRawJson *record,
                               QStringList *problems, QStringList *losses, QString *refusal)
{
    // Still a success: *made stays null, so the entry keeps its place in the lists, and its text
    // is reported as lost.
    if (entry.getKind() != CRawJson::KindObject) {
        const QString loss = tr("%1：已略去，它不是功能块").arg(name(nullptr));
        problems->append(loss);
        losses->append(loss);
        return true;
    }
    const CRawJson type = entry.getValue(QStringLiteral("type"));
    QString error;
    std::unique_ptr<CBlock> block;
    // After this either block is set or error says why not, and that error becomes the
    // placeholder's reason.
    if (type.getKind() == CRawJson::KindString)
        block.reset(factory(type.toString(), &error));
    else
        error = type.isValid() ? tr("其 \"type\" 不是文本") : tr("没有给出 \"type\"");
    // What saving would drop or change.
    QStringList lost;
    QStringList heldNames;
    const bool placeholder = !block;
    if (placeholder)
        block.reset(new CPlaceholderBlock(entry.detachMembers(), error));
    // Only now is there a block in either case, so the messages can use its title.
    const QString origin = name(block.get());
    if (placeholder) {
        // A problem but no loss: the entry is written back as read. Its names are not checked for
        // repeats either, since nothing is looked up in it to set a value.
        problems->append(tr("%1：%2；按读取时的原样保留").arg(origin, error));
    } else if (!checkBlockNames(entry, origin, refusal)) {
        return false;
    } else {
        // The values go in before the block is shown, which then draws the result once.
        lost = applyProperties(block.get(), entry, origin, texts, &heldNames);
    }
    // For a real block an unusable position is a loss, because a save writes 0,0 in its place. For
    // a placeholder it is only a problem.
    bool outOfRange = false;
    // A placeholder that is not moved keeps what it had.
    if (!readPosition(entry, position, &outOfRange))
        (placeholder ? *problems : lost).append(describeUnplaced(entry, origin, outOfRange));
    // A placeholder's *record stays as the caller made it, as the entry is already inside the
    // block.
    if (!placeholder)
        *record = keepBlockRecord(entry, heldNames);
    problems->append(lost);
    losses->append(lost);
    *made = std::move(block);
    return true;
}

QStringList CDiagramFile::applyProperties(CBlock *block, const CRawJson &object,
                                          const QString &origin, QSet<QString> *texts,
                                          QStringList *heldNames)
{
    QStringList problems;
    const CRawJson properties = object.getValue(QStringLiteral("properties"));
    if (properties.getKind() != CRawJson::KindObject && properties.isValid())
        problems.append(tr("%1：其 \"properties\" 不是对象").arg(origin));
    const CRawJson indexes = object.getValue(itemIndexesKey());
    CBlockState state;
    // The kind is tested here because a list has a size too, but no members to get.
    for (int i = 0; i < properties.getSize() && properties.getKind() == CRawJson::KindObject; ++i) {
        const CRawJson::SMember &member = properties.getMember(i);
        QString text;
        QVariant value;
        // A property's name is UTF-8 to Qt: a name that is not valid Unicode (a surrogate
        // without its pair) would become another one, so it is kept as read instead.
        const QByteArray utf8 = member.name.toUtf8();
        if (QString::fromUtf8(utf8.constData(), utf8.size()) != member.name)
            continue;
        // Held from here on, even if the value is refused below. The record then does not keep it,
        // and the message goes to the losses as something a save would drop. A name skipped above
        // is not held and so survives in the record.
        heldNames->append(member.name);
        if (!valueText(member.value, &text)) {
            problems.append(tr("%1：%2 不是单个值").arg(origin, member.name));
            continue;
        }
        // The value takes the form of an edit by text, and the block decides the type it is
        // converted to. The text is shared first, so equal texts in many blocks use one string.
        const CEdit edit(member.name, shareText(texts, text), QString());
        CHostReason error;
        if (!edit.convert(block, &value, &error)) {
            problems.append(
                    tr("%1：不能写入功能块（%2）").arg(origin, CErrorWords::describe(error)));
            continue;
        }
        state.addValue(member.name, value);
        // The index written beside a choice's text goes along with it, since the text alone may be
        // in another language than the items the block now offers.
        state.setItemIndex(member.name, indexes.getValue(member.name).toIndex());
    }
    QStringList missing;
    // All values are applied together after the loop, not one by one as they are read. The names
    // that come back in missing are not refused yet; the next step decides about them.
    for (const CBlockState::SRefusal &refusal : state.apply(block, &missing)) {
        problems.append(tr("%1：%2=%3：%4")
                                .arg(origin, refusal.name, refusal.value.toString(),
                                     refusal.reason));
    }
    problems.append(keepDynamicProperties(block, state, missing, origin));
    // Has to be last, as it looks at the values the block ended up with.
    problems.append(checkChoices(block, properties, origin));
    return problems;
}

QStringList CDiagramFile::keepDynamicProperties(CBlock *block, const CBlockState &state,
                                                const QStringList &names, const QString &origin)
{
    QStringList problems;
    // Goes through the values, not the names, because the value is needed for the write and for
    // the message.
    for (const CBlockState::SValue &value : state.getValues()) {
        if (!names.contains(value.name))
            continue;
        QString refusal;
        // Names with "_" are the block's hints, and a declared property the panel left out
        // is not the user's to set.
        if (value.name.startsWith(QLatin1Char('_'))
            || block->metaObject()->indexOfProperty(value.name.toUtf8().constData()) >= 0)
            problems.append(tr("%1：%2：功能块没有此属性").arg(origin, value.name));
        else if (!CPropertyWriter::write(block, value.name, value.value, &refusal))
            problems.append(
                    tr("%1：%2=%3：%4").arg(origin, value.name, value.value.toString(), refusal));
    }
    return problems;
}

QStringList CDiagramFile::checkChoices(CBlock *block, const CRawJson &values, const QString &origin)
{
    QStringList problems;
    // Only choices the file gave a value for are reported, so a block whose own default is not
    // among its items is not blamed on the file. The value shown is the one the block holds now,
    // which may differ from the file's text.
    for (const QString &name : CPropertyPanelModel(block).getUnofferedChoices()) {
        if (values.getValue(name).isValid())
            problems.append(tr("%1：%2 的值“%3”不在功能块提供的选项中")
                                    .arg(origin, name,
                                         block->property(name.toUtf8().constData()).toString()));
    }
    return problems;
}
