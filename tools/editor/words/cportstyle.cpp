/*
 * Maps a port's data type to a colour and a word through one table, which also supplies the list
 * of known types. A type without a row still gets a colour and a description.
 */
#include "cportstyle.h"

#include <QtCore/QCoreApplication>

namespace {

struct SPortTypeStyle
{
    EPortDataType dataType;
    QRgb color;
    const char *description;
};

// A new data type needs only a row here; getKnownTypes returns the types in this order.
const SPortTypeStyle portTypeStyles[] = {
        {PortDataId, qRgb(0x1f, 0x6f, 0xc5), QT_TRANSLATE_NOOP("CPortStyle", "标识")},
        {PortDataEnable, qRgb(0x2e, 0x9e, 0x3e), QT_TRANSLATE_NOOP("CPortStyle", "使能")},
        {PortDataText, qRgb(0xe6, 0x80, 0x10), QT_TRANSLATE_NOOP("CPortStyle", "文本")},
        {PortDataAlarm, qRgb(0xd0, 0x30, 0x30), QT_TRANSLATE_NOOP("CPortStyle", "告警")},
};

// Returns a pointer into the static table, which stays valid, or null for a type without a row;
// both callers handle null.
const SPortTypeStyle *findStyle(EPortDataType dataType)
{
    for (const SPortTypeStyle &style : portTypeStyles) {
        if (style.dataType == dataType)
            return &style;
    }
    return nullptr;
}

} // namespace

QColor CPortStyle::getColor(EPortDataType dataType)
{
    const SPortTypeStyle *style = findStyle(dataType);
    return style ? QColor(style->color) : QColor(Qt::gray);
}

QString CPortStyle::getDescription(EPortDataType dataType)
{
    const SPortTypeStyle *style = findStyle(dataType);
    // A type without a row is shown by its number: value 9 would read "类型 9".
    return style ? QCoreApplication::translate("CPortStyle", style->description)
                 : QCoreApplication::translate("CPortStyle", "类型 %1").arg(int(dataType));
}

QVector<EPortDataType> CPortStyle::getKnownTypes()
{
    QVector<EPortDataType> types;
    for (const SPortTypeStyle &style : portTypeStyles)
        types.append(style.dataType);
    return types;
}
