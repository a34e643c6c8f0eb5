#ifndef CBLOCKPALETTE_H
#define CBLOCKPALETTE_H

#include <QtWidgets/QListWidget>

class CBlock;

// The block types the editor found, each with its icon and display name. A type is placed by
// dragging it onto the canvas or by activating it (double-click or Enter).
class CBlockPalette : public QListWidget
{
    Q_OBJECT

public:
    explicit CBlockPalette(QWidget *parent = nullptr);

    // Offers the type of block, a plug-in's root block.
    void addBlockType(CBlock *block);
    QString getBlockType(const QListWidgetItem *item) const;
    // Wide enough for every entry, so that a narrow window does not cut names short.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void signalBlockRequested(const QString &blockType);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
};

#endif // CBLOCKPALETTE_H
