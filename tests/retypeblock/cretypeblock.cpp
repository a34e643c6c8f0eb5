/*
 * A write to Kind comes back to event() as a dynamic property change, which picks the matching
 * edit type and signals the change before the base class sees the event.
 */
#include "cretypeblock.h"

#include <QtCore/QEvent>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QIcon>

namespace {

const int editText = 0;
const int editChoice = 3;

} // namespace

CRetypeBlock::CRetypeBlock()
{
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
    setProperty("_ShowName", getBlockShowName());
    setProperty("Kind", QStringLiteral("list"));
    setProperty("_ValueEditType_Kind", editChoice);
    setProperty("_ComboBoxItem_Kind", QStringList{QStringLiteral("list"), QStringLiteral("text")});
}

QString CRetypeBlock::getBlockType()
{
    return QStringLiteral("fixture-retype");
}

QString CRetypeBlock::getBlockShowName()
{
    return QStringLiteral("Retype");
}

QString CRetypeBlock::getErrorInfo()
{
    return QString();
}

QIcon CRetypeBlock::getBlockIcon()
{
    return QIcon();
}

bool CRetypeBlock::event(QEvent *event)
{
    // The write to _ValueEditType_Kind below raises an event of its own; the name test keeps that
    // one from coming in here again.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "Kind") {
        const bool text = property("Kind").toString() == QLatin1String("text");
        // "text" gives 0; anything else, "list" or an unset Kind, gives 3.
        setProperty("_ValueEditType_Kind", text ? editText : editChoice);
        emit signalDynamicPropertyChanged(QStringLiteral("Kind"));
    }
    return CBlock::event(event);
}
