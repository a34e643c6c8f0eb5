/*
 * Lists the declared and then the dynamic properties of one block as rows of a tree. Selection,
 * undo history, block signals and being shown all lead to scheduleRefresh, which queues a single
 * refresh for the event loop's next turn. That refresh looks the block up by m_id, which is -1
 * unless exactly one block is selected, and builds the rows anew.
 */
#include "crawpropertyview.h"

#include "cdiagram.h"

#include <cblock.h>
#include <creporttext.h>
#include <cterminaltext.h>

#include <QtCore/QMetaProperty>
#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QUndoStack>

namespace {

QTreeWidgetItem *createRow(const QString &key, const QString &type, const QVariant &value,
                           const QString &origin)
{
    const QString shown = CTerminalText::escape(
            value.isValid() ? CReportText::describeValue(value) : CRawPropertyView::tr("（无效）"));
    auto *item = new QTreeWidgetItem({CTerminalText::escape(key), type, origin, shown});
    item->setToolTip(3, shown);
    return item;
}

} // namespace

CRawPropertyView::CRawPropertyView(CDiagram *diagram, QWidget *parent)
    : QTreeWidget(parent)
    , m_diagram(diagram)
    , m_id(-1)
    , m_pending(false)
{
    setObjectName(QStringLiteral("rawProperties"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The value last, where a long list of a choice's items has the rest of the width.
    setHeaderLabels({tr("键"), tr("类型"), tr("来源"), tr("值")});
    for (int column = 0; column < 3; ++column)
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // A value edit that the block answers with no notification is seen in the history only.
    connect(diagram->getUndoStack(), &QUndoStack::indexChanged, this,
            &CRawPropertyView::scheduleRefresh);
    connect(diagram, &CDiagram::signalBlockChanged, this, [this](int id) {
        if (id == m_id)
            scheduleRefresh();
    });
    // The id goes with the block, so a refresh already queued no longer asks for the removed one.
    connect(diagram, &CDiagram::signalBlockRemoved, this, [this](int id) {
        if (id == m_id)
            setBlocks({});
    });
}

void CRawPropertyView::setBlocks(const QVector<int> &ids)
{
    m_id = ids.size() == 1 ? ids.first() : -1;
    scheduleRefresh();
}

void CRawPropertyView::showEvent(QShowEvent *event)
{
    QTreeWidget::showEvent(event);
    scheduleRefresh();
}

// The history and the block's change tell of one edit each; the rows are read once for both.
void CRawPropertyView::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the read, so that a change signalled while the rows are built queues
        // another pass instead of being lost.
        m_pending = false;
        refresh();
    });
}

void CRawPropertyView::refresh()
{
    // A hidden view reads nothing and keeps its old rows; showEvent queues the refresh that makes
    // up for it.
    if (!isVisible())
        return;
    clear();
    CBlock *block = m_diagram->getBlock(m_id);
    if (!block)
        return;
    QList<QTreeWidgetItem *> rows;
    const QMetaObject *meta = block->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        rows.append(createRow(QString::fromLatin1(property.name()),
                              QString::fromLatin1(property.typeName()), property.read(block),
                              property.isWritable() ? tr("声明") : tr("声明，只读")));
    }
    // Dynamic properties are absent from the meta-object and are asked of the block itself; their
    // type is that of the value they hold now.
    for (const QByteArray &name : block->dynamicPropertyNames()) {
        const QVariant value = block->property(name.constData());
        rows.append(createRow(QString::fromUtf8(name), QString::fromLatin1(value.typeName()),
                              value, tr("动态")));
    }
    addTopLevelItems(rows);
}
