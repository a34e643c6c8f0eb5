/*
 * Formats what is read from a block as text for reports.
 */
#include "creporttext.h"

#include <QtCore/QVariant>
#include <QtGui/QIcon>

QString CReportText::quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString CReportText::describeValue(const QVariant &value)
{
    // Lists come first because QVariant converts a string list to a string only when it has
    // exactly one item.
    if (value.type() == QVariant::StringList)
        return QStringLiteral("[%1]").arg(value.toStringList().join(QStringLiteral(", ")));
    // A value without a text form shows its type instead: a QIcon gives "<QIcon>".
    if (!value.canConvert<QString>())
        return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
    return value.toString();
}

QString CReportText::getNullErrorInfo()
{
    return QStringLiteral("getErrorInfo() is a null string; a block without errors gives \"\"");
}

QStringList CReportText::getIconSizes(const QIcon &icon)
{
    QStringList sizes;
    // An icon that lists no sizes gives an empty list.
    for (const QSize &size : icon.availableSizes())
        sizes.append(QStringLiteral("%1x%2").arg(QString::number(size.width()),
                                                 QString::number(size.height())));
    return sizes;
}
