#include "cbrokenblock.h"

#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QVariant>
#include <QtGui/QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

bool isFault(const char *rule)
{
    return qstrcmp(FBD_FAULT, rule) == 0;
}

// What a plug-in may print where a host prints its reports.
void chatter(const char *where)
{
    if (isFault("stdout")) {
        std::printf("{\"plugins\": []} %s\n", where);
        std::fflush(stdout);
    }
}

// Hostile text: a NUL, a screen-clearing escape sequence, a C1 control, a lone surrogate, and
// a right-to-left override, an isolate, a zero-width space, a line separator and a byte order
// mark, which reorder or hide what a terminal shows.
QString hostile(const QString &text)
{
    if (!isFault("control-text"))
        return text;
    return text + QChar(0) + QLatin1String("\x1b[2J") + QChar(0x9b) + QChar(0xd800) + QChar(0x202e)
            + QChar(0x2066) + QChar(0x200b) + QChar(0x2028) + QChar(0xfeff);
}

// Ends the process while the library is loaded, before any block exists.
const bool exitsWhileLoading = isFault("exit-load") && (std::exit(0), true);

// The plug-in object is made while loading; the faults of the constructor hit placed blocks.
int constructed = 0;

} // namespace

CBrokenBlock::CBrokenBlock()
    : m_count(0)
{
    Q_UNUSED(exitsWhileLoading)
    chatter("constructor");
    if (constructed++ > 0 && isFault("abort-constructor"))
        std::abort();
    while (constructed > 1 && isFault("hang-constructor"))
        QThread::sleep(1);
    if (isFault("control-text"))
        setProperty("Note", hostile(QStringLiteral("x")));
    addInPort(CPort(this, QStringLiteral("I1"), PortDataAlarm));
    if (isFault("port-names"))
        addInPort(CPort(this, QStringLiteral("I1"), PortDataEnable));
    addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
    if (!isFault("show-name"))
        setProperty("_ShowName", hostile(QStringLiteral("Fixture")));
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
    chatter("setCount");
    m_count = count;
    if (count >= 0 || property("Mode").toString() != QLatin1String("c"))
        return;
    if (isFault("monkey")) {
        addOutPort(CPort(this, QStringLiteral("O1"), PortDataEnable));
        emit signalPortSizeChanged();
    }
    breakPortNotifications();
    if (isFault("crash"))
        std::abort();
    while (isFault("hang"))
        QThread::sleep(1);
}

QString CBrokenBlock::getBlockType()
{
    chatter("getBlockType");
    return isFault("type-name") ? QString() : QLatin1String("fixture-") + QLatin1String(FBD_FAULT);
}

QString CBrokenBlock::getBlockShowName()
{
    return isFault("display-name") ? QString() : hostile(QStringLiteral("Fixture"));
}

QString CBrokenBlock::getPropertyShowName(QString name)
{
    return isFault("property-labels") ? QString() : name;
}

QString CBrokenBlock::getErrorInfo()
{
    const bool configured = m_count < 0 && property("Mode").toString() == QLatin1String("c")
            && isFault("error-info-edit");
    return isFault("error-info") || configured ? QString() : hostile(QStringLiteral(""));
}

QIcon CBrokenBlock::getBlockIcon()
{
    if (isFault("icon"))
        return QIcon();
    if (isFault("icon-sizes"))
        return QIcon(QStringLiteral(":/no/such/icon.png"));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

// Each changes the ports without one of the notifications a host relies on.
void CBrokenBlock::breakPortNotifications()
{
    if (isFault("port-size-notice") && getOutPortSize() == 1)
        addOutPort(CPort(this, QStringLiteral("O2"), PortDataEnable));
    if (isFault("port-change-notice")) {
        emit signalPortRemoved(getOutPortUuid(0));
        setOutPortShowName(0, QStringLiteral("changed"));
    }
    if (isFault("port-removed-notice")) {
        setOutPortDataType(0, PortDataText);
        emit signalPortChanged();
        emit signalPortRemoved(getOutPortUuid(0));
    }
}

#ifdef FBD_EXTRA_EXPORT
extern "C" Q_DECL_EXPORT int fixtureExtraExport()
{
    return 0;
}
#endif
