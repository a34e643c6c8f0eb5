#ifndef CDIAGRAMEXPORTER_H
#define CDIAGRAMEXPORTER_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CDiagramScene;

// The canvas, or some of its blocks with the wires between them, as a picture for a bug report
// or a block's documentation: PNG through QImage, SVG through Qt SVG's QSvgGenerator, which
// keeps texts as text (where the build has Qt SVG), and PDF through QPdfWriter. The type follows
// the file's suffix. The file is written aside and renamed into place once whole.
class CDiagramExporter
{
    Q_DECLARE_TR_FUNCTIONS(CDiagramExporter)

public:
    enum EFormat { FormatNone, FormatPng, FormatSvg, FormatPdf };

    // FormatNone for a suffix this build cannot write.
    static EFormat getFormat(const QString &fileName);
    // "png", "svg", "pdf", as far as this build writes them.
    static QStringList getSuffixes();
    // ids: the blocks to show, or all when empty. scale: output units per scene unit.
    static bool exportScene(CDiagramScene *scene, const QVector<int> &ids, qreal scale,
                            const QString &fileName, QString *error);

    static const int margin = 20;
};

#endif // CDIAGRAMEXPORTER_H
