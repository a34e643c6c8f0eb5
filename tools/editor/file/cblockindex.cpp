/*
 * Resolves a place in the "blocks" list, given as text, to the placed block made from that entry.
 * Each check relies on the one before: the text is a number, the number lies in the list, the
 * entry is an object, the block exists and it is no placeholder. The first that fails writes the
 * error and the result is null.
 */
#include "cblockindex.h"

#include "cdiagram.h"
#include "cdocumentfile.h"
#include "cplaceholderblock.h"
#include "cportnames.h"

#include <ctextconversion.h>

#include <algorithm>

CBlock *CBlockIndex::find(const QString &text, const CDocumentFile &document, QString *error)
{
    const QVector<CRawJson::EKind> kinds = document.getRecord().entryKinds;
    const CDiagram &diagram = *document.getDiagram();
    QVariant converted;
    const bool number = CTextConversion::convert(text, QMetaType::Int, &converted);
    const int index = converted.toInt();
    if (!number) {
        *error = tr("--block-index %1：不是整数").arg(text);
    } else if (index < 0 || index >= kinds.size()) {
        *error = tr("--block-index %1：图的 \"blocks\" 列表只有 %2 项")
                         .arg(text, QString::number(kinds.size()));
    } else if (kinds.at(index) != CRawJson::KindObject) {
        *error = tr("--block-index %1：\"blocks\" 列表的第 %2 项是%3，不是功能块")
                         .arg(text, QString::number(index + 1), describeKind(kinds.at(index)));
    } else {
        // Every entry that is an object opened as a block, placed in file order.
        const int place
                = int(std::count(kinds.begin(), kinds.begin() + index, CRawJson::KindObject));
        // Entries that are no objects made no block, so the place in the list is turned into a
        // place among the blocks. With the kinds object, null, object, index 2 has one object
        // before it and takes the second id. Too few placed blocks give -1.
        const int id = diagram.getBlockIds().value(place, -1);
        CBlock *block = diagram.getBlock(id);
        *error = block ? checkEditable(text, CPortNames::describeBlock(diagram, id), block)
                       : tr("--block-index %1：没有这个功能块").arg(text);
        return error->isEmpty() ? block : nullptr;
    }
    return nullptr;
}

QString CBlockIndex::describeKind(CRawJson::EKind kind)
{
    // Indexed by the kind itself, so the order here must follow that of EKind.
    static const char *const names[] = {
            QT_TR_NOOP("空"), QT_TR_NOOP("null"), QT_TR_NOOP("真假值"), QT_TR_NOOP("数"),
            QT_TR_NOOP("文本"), QT_TR_NOOP("列表"), QT_TR_NOOP("对象")};
    return tr(names[kind]);
}

QString CBlockIndex::checkEditable(const QString &text, const QString &name, const CBlock *block)
{
    const auto *placeholder = qobject_cast<const CPlaceholderBlock *>(block);
    if (!placeholder)
        return QString();
    const CRawJson type = placeholder->getRecord().getValue(QStringLiteral("type"));
    if (type.getKind() != CRawJson::KindString)
        return tr("--block-index %1：%2 没有以文本给出的类型，没有插件提供它").arg(text, name);
    // A placeholder is named by its type already.
    return tr("--block-index %1：%2 的类型没有插件提供").arg(text, name);
}
