#include "calarmnoticeplugin.h"

#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

CAlarmNoticePlugin::CAlarmNoticePlugin()
{
    addInPort(CPort(this, QStringLiteral("I1"), PortDataId));
    addInPort(CPort(this, QStringLiteral("I2"), PortDataText));
    addInPort(CPort(this, QStringLiteral("IL"), PortDataEnable));
    setInPortShowName(0, tr("标识"));
    setInPortShowName(1, tr("文本"));
    setInPortShowName(2, tr("使能"));
    // A host shows a placed block by its _ShowName.
    setProperty("_ShowName", getBlockShowName());
}

QString CAlarmNoticePlugin::getBlockType()
{
    return QStringLiteral("alarmnotice");
}

QString CAlarmNoticePlugin::getBlockShowName()
{
    return tr("告警通知");
}

// Nothing to configure, so always sound, which the configuration check says with "", not a
// null string.
QString CAlarmNoticePlugin::getErrorInfo()
{
    return QStringLiteral("");
}

QIcon CAlarmNoticePlugin::getBlockIcon()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // A note with lines of text.
    painter.setBrush(QColor(0xff, 0xf4, 0xc0));
    painter.drawRoundedRect(QRectF(5, 4, 20, 22), 2, 2);
    // The lines run from x 9 to 21, inside the note's 5 to 25.
    for (int y : {10, 15, 20})
        painter.drawLine(QPointF(9, y), QPointF(21, y));
    // The painter lets go of the image before it is converted.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}
