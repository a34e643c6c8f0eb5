/*
 * Draws the keys and values that an edit session writes, mixing ordinary ones with edge cases.
 * Each draw function numbers its choices in one range, with the regular values first, then a fixed
 * table, then, for fields and keys, one choice that builds bytes from the source. Extending a
 * table therefore shifts what later choices mean, but needs no change to the draw functions.
 */
#include "editvalues.h"

#include "choicesource.h"
#include "expectedfields.h"

#include <QtCore/QDebug>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace {

const int lowestCount = -5;
const int highestCount = 40;
const int maxStep = 2;
const int maxGeneratedLength = 6;

// Qt rounds floating-point values and parses texts; what it cannot convert never reaches
// the setter, and an invalid value is written as a default-constructed int.
const QVector<CountWrite> &otherCountWrites()
{
    static const QVector<CountWrite> writes = {
            {QVariant(2.5), true, 3},
            {QVariant(2.4), true, 2},
            {QVariant(-3.7), true, -4},
            {QVariant(31.5), true, 32},
            {QVariant(40.6), true, 41},
            {QVariant(QStringLiteral("7")), true, 7},
            {QVariant(QStringLiteral("33")), true, 33},
            {QVariant(QStringLiteral("abc")), false, 0},
            {QVariant(QString()), false, 0},
            {QVariant(QStringLiteral("3.5")), false, 0},
            {QVariant(QByteArray("5")), true, 5},
            {QVariant(true), true, 1},
            {QVariant(false), true, 0},
            {QVariant(uint(4)), true, 4},
            {QVariant(QStringList{QStringLiteral("3")}), false, 0},
            {QVariant(QPoint(1, 2)), false, 0},
            {QVariant(), true, 0},
    };
    return writes;
}

const QVector<QVariant> &otherFieldValues()
{
    // By recognisedRow(), "12" and "1x" lead to row 1, "10abc" to row 10 and "110" to row 11. The
    // texts that begin with a space, a minus sign or a full-width zero lead to no row. The null
    // and the empty string are separate entries because QString tells them apart.
    static const QVector<QVariant> values = {
            QStringLiteral("0"),
            QStringLiteral("1"),
            QStringLiteral("10"),
            QStringLiteral("11"),
            QStringLiteral("7"),
            QStringLiteral("12"),
            QStringLiteral("1x"),
            QStringLiteral("10abc"),
            QStringLiteral("110"),
            QString(),
            QStringLiteral(""),
            QStringLiteral("abc"),
            QStringLiteral("时间"),
            QStringLiteral(" 1-域ID"),
            QStringLiteral("-1"),
            QStringLiteral("０-时间"),
            QVariant(4),
            QVariant(100),
            QVariant(-1),
            QVariant(1.5),
            QVariant(true),
            QVariant(QStringList{QStringLiteral("5-内容")}),
            QVariant(QStringList{QStringLiteral("5-内容"), QStringLiteral("6-状态ID")}),
            QVariant(QStringList()),
            QVariant(QByteArray("9-设备组标签")),
            QVariant(QPoint(1, 2)),
            QVariant(QChar(QLatin1Char('7'))),
            QVariant(qlonglong(11)),
    };
    return values;
}

const QVector<QByteArray> &otherKeys()
{
    // Near misses differ from a real output key by case, a leading zero, a trailing character or a
    // prefix; the space after "OutputData2 " is meant to be there. The last two are keys that
    // outputKey() also makes, but here they can be given values and not only be removed.
    static const QVector<QByteArray> keys = {
            "_ShowName",
            "_ValueEditType_OutputNum",
            "note",
            "outputdata1",
            "OutputData",
            "OutputDataL",
            "OutputData01",
            "OutputData1x",
            "OutputData2 ",
            "OutputDataOutputData1",
            "XOutputData1",
            "_ValueEditType_OutputData2",
            "_ComboBoxItem_OutputData3",
    };
    return keys;
}

// Printable ASCII only: a key ends at its first NUL, and digits and "L" are in range.
QByteArray drawPrintable(ChoiceSource &source)
{
    QByteArray bytes;
    // The 95 characters run from space to tilde. Digits can come out alone, so the finished key
    // may be that of a real output, such as "OutputData7".
    for (int length = source.pick(maxGeneratedLength + 1); length > 0; --length)
        bytes.append(char(' ' + source.pick(95)));
    return bytes;
}

QString drawText(ChoiceSource &source)
{
    QByteArray bytes;
    for (int length = source.pick(maxGeneratedLength + 1); length > 0; --length)
        bytes.append(char(source.pick(256)));
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a usable
    // text.
    return QString::fromUtf8(bytes);
}

} // namespace

CountWrite drawCountWrite(ChoiceSource &source, int current)
{
    // Half the writes step from the present count as a spin box does.
    if (source.pick(2) == 0) {
        // pick(5) - 2 gives -2 to 2, so the write may repeat the present count, and from 0 it may
        // go negative.
        const int count = current + source.pick(2 * maxStep + 1) - maxStep;
        return {QVariant(count), true, count};
    }
    const int plain = highestCount - lowestCount + 1;
    // The 46 plain counts come first: choice 0 is -5 and choice 45 is 40. Choice 46 is the first
    // row of the table, the 2.5 that Qt rounds to 3.
    const int choice = source.pick(plain + otherCountWrites().size());
    if (choice < plain)
        return {QVariant(lowestCount + choice), true, lowestCount + choice};
    return otherCountWrites().at(choice - plain);
}

QVariant drawFieldValue(ChoiceSource &source)
{
    const int labels = expectedFieldCount();
    // The one extra choice, the last, stands for a text made of the source's bytes.
    const int choice = source.pick(labels + otherFieldValues().size() + 1);
    if (choice < labels)
        return expectedField(choice).label;
    if (choice < labels + otherFieldValues().size())
        return otherFieldValues().at(choice - labels);
    return drawText(source);
}

QByteArray drawOtherKey(ChoiceSource &source)
{
    const int choice = source.pick(otherKeys().size() + 1);
    if (choice < otherKeys().size())
        return otherKeys().at(choice);
    return "OutputData" + drawPrintable(source);
}

QString describeValue(const QVariant &value)
{
    QString text;
    // QDebug writes the type along with the value, so the number 3 and the text "3" read
    // differently in a report. nospace() keeps out the space it would put after the value.
    QDebug(&text).nospace() << value;
    return text;
}
