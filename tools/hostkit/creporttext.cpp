/*
 * Formats values read from a block for reports: text in double quotes, and the sizes an icon
 * offers as width x height.
 */
#include "creporttext.h"

#include <QtGui/QIcon>

QString CReportText::quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QStringList CReportText::getIconSizes(const QIcon &icon)
{
    QStringList sizes;
    for (const QSize &size : icon.availableSizes())
        sizes.append(QStringLiteral("%1x%2").arg(QString::number(size.width()),
                                                 QString::number(size.height())));
    return sizes;
}
