/*
 * Rebuilds a flat two-column list from the problems model each time the model reports a change,
 * and turns the activation of a row into a request for its block.
 */
#include "cproblemspanel.h"

#include "cdiagramproblems.h"

#include <QtWidgets/QHeaderView>

CProblemsPanel::CProblemsPanel(CDiagramProblems *problems, QWidget *parent)
    : QTreeWidget(parent)
    , m_problems(problems)
{
    setObjectName(QStringLiteral("problems"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setHeaderLabels({tr("功能块"), tr("问题")});
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(problems, &CDiagramProblems::signalChanged, this, &CProblemsPanel::showRows);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const int id = item->data(0, Qt::UserRole).toInt();
        // Rows for problems of the file carry -1 and have no block to ask for.
        if (id >= 0)
            emit signalBlockActivated(id);
    });
    // The signal tells only of later changes, so what the model already holds is shown here.
    showRows();
}

void CProblemsPanel::showRows()
{
    clear();
    QList<QTreeWidgetItem *> items;
    for (const CDiagramProblems::SRow &row : m_problems->getRows()) {
        auto *item = new QTreeWidgetItem({row.subject, row.message});
        item->setData(0, Qt::UserRole, row.id);
        item->setToolTip(1, row.message);
        items.append(item);
    }
    addTopLevelItems(items);
}
