#include "cblockpalette.h"

#include "cdiagram.h"
#include "cdiagramscene.h"
#include "cportnames.h"

#include <cblock.h>

#include <QtCore/QMimeData>
#include <QtWidgets/QScrollBar>

namespace {

const int blockTypeRole = Qt::UserRole;

} // namespace

CBlockPalette::CBlockPalette(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(DragOnly);
    // A block type is copied onto the canvas; a move would take it out of the palette.
    setDefaultDropAction(Qt::CopyAction);
    setIconSize(QSize(30, 30));
    setSelectionMode(SingleSelection);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit signalBlockRequested(getBlockType(item)); });
}

void CBlockPalette::addBlockType(CBlock *block)
{
    auto *item = new QListWidgetItem(block->getBlockIcon(), CDiagram::getBlockTitle(block), this);
    item->setData(blockTypeRole, block->getBlockType());
    item->setToolTip(CPortNames::getBlockToolTip(block));
}

QString CBlockPalette::getBlockType(const QListWidgetItem *item) const
{
    return item->data(blockTypeRole).toString();
}

QSize CBlockPalette::minimumSizeHint() const
{
    // The vertical scroll bar counts as well: with more entries than rows it takes its width
    // from the entries.
    const int width
            = sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return QSize(width, QListWidget::minimumSizeHint().height());
}

QStringList CBlockPalette::mimeTypes() const
{
    return {CDiagramScene::getBlockTypeMimeType()};
}

QMimeData *CBlockPalette::mimeData(const QList<QListWidgetItem *> items) const
{
    if (items.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(CDiagramScene::getBlockTypeMimeType(), getBlockType(items.first()).toUtf8());
    return data;
}
