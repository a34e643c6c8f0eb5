/*
 * Lays out JSON reports as plain text: a list of plug-ins, one inspected block, or the verdicts of
 * a check. Each render method walks its JSON and builds lines with the helpers above it, which
 * keep no state between calls. Tables are made in two passes, the first measuring the widest cell
 * of a column and the second padding to it. Members are read leniently, so a missing key or a
 * wrong type becomes an empty text, zero, false or an empty array instead of an error.
 */
#include "ctextreport.h"

#include <cnotification.h>
#include <cnotificationtext.h>
#include <creporttext.h>
#include <cterminaltext.h>

#include <QtCore/QStringList>

namespace {

// A missing key gives an undefined value, which the to...() conversions turn into their defaults.
QJsonValue at(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key));
}

// Every text of the report passes here, shown safe for a terminal.
QString text(const QJsonValue &value)
{
    // toString() gives an empty text for anything but a JSON string, so numbers have to go through
    // number() or valueText() to show up.
    return CTerminalText::escape(value.toString());
}

QString text(const QJsonObject &object, const char *key)
{
    return text(at(object, key));
}

// Pads on the left and never cuts: 7 at width 2 becomes " 7", 123 stays whole, and width 0 means
// no padding.
QString number(const QJsonValue &value, int width)
{
    return QString::number(value.toInt()).rightJustified(width);
}

QStringList texts(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &item : array.toArray())
        list.append(text(item));
    return list;
}

// The value starts in column 16, after two spaces and a label padded to 14. A label needs fewer
// than 14 characters to stay apart from its value, as leftJustified() does not cut longer ones.
QString field(const char *label, const QString &value)
{
    return QLatin1String("  ") + QString::fromLatin1(label).leftJustified(14) + value
            + QLatin1Char('\n');
}

// The body must end its own last line, because the newline added here makes the blank line between
// sections.
QString section(const char *title, const QString &body)
{
    return QString::fromLatin1(title) + QLatin1Char('\n')
            + (body.isEmpty() ? QStringLiteral("  (none)\n") : body) + QLatin1Char('\n');
}

// Keeps the JSON types apart, which text() would not: strings are quoted, so a string reading true
// differs from the boolean. Arrays recurse, and nested ones keep their brackets, as in [1, [2,
// true]].
QString valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return CReportText::quoted(text(value));
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items.append(valueText(item));
        return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    // Null, undefined and objects end up here.
    default:
        return QStringLiteral("(none)");
    }
}

// Measures the escaped text, the same form that is later padded; measuring the raw value would
// misalign rows whose escapes change the length. No rows give 0.
int widest(const QJsonArray &rows, const char *key)
{
    int width = 0;
    for (const QJsonValue &row : rows)
        width = qMax(width, text(row.toObject(), key).size());
    return width;
}

QString identity(const QJsonObject &block, const QJsonObject &plugin)
{
    const QStringList sizes = texts(at(block, "iconSizes"));
    // Passed through valueText() rather than text(), so that a value that is not a string still
    // shows and a missing one reads (none).
    return field("type", text(block, "type")) + field("display name", text(block, "displayName"))
            + field("_ShowName", valueText(at(block, "_ShowName")))
            + field("icon sizes",
                    sizes.isEmpty() ? QStringLiteral("(none)") : sizes.join(QLatin1String(", ")))
            + field("created by", text(block, "createdBy"))
            + field("plug-in",
                    QStringLiteral("%1 (%2)").arg(text(plugin, "file"), text(plugin, "className")));
}

QString ports(const QJsonArray &ports)
{
    const int nameWidth = widest(ports, "name");
    const int typeWidth = widest(ports, "dataTypeName");
    QString lines;
    for (const QJsonValue &value : ports) {
        const QJsonObject port = value.toObject();
        // The arg() overload taking several strings substitutes them in one pass, so a name
        // containing %1 is printed as it is. Chained calls would replace it.
        lines += QStringLiteral("  %1  %2  %3 %4  %5\n")
                         .arg(number(at(port, "index"), 2),
                              text(port, "name").leftJustified(nameWidth),
                              number(at(port, "dataType"), 0),
                              text(port, "dataTypeName").leftJustified(typeWidth),
                              text(port, "showName"));
    }
    return lines;
}

// Every data output offers the same choices: they are spelt out once, not on every row.
QString items(const QJsonObject &property, QStringList *previous, QString *previousName)
{
    const QStringList current = texts(at(property, "items"));
    // previousName stays with the property that spelt the list out, so a run of equal lists refers
    // to its first row. Only the last list spelt out is remembered: lists A, B, A print A twice.
    if (current == *previous)
        return QStringLiteral("as for %1").arg(*previousName);
    *previous = current;
    *previousName = text(property, "name");
    return current.join(QLatin1String(" | "));
}

QString panel(const QJsonArray &properties)
{
    const int nameWidth = widest(properties, "name");
    QStringList previousItems;
    QString previousName;
    QString lines;
    for (const QJsonValue &value : properties) {
        const QJsonObject property = value.toObject();
        lines += QStringLiteral("  %1  %2 = %3  [%4]\n")
                         .arg(text(property, "name").leftJustified(nameWidth),
                              text(property, "label"), valueText(at(property, "value")),
                              text(property, "editor"));
        if (property.contains(QLatin1String("items"))) {
            // The two leading spaces, the name column and the two-space gap make nameWidth + 4,
            // which puts the choices right below the label.
            lines += QString(nameWidth + 4, QLatin1Char(' ')) + QLatin1String("items: ")
                    + items(property, &previousItems, &previousName) + QLatin1Char('\n');
        }
    }
    return lines;
}

QString check(const QJsonValue &message)
{
    // Null has to be tested before the conversion, since text() would make it empty and an empty
    // message means the check passed.
    const QString shown = message.isNull() ? CReportText::getNullErrorInfo() : text(message);
    return QLatin1String("  ") + (shown.isEmpty() ? QStringLiteral("passed") : shown)
            + QLatin1Char('\n');
}

QString edits(const QJsonArray &edits)
{
    QString lines;
    for (const QJsonValue &value : edits) {
        const QJsonObject edit = value.toObject();
        const QString origin = text(edit, "origin");
        // The origin is prefixed with a colon only when there is one, giving "origin: name=value"
        // or just "name=value".
        lines += QStringLiteral("  %1  %2%3=%4\n")
                         .arg(text(edit, "result").leftJustified(11),
                              origin.isEmpty() ? QString() : origin + QLatin1String(": "),
                              text(edit, "name"), text(edit, "value"));
    }
    return lines;
}

// The report holds what CInspectReport took of each notification: the port, when the
// identifier named one, in place of the arguments.
QString notifications(const QJsonArray &notifications)
{
    QString lines;
    for (int i = 0; i < notifications.size(); ++i) {
        const QJsonObject notification = notifications.at(i).toObject();
        const CNotification read(text(notification, "signal"),
                                 texts(at(notification, "arguments")), text(notification, "port"));
        // Notifications are numbered from 1, in the order of the array.
        lines += CNotificationText::describeLine(i + 1, read) + QLatin1Char('\n');
    }
    return lines;
}

QString statusCounts(const QJsonArray &rules)
{
    // The order here is the order of the summary, and a status not listed is left out of the
    // counts.
    const char *const statuses[] = {"passed", "failed", "not applicable", "skipped"};
    QStringList counts;
    for (const char *status : statuses) {
        int count = 0;
        for (const QJsonValue &rule : rules)
            count += text(rule.toObject(), "status") == QLatin1String(status) ? 1 : 0;
        // Failures are stated even when there are none, while other statuses appear only if they
        // occur: five passed and two skipped give "5 passed, 0 failed, 2 skipped".
        if (count > 0 || qstrcmp(status, "failed") == 0)
            counts.append(
                    QStringLiteral("%1 %2").arg(QString::number(count), QLatin1String(status)));
    }
    return counts.join(QLatin1String(", "));
}

QString verdict(const QJsonObject &plugin)
{
    const QJsonArray rules = at(plugin, "rules").toArray();
    const int ruleWidth = widest(rules, "rule");
    // Mirrors the row format below: margin, status column of 14 (the length of "not applicable"),
    // gap, rule column, gap. With a ruleWidth of 10 that is 30 spaces, so the sequence lines up
    // under the details. Change both together.
    const QString indent(2 + 14 + 2 + ruleWidth + 2, QLatin1Char(' '));
    QString lines = text(plugin, "file") + QLatin1Char('\n');
    for (const QJsonValue &value : rules) {
        const QJsonObject rule = value.toObject();
        lines += QStringLiteral("  %1  %2  %3\n")
                         .arg(text(rule, "status").leftJustified(14),
                              text(rule, "rule").leftJustified(ruleWidth), text(rule, "detail"));
    }
    const QStringList sequence = texts(at(plugin, "monkeySequence"));
    if (!sequence.isEmpty()) {
        lines += indent
                + QStringLiteral("failing sequence, %1 %2:\n")
                          .arg(QString::number(sequence.size()),
                               sequence.size() == 1 ? QLatin1String("edit")
                                                    : QLatin1String("edits"));
        for (const QString &edit : sequence)
            lines += indent + QLatin1String("  ") + edit + QLatin1Char('\n');
    }
    return lines + QLatin1String("  ") + statusCounts(rules) + QLatin1String("\n\n");
}

} // namespace

QString CTextReport::renderCheck(const QJsonObject &report)
{
    const QJsonArray plugins = at(report, "plugins").toArray();
    QString lines;
    int passed = 0;
    for (const QJsonValue &value : plugins) {
        lines += verdict(value.toObject());
        // Relies on the plug-in's own flag, not on the rule statuses counted in verdict().
        // Failures are the remainder, so a plug-in without the flag counts as failed.
        passed += at(value.toObject(), "passed").toBool() ? 1 : 0;
    }
    return lines
            + QStringLiteral("%1 checked: %2 passed, %3 failed\n")
                      .arg(plugins.size() == 1 ? QStringLiteral("1 plug-in")
                                               : QStringLiteral("%1 plug-ins").arg(plugins.size()),
                           QString::number(passed), QString::number(plugins.size() - passed));
}

QString CTextReport::renderPlugins(const QJsonArray &plugins)
{
    QString lines;
    for (const QJsonValue &value : plugins) {
        const QJsonObject plugin = value.toObject();
        // Blocks follow one another without a blank line; the unindented file name marks where the
        // next one starts.
        lines += text(plugin, "file") + QLatin1Char('\n')
                + field("class name", text(plugin, "className"))
                + field("block type", text(plugin, "blockType"))
                + field("display name", text(plugin, "displayName"))
                + field("Qt version", text(plugin, "qtVersion"))
                + field("debug",
                        at(plugin, "debug").toBool() ? QStringLiteral("yes")
                                                     : QStringLiteral("no"));
    }
    return lines;
}

QString CTextReport::renderInspection(const QJsonObject &report)
{
    // Sections without rows are still printed, with (none) as their body, so the layout is the
    // same for every block.
    return section("Block",
                   identity(at(report, "block").toObject(), at(report, "plugin").toObject()))
            + section("Inputs", ports(at(report, "inputs").toArray()))
            + section("Outputs", ports(at(report, "outputs").toArray()))
            + section("Property panel", panel(at(report, "propertyPanel").toArray()))
            + section("Configuration check", check(at(report, "configurationCheck")))
            + section("Edits", edits(at(report, "edits").toArray()))
            + section("Notifications", notifications(at(report, "notifications").toArray()));
}
