/*
 * Collects the export settings and leaves the export itself to the caller, who reads them through
 * the getters. The file name is shown with the platform's separators and handed out with "/".
 * Typing and browsing both change m_fileName, whose textChanged signal runs checkName() to enable
 * or disable the OK button.
 */
#include "cexportdialog.h"

#include "cdiagramexporter.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

const int fileNameWidth = 360;

QString filter()
{
    QStringList patterns;
    for (const QString &suffix : CDiagramExporter::getSuffixes())
        patterns.append(QStringLiteral("*.") + suffix);
    return CExportDialog::tr("图片 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

CExportDialog::CExportDialog(const QString &fileName, bool hasSelection, QWidget *parent)
    : QDialog(parent)
    , m_fileName(new QLineEdit(QDir::toNativeSeparators(fileName)))
    , m_scale(new QSpinBox)
    , m_selectionOnly(new QCheckBox(tr("仅导出选中的功能块(&S)")))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("导出"));
    m_fileName->setObjectName(QStringLiteral("exportFile"));
    m_fileName->setMinimumWidth(fileNameWidth);
    m_fileName->setToolTip(tr("文件类型由后缀决定：%1")
                                   .arg(CDiagramExporter::getSuffixes().join(QStringLiteral(", "))));
    m_scale->setObjectName(QStringLiteral("exportScale"));
    // The scale is held in whole percent, from a tenth of the size to eight times it.
    m_scale->setRange(10, 800);
    m_scale->setSingleStep(25);
    m_scale->setValue(100);
    m_scale->setSuffix(QStringLiteral(" %"));
    m_selectionOnly->setObjectName(QStringLiteral("exportSelection"));
    // Without a selection there is nothing to restrict the export to.
    m_selectionOnly->setEnabled(hasSelection);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("导出"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    auto *browse = new QPushButton(tr("浏览(&B)..."));
    auto *file = new QHBoxLayout;
    file->addWidget(m_fileName);
    file->addWidget(browse);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("文件(&F)："), file);
    layout->addRow(tr("比例(&C)："), m_scale);
    layout->addRow(m_selectionOnly);
    layout->addRow(m_buttons);
    connect(browse, &QPushButton::clicked, this, &CExportDialog::browse);
    connect(m_fileName, &QLineEdit::textChanged, this, &CExportDialog::checkName);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The line edit got its text before textChanged was connected, so the first name has to be
    // checked by hand.
    checkName();
}

// Spaces around the name are dropped, so a stray one after the suffix does not change the type.
// checkName() uses this same form and judges the name the caller will get.
QString CExportDialog::getFileName() const
{
    return QDir::fromNativeSeparators(m_fileName->text().trimmed());
}

// Percent to factor: 250 gives 2.5.
qreal CExportDialog::getScale() const
{
    return m_scale->value() / 100.0;
}

// A disabled box counts as unchecked, whatever its state.
bool CExportDialog::isSelectionOnly() const
{
    return m_selectionOnly->isEnabled() && m_selectionOnly->isChecked();
}

void CExportDialog::browse()
{
    // The dialog would ask about replacing a file, which the window asks itself.
    const QString fileName = QFileDialog::getSaveFileName(this, tr("导出"), getFileName(),
                                                          filter(), nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
    // Cancelling the file dialog returns an empty name, and the one typed before stays. Otherwise
    // setText() has the new name checked.
    if (!fileName.isEmpty())
        m_fileName->setText(QDir::toNativeSeparators(fileName));
}

// Only a name whose suffix names a type this build writes can be exported.
void CExportDialog::checkName()
{
    m_buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(CDiagramExporter::getFormat(getFileName()) != CDiagramExporter::FormatNone);
}
