/*
 * Compares a block's ports before and after one edit and looks for the notifications that the
 * differences call for. The constructor notes the ports and starts the recorder, the caller then
 * makes the edit, and check() reads the ports again. For each direction findMissing() looks first
 * for ports that came or went, then pairs ports by name for findUnannounced(). An empty string
 * means that nothing is missing; the first text found becomes the failure.
 */
#include "cportnotificationcheck.h"

#include <creporttext.h>

#include <QtCore/QSet>

namespace {

QSet<QString> portNames(const QVector<CPortInfo> &ports)
{
    QSet<QString> names;
    for (const CPortInfo &port : ports)
        names.insert(port.getName());
    return names;
}

// The index of the first notification of that signal, about that port if one is named; -1
// for none.
int findNotification(const QVector<CNotification> &notifications, const char *signal,
                     const QString &portName = QString())
{
    for (int i = 0; i < notifications.size(); ++i) {
        if (notifications.at(i).getSignalName() == QLatin1String(signal)
            && (portName.isNull() || notifications.at(i).getPortName() == portName))
            return i;
    }
    return -1;
}

QString typeName(EPortDataType type)
{
    const QString name = CPortInfo::getDataTypeName(type);
    return name.isEmpty() ? QString::number(int(type)) : name;
}

QString describeChange(const char *direction, const CPortInfo &before, const CPortInfo &after)
{
    const QString port = QStringLiteral("%1 %2").arg(QLatin1String(direction),
                                                     CReportText::quoted(before.getName()));
    // The type is tested first, so a port both retyped and relabelled is described as retyped. The
    // caller has already found that one of the two differs, which leaves the label for the text
    // below.
    if (before.getDataType() != after.getDataType())
        return QStringLiteral("retyped %1 from %2 to %3")
                .arg(port, typeName(before.getDataType()), typeName(after.getDataType()));
    return QStringLiteral("relabelled %1 from %2 to %3")
            .arg(port, CReportText::quoted(before.getShowName()),
                 CReportText::quoted(after.getShowName()));
}

// "added output "O2"", "removed input "I3"", or the count where only that changed.
QString describeResize(const char *direction, const QVector<CPortInfo> &before,
                       const QVector<CPortInfo> &after)
{
    const QSet<QString> namesBefore = portNames(before), namesAfter = portNames(after);
    for (const CPortInfo &port : after) {
        if (!namesBefore.contains(port.getName()))
            return QStringLiteral("added %1 %2")
                    .arg(QLatin1String(direction), CReportText::quoted(port.getName()));
    }
    for (const CPortInfo &port : before) {
        if (!namesAfter.contains(port.getName()))
            return QStringLiteral("removed %1 %2")
                    .arg(QLatin1String(direction), CReportText::quoted(port.getName()));
    }
    // Both name sets are equal here, so the sizes can differ only through repeated names: inputs
    // A, A becoming A give "changed the inputs from 2 to 1".
    if (before.size() != after.size())
        return QStringLiteral("changed the %1s from %2 to %3")
                .arg(QLatin1String(direction), QString::number(before.size()),
                     QString::number(after.size()));
    return QString();
}

} // namespace

// Members are initialised in the order the class declares them, so both port lists are read before
// the recorder is made. Construct this before the edit, or the changed ports are taken for the old
// ones.
CPortNotificationCheck::CPortNotificationCheck(CBlock *block)
    : m_block(block)
    , m_inputs(CPortInfo::getInPorts(block))
    , m_outputs(CPortInfo::getOutPorts(block))
    , m_recorder(block)
{ }

CRuleResult CPortNotificationCheck::check(const QString &edit) const
{
    QString missing = findMissing("input", m_inputs, CPortInfo::getInPorts(m_block));
    if (missing.isEmpty())
        missing = findMissing("output", m_outputs, CPortInfo::getOutPorts(m_block));
    CRuleResult result = missing.isEmpty()
            ? CRuleResult::passed(QString())
            : CRuleResult::failed(QStringLiteral("%1: %2").arg(edit, missing));
    result.setRule(QStringLiteral("port-notifications"));
    return result;
}

QString CPortNotificationCheck::findMissing(const char *direction, const QVector<CPortInfo> &before,
                                            const QVector<CPortInfo> &after) const
{
    const QString resize = describeResize(direction, before, after);
    // One signalPortSizeChanged is enough for both directions and several ports, as it is looked
    // for without a port name.
    if (!resize.isEmpty()
        && findNotification(m_recorder.getNotifications(), "signalPortSizeChanged") < 0)
        return QStringLiteral("%1 without signalPortSizeChanged").arg(resize);
    // Pairing by name means that a new order of the same ports is no difference. A port found on
    // one side only is passed over, since the resize test above deals with it.
    for (const CPortInfo &old : before) {
        for (const CPortInfo &now : after) {
            if (now.getName() != old.getName())
                continue;
            const QString unannounced = findUnannounced(direction, old, now);
            if (!unannounced.isEmpty())
                return unannounced;
            break;
        }
    }
    return QString();
}

QString CPortNotificationCheck::findUnannounced(const char *direction, const CPortInfo &before,
                                                const CPortInfo &after) const
{
    if (before.getDataType() == after.getDataType() && before.getShowName() == after.getShowName())
        return QString();
    const QVector<CNotification> notifications = m_recorder.getNotifications();
    const int removed = findNotification(notifications, "signalPortRemoved", before.getName());
    // The search starts at the removal, so a signalPortChanged before it does not count: after
    // "changed, removed" the slice holds only the removal and the result is -1. The index is
    // relative to the slice, so only its sign is used. qMax() turns a removal not found, -1, into
    // a valid start.
    const int changed = findNotification(notifications.mid(qMax(removed, 0)), "signalPortChanged");
    const QString change = describeChange(direction, before, after);
    if (removed < 0)
        return QStringLiteral("%1 without signalPortRemoved of its identifier first").arg(change);
    if (changed < 0)
        return QStringLiteral("%1 without signalPortChanged after signalPortRemoved").arg(change);
    return QString();
}
