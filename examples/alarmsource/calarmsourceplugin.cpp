#include "calarmsourceplugin.h"

#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

CAlarmSourcePlugin::CAlarmSourcePlugin()
{
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataAlarm));
    addOutPort(CPort(this, QStringLiteral("OL"), PortDataEnable));
    setOutPortShowName(0, tr("告警"));
    setOutPortShowName(1, tr("使能"));
    // A host shows a placed block by its _ShowName.
    setProperty("_ShowName", getBlockShowName());
}

QString CAlarmSourcePlugin::getBlockType()
{
    return QStringLiteral("alarmsource");
}

QString CAlarmSourcePlugin::getBlockShowName()
{
    return tr("告警源");
}

// Nothing to configure, so always sound, which the configuration check says with "", not a
// null string.
QString CAlarmSourcePlugin::getErrorInfo()
{
    return QStringLiteral("");
}

QIcon CAlarmSourcePlugin::getBlockIcon()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // A point sending out waves.
    painter.setBrush(QColor(0xd0, 0x30, 0x30));
    painter.drawEllipse(QPointF(9, 15), 4, 4);
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts 50 degrees below the rightward
    // horizontal and spans 100, ending 50 above it. Around x 9, radius 15 reaches x 24, within the
    // 30 pixels.
    for (int radius : {9, 15})
        painter.drawArc(QRectF(9 - radius, 15 - radius, 2 * radius, 2 * radius), -50 * 16,
                        100 * 16);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}
