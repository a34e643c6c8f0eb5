#ifndef CEXPORTDIALOG_H
#define CEXPORTDIALOG_H

#include <QtWidgets/QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QSpinBox;

// What File > Export asks: the file, whose suffix chooses the type, the scale, and whether only
// the selected blocks are shown.
class CExportDialog : public QDialog
{
    Q_OBJECT

public:
    CExportDialog(const QString &fileName, bool hasSelection, QWidget *parent = nullptr);

    QString getFileName() const;
    qreal getScale() const;
    bool isSelectionOnly() const;

private:
    void browse();
    void checkName();

    QLineEdit *m_fileName;
    QSpinBox *m_scale;
    QCheckBox *m_selectionOnly;
    QDialogButtonBox *m_buttons;
};

#endif // CEXPORTDIALOG_H
