/*
 * Holds the field catalogue that the tests expect, as a fixed table, and finds the row that a text
 * selects. A row's position must equal the number at the front of its label, because
 * recognisedRow() compares texts with the position and does not read the label.
 */
#include "expectedfields.h"

namespace {

const ExpectedField fields[] = {
        {QStringLiteral("0-时间"), QStringLiteral("时间"), PortDataText},
        {QStringLiteral("1-域ID"), QStringLiteral("域ID"), PortDataId},
        {QStringLiteral("2-位置ID"), QStringLiteral("位置ID"), PortDataId},
        {QStringLiteral("3-应用ID"), QStringLiteral("应用ID"), PortDataId},
        {QStringLiteral("4-优先级ID"), QStringLiteral("优先级ID"), PortDataId},
        {QStringLiteral("5-内容"), QStringLiteral("内容"), PortDataText},
        {QStringLiteral("6-状态ID"), QStringLiteral("状态ID"), PortDataId},
        {QStringLiteral("7-专业ID"), QStringLiteral("专业ID"), PortDataId},
        {QStringLiteral("8-责任区ID"), QStringLiteral("责任区ID"), PortDataId},
        {QStringLiteral("9-设备组标签"), QStringLiteral("设备组标签"), PortDataText},
        {QStringLiteral("10-测点标签"), QStringLiteral("测点标签"), PortDataText},
        {QStringLiteral("11-设备标签"), QStringLiteral("设备标签"), PortDataText},
};

} // namespace

// The row is not checked and must be 0 to expectedFieldCount() - 1; the -1 of recognisedRow() must
// be sorted out before this call.
const ExpectedField &expectedField(int row)
{
    return fields[row];
}

int expectedFieldCount()
{
    return int(sizeof fields / sizeof fields[0]);
}

QStringList expectedFieldLabels()
{
    static const QStringList labels = [] {
        QStringList list;
        for (const ExpectedField &field : fields)
            list.append(field.label);
        return list;
    }();
    return labels;
}

int recognisedRow(const QString &text)
{
    // The longest index that begins the text wins: "10-…" is row 10, "12" is row 1.
    int row = -1;
    // Rows are tried in rising order and a later match replaces an earlier one: "110" matches 1
    // and then 11, so the result is 11. An empty text matches none and gives -1.
    for (int i = 0; i < expectedFieldCount(); ++i) {
        if (text.startsWith(QString::number(i)))
            row = i;
    }
    return row;
}
