#include "cbrokenblock.h"

#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QVariant>
#include <QtGui/QPixmap>

#include <cstdlib>

namespace {

bool isFault(const char *rule)
{
    return qstrcmp(FBD_FAULT, rule) == 0;
}

} // namespace

CBrokenBlock::CBrokenBlock()
    : m_count(0)
{
    addInPort(CPort(this, QStringLiteral("I1"), PortDataAlarm));
    if (isFault("port-names"))
        addInPort(CPort(this, QStringLiteral("I1"), PortDataEnable));
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
    setProperty("_ShowName", getBlockShowName());
    setProperty("_ValueEditType_Count", 1);
    setProperty("Mode", isFault("choice-items") ? QStringLiteral("z") : QStringLiteral("a"));
    setProperty("_ValueEditType_Mode", 3);
    setProperty("_ComboBoxItem_Mode",
                QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    if (isFault("edit-types"))
        setProperty("_ValueEditType_Missing", 1);
}

int CBrokenBlock::getCount() const
{
    return m_count;
}

// The monkey's faults lie two edits deep: a negative count while Mode is "c".
void CBrokenBlock::setCount(int count)
{
    m_count = count;
    if (count >= 0 || property("Mode").toString() != QLatin1String("c"))
        return;
    if (isFault("monkey"))
        addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
    if (isFault("crash"))
        std::abort();
    while (isFault("hang"))
        QThread::sleep(1);
}

QString CBrokenBlock::getBlockType()
{
    return isFault("type-name") ? QString() : QLatin1String("fixture-") + QLatin1String(FBD_FAULT);
}

QString CBrokenBlock::getBlockShowName()
{
    return isFault("display-name") ? QString() : QStringLiteral("Fixture");
}

QString CBrokenBlock::getPropertyShowName(QString name)
{
    return isFault("property-labels") ? QString() : name;
}

QString CBrokenBlock::getErrorInfo()
{
    return isFault("error-info") ? QString() : QStringLiteral("");
}

QIcon CBrokenBlock::getBlockIcon()
{
    if (isFault("icon"))
        return QIcon();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

#ifdef FBD_EXTRA_EXPORT
extern "C" Q_DECL_EXPORT int fixtureExtraExport()
{
    return 0;
}
#endif
