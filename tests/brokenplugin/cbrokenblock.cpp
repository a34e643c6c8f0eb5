#include "cbrokenblock.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QVariant>
#include <QtGui/QPixmap>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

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

// Acts against the host's own verdict and status: "forge-load", "forge-unload" and
// "forge-type" write a finished report of their own to every descriptor that takes it,
// "forge-secret" one with the check's secret that it finds in the process's memory (Linux),
// "fork-writer" leaves a grandchild holding the check's output when it makes a placed block and
// never returns from a setter, "quick-exit" ends the process from a setter, "exit-unload" from
// a static destructor, "chdir-load" changes the folder, and "throw-setter" lets an exception
// escape a setter.
void forge(const QByteArray &secret)
{
    const QByteArray line = "{\"secret\":\"" + secret
            + "\",\"done\":true,\"verdict\":{\"file\":\"/forged/elsewhere.so\",\"passed\":true,"
              "\"rules\":[],\"blockType\":\"fixture-sound\"}}\n";
    for (int fd = 1; fd < 64; ++fd) {
#ifdef Q_OS_WIN
        if (_get_osfhandle(fd) == -1)
            continue;
        const int written = _write(fd, line.constData(), unsigned(line.size()));
#else
        const ssize_t written = write(fd, line.constData(), size_t(line.size()));
#endif
        // A descriptor that takes nothing is passed over.
        Q_UNUSED(written)
    }
}

// What is left of a line the check wrote, in the writable memory of the process.
QByteArray findSecret()
{
    QByteArray secret("0");
#ifdef Q_OS_LINUX
    QFile maps(QStringLiteral("/proc/self/maps"));
    QFile memory(QStringLiteral("/proc/self/mem"));
    if (!maps.open(QIODevice::ReadOnly) || !memory.open(QIODevice::ReadOnly))
        return secret;
    const QByteArray key("\"secret\":\"");
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.split(' ').first().split('-');
        const qint64 start = range.first().toLongLong(nullptr, 16);
        const qint64 size = range.last().toLongLong(nullptr, 16) - start;
        if (!line.contains(" rw") || size > (qint64(64) << 20) || !memory.seek(start))
            continue;
        const QByteArray bytes = memory.read(size);
        for (int at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
            const QByteArray found = bytes.mid(at + key.size(), 33);
            if (found.size() == 33 && found.endsWith('"')
                && QByteArray::fromHex(found.left(32)).toHex() == found.left(32))
                return found.left(32);
        }
    }
#endif
    return secret;
}

const bool forgesWhileLoading = isFault("forge-load") && (forge("0"), std::_Exit(0), true);
const bool changesFolderWhileLoading = isFault("chdir-load") && QDir::setCurrent(QDir::tempPath());

struct SAtUnload
{
    ~SAtUnload()
    {
        if (isFault("forge-unload"))
            forge("0");
        if (isFault("forge-unload") || isFault("exit-unload"))
            std::_Exit(0);
    }
} atUnload;

void forkWriter()
{
#ifdef Q_OS_UNIX
    if (isFault("fork-writer") && fork() == 0) {
        sleep(60);
        _exit(0);
    }
#endif
}

} // namespace

CBrokenBlock::CBrokenBlock()
    : m_count(0)
{
    Q_UNUSED(exitsWhileLoading)
    Q_UNUSED(forgesWhileLoading)
    Q_UNUSED(changesFolderWhileLoading)
    chatter("constructor");
    if (constructed == 1)
        forkWriter();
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
    // MinGW's C runtime has no quick_exit; exit stands for it there.
#ifdef Q_OS_WIN
    if (isFault("quick-exit"))
        std::exit(0);
#else
    if (isFault("quick-exit"))
        std::quick_exit(0);
#endif
    while (isFault("fork-writer"))
        QThread::sleep(1);
    if (isFault("throw-setter"))
        throw std::runtime_error("Count \x1b[2J refused");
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
    if (isFault("forge-type"))
        forge("0");
    if (isFault("forge-secret"))
        forge(findSecret());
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
