/*
 * Renders the canvas into a picture file. The file name's suffix picks a row of the format table,
 * whose writer opens a painter on its own device and calls back to render the scene into it. While
 * that runs, a guard object hides what does not belong in the picture and clears the selection,
 * then puts both back when it goes. Writers report failure only as false; the export then reads
 * the file's error to tell a failed write from a picture that could not be made.
 */
#include "cdiagramexporter.h"

#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramscene.h"
#include "cerrorwords.h"
#include "cwireitem.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#ifdef FBD_HAVE_SVG
#include <QtSvg/QSvgGenerator>
#endif

#include <functional>

namespace {

// 400 MB of image; a vector format has no such limit.
const qint64 maxPixels = 100000000;

using FPaint = std::function<void(QPainter *, const QRectF &target)>;

bool writePng(QIODevice *device, const QSize &size, const FPaint &paint)
{
    // Widened before multiplying, as 50000 × 50000 would overflow an int. 10000 × 10000 is just
    // allowed.
    if (qint64(size.width()) * size.height() > maxPixels)
        return false;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(&painter, QRectF(QPointF(), size));
    painter.end();
    return image.save(device, "PNG");
}

#ifdef FBD_HAVE_SVG
bool writeSvg(QIODevice *device, const QSize &size, const FPaint &paint)
{
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(QStringLiteral("fbd-editor"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(&painter, QRectF(QPointF(), size));
    return painter.end();
}
#endif

bool writePdf(QIODevice *device, const QSize &size, const FPaint &paint)
{
    QPdfWriter writer(device);
    // One device unit to the point, so that the page is the picture's size.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    writer.setCreator(QStringLiteral("fbd-editor"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paint(&painter, QRectF(QPointF(), size));
    return painter.end();
}

struct SFormat
{
    const char *suffix;
    CDiagramExporter::EFormat format;
    bool (*write)(QIODevice *device, const QSize &size, const FPaint &paint);
};

// Suffixes are in lower case, as findFormat compares them, and the order of the rows is the one
// the user reads in the message for an unknown suffix.
const SFormat formats[] = {{"png", CDiagramExporter::FormatPng, writePng},
#ifdef FBD_HAVE_SVG
                           {"svg", CDiagramExporter::FormatSvg, writeSvg},
#endif
                           {"pdf", CDiagramExporter::FormatPdf, writePdf}};

const SFormat *findFormat(const QString &fileName)
{
    // The part after the last dot counts: plan.v2.PNG gives png, and a name without a dot matches
    // nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const SFormat &format : formats) {
        if (suffix == QLatin1String(format.suffix))
            return &format;
    }
    return nullptr;
}

// The scene's other items are hidden and nothing is selected while it renders, so that the
// picture shows the blocks as they are, not the user's selection; the scene tells no one.
class CShownItems
{
public:
    // Holds plain pointers to the scene's items, so none may be deleted while this object lives.
    // With no ids nothing is hidden and the whole diagram is the picture.
    CShownItems(CDiagramScene *scene, const QVector<int> &ids)
        : m_blocker(scene)
        , m_selected(scene->selectedItems())
    {
        QSet<QGraphicsItem *> kept;
        for (int id : ids)
            kept.insert(scene->findBlockItem(id));
        // A wire needs both its blocks in the picture: for blocks 1 and 2, one from 1 to 2 stays
        // and one from 2 to 3 is hidden.
        for (const CWire &wire : scene->getDiagram()->getWiresOf(ids)) {
            if (ids.contains(wire.getFrom().block) && ids.contains(wire.getTo().block))
                kept.insert(scene->findWireItem(wire));
        }
        for (QGraphicsItem *item : scene->items()) {
            // Only whole blocks, wires and the like are hidden: children go with their parent, and
            // hiding a layer's group would take kept items along. Items already hidden are left
            // out, or the destructor would show them.
            if (!ids.isEmpty() && scene->getShownItem(item) == item && item->isVisible()
                && !kept.contains(item))
                m_hidden.append(item);
        }
        scene->clearSelection();
        for (QGraphicsItem *item : m_hidden)
            item->setVisible(false);
        for (QGraphicsItem *item : kept)
            m_bounds |= item ? item->sceneBoundingRect() : QRectF();
        if (ids.isEmpty())
            m_bounds = scene->getDiagramRect();
    }

    ~CShownItems()
    {
        // Shown before being selected again, because Qt does not select a hidden item.
        for (QGraphicsItem *item : m_hidden)
            item->setVisible(true);
        for (QGraphicsItem *item : m_selected)
            item->setSelected(true);
    }

    QRectF getBounds() const { return m_bounds; }

private:
    QSignalBlocker m_blocker;
    QList<QGraphicsItem *> m_selected;
    QList<QGraphicsItem *> m_hidden;
    QRectF m_bounds;
};

} // namespace

CDiagramExporter::EFormat CDiagramExporter::getFormat(const QString &fileName)
{
    const SFormat *format = findFormat(fileName);
    return format ? format->format : FormatNone;
}

QStringList CDiagramExporter::getSuffixes()
{
    QStringList suffixes;
    for (const SFormat &format : formats)
        suffixes.append(QString::fromLatin1(format.suffix));
    return suffixes;
}

bool CDiagramExporter::exportScene(CDiagramScene *scene, const QVector<int> &ids, qreal scale,
                                   const QString &fileName, QString *error)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    const SFormat *format = findFormat(fileName);
    if (!format) {
        *error = tr("无法导出 %1：只能导出为 %2")
                         .arg(shownName, getSuffixes().join(QStringLiteral(", ")));
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("无法写入 %1：%2").arg(shownName, CErrorWords::describeFileError(file));
        return false;
    }
    // Made only once the file is open, so that the early returns leave the scene untouched.
    const CShownItems shown(scene, ids);
    const QRectF source = shown.getBounds().adjusted(-margin, -margin, margin, margin);
    // Bounds of 300 × 200 at scale 2 give 340 × 240 with the margin, so 680 × 480 output units. A
    // tiny scale still gives at least 1 × 1.
    const QSize size = (source.size() * scale).toSize().expandedTo(QSize(1, 1));
    const FPaint paint = [scene, source](QPainter *painter, const QRectF &target) {
        scene->render(painter, target, source);
    };
    if (!format->write(&file, size, paint)) {
        // Read before the cancel, which sets an error of its own.
        *error = file.error() != QFileDevice::NoError
                ? tr("无法写入 %1：%2").arg(shownName, CErrorWords::describeFileError(file))
                : tr("无法导出 %1：无法生成 %2 × %3 的图片")
                          .arg(shownName, QString::number(size.width()),
                               QString::number(size.height()));
        file.cancelWriting();
        return false;
    }
    // Until here an existing file of that name is unchanged; commit also fails when an earlier
    // write did.
    if (!file.commit()) {
        *error = tr("无法写入 %1：%2").arg(shownName, CErrorWords::describeFileError(file));
        return false;
    }
    return true;
}
