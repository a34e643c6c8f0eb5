/*
 * Lays out one plug-in's check report in the constructor: the verdict, the table of rules, the
 * failing edits if there are any, and a close button. Only the first entry of "plugins" is read.
 * Qt's JSON calls give empty values for missing keys, so an incomplete report shows blanks instead
 * of stopping the dialog. Report strings pass through CTerminalText::escape() before they are
 * shown.
 */
#include "ccheckresultdialog.h"

#include <cterminaltext.h>

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const QSize dialogSize(720, 480);

// A missing key, or a value that is no string, gives an empty text.
QString text(const QJsonObject &object, const char *key)
{
    return CTerminalText::escape(object.value(QLatin1String(key)).toString());
}

// The tree is created without a parent; the dialog's layout gives it one when it is added.
QTreeWidget *createRules(const QJsonArray &rules)
{
    auto *tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("checkRules"));
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels({CCheckResultDialog::tr("规则"), CCheckResultDialog::tr("结果"),
                           CCheckResultDialog::tr("说明")});
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const QJsonValue &value : rules) {
        const QJsonObject rule = value.toObject();
        auto *item = new QTreeWidgetItem(
                {text(rule, "rule"), text(rule, "status"), text(rule, "detail")});
        // The detail may be wider than its column, so the tool tip repeats it in full.
        item->setToolTip(2, item->text(2));
        // A value of the report's format, not a sentence.
        if (rule.value(QLatin1String("status")).toString() == QLatin1String("failed")) {
            for (int column = 0; column < 3; ++column)
                item->setForeground(column, Qt::red);
        }
        tree->addTopLevelItem(item);
    }
    return tree;
}

} // namespace

CCheckResultDialog::CCheckResultDialog(const QJsonObject &report, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("checkResult"));
    setWindowTitle(tr("插件检查"));
    // at(0) of an empty array is an undefined value and becomes an empty object: the dialog then
    // says "not passed", with no file name and no rules.
    const QJsonObject plugin = report.value(QLatin1String("plugins")).toArray().at(0).toObject();
    const bool passed = plugin.value(QLatin1String("passed")).toBool();
    auto *verdict = new QLabel(
            (passed ? tr("%1：通过所有规则") : tr("%1：未通过"))
                    .arg(QDir::toNativeSeparators(text(plugin, "file"))));
    verdict->setObjectName(QStringLiteral("checkVerdict"));
    verdict->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(verdict);
    layout->addWidget(createRules(plugin.value(QLatin1String("rules")).toArray()));
    QStringList sequence;
    for (const QJsonValue &edit : plugin.value(QLatin1String("monkeySequence")).toArray())
        sequence.append(CTerminalText::escape(edit.toString()));
    // The label exists only when the report lists edits, so a plug-in without them shows no empty
    // line.
    if (!sequence.isEmpty()) {
        auto *edits = new QLabel(tr("使检查失败的最短编辑序列：%1").arg(sequence.join(QLatin1Char(' '))));
        edits->setObjectName(QStringLiteral("checkEdits"));
        edits->setWordWrap(true);
        // Lets the user copy the sequence.
        edits->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(edits);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
    // The Close button has the reject role, so the box emits rejected() for it and never
    // accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(dialogSize);
}
