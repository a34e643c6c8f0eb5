/*
 * Gathers what is known of one inspected block into a single JSON object. Each setter reads its
 * source at the moment of the call and stores plain values under keys of its own, so the report
 * does not follow later changes of the block. The setters can be called in any order, as
 * QJsonObject sorts its keys, and calling one again replaces what it stored. A part whose setter
 * was not called is missing from the result.
 */
#include "cinspectreport.h"

#include <cblockplugin.h>
#include <cnotification.h>
#include <cplugincompatibility.h>
#include <cportinfo.h>
#include <cpropertypanelmodel.h>
#include <creporttext.h>

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QJsonArray>

namespace {

QJsonArray describePorts(const QVector<CPortInfo> &ports)
{
    QJsonArray array;
    for (const CPortInfo &port : ports) {
        // The data type is given twice, as its number and as a readable name.
        array.append(QJsonObject{
                {QStringLiteral("index"), port.getIndex()},
                {QStringLiteral("name"), port.getName()},
                {QStringLiteral("dataType"), int(port.getDataType())},
                {QStringLiteral("dataTypeName"), CPortInfo::getDataTypeName(port.getDataType())},
                {QStringLiteral("showName"), port.getShowName()}});
    }
    return array;
}

QJsonArray describePanel(const QVector<CPanelProperty> &properties)
{
    QJsonArray array;
    for (const CPanelProperty &property : properties) {
        // A value whose type JSON does not have is stored as its text, or as null if it has none.
        QJsonObject row{{QStringLiteral("name"), property.getName()},
                        {QStringLiteral("declared"), property.isDeclared()},
                        {QStringLiteral("label"), property.getLabel()},
                        {QStringLiteral("value"), QJsonValue::fromVariant(property.getValue())},
                        {QStringLiteral("editType"), property.getEditType()},
                        {QStringLiteral("editor"), property.getEditorName()}};
        // Rows with another edit type have no "items" key at all, so a reader has to test for it.
        if (property.getEditType() == ValueEditChoice)
            row.insert(QStringLiteral("items"), QJsonArray::fromStringList(property.getItems()));
        array.append(row);
    }
    return array;
}

// Relies on edits being applied strictly in order, so that the count alone splits the list. With
// four edits, two applied and a refusal, edits 0 and 1 are "applied", 2 is "refused" and 3 is "not
// applied". When the script ended for another reason, edit 2 is "not applied" too.
QString editResult(int index, CEditScript::EResult result, int appliedCount)
{
    if (index < appliedCount)
        return QStringLiteral("applied");
    if (index == appliedCount && result == CEditScript::ResultRefused)
        return QStringLiteral("refused");
    return QStringLiteral("not applied");
}

} // namespace

// Static, so that the listing can describe plug-ins without building a report.
QJsonObject CInspectReport::describePlugin(const CBlockPlugin &plugin)
{
    QJsonObject description{
            {QStringLiteral("file"), QDir::toNativeSeparators(plugin.getFileName())},
            {QStringLiteral("iid"), plugin.getIid()},
            {QStringLiteral("className"), plugin.getClassName()},
            {QStringLiteral("qtVersion"),
             CPluginCompatibility::getVersionName(plugin.getQtVersion())},
            {QStringLiteral("debug"), plugin.isDebug()}};
    // The type and the display name come from the plug-in's own object. Without one, both keys are
    // left out and the rest of the description still holds.
    if (CBlock *pluginObject = plugin.getPluginObject()) {
        description.insert(QStringLiteral("blockType"), pluginObject->getBlockType());
        description.insert(QStringLiteral("displayName"), pluginObject->getBlockShowName());
    }
    return description;
}

void CInspectReport::setPlugin(const CBlockPlugin &plugin)
{
    m_report.insert(QStringLiteral("plugin"), describePlugin(plugin));
}

// The block must not be null. It is only read here, but through its own methods, so code of the
// plug-in runs during the call.
void CInspectReport::setBlock(CBlock *block, bool isPluginObject)
{
    // "displayName" is what the block's method returns and "_ShowName" is the raw property, so a
    // difference between them stays visible. A block without that property gives null.
    m_report.insert(QStringLiteral("block"),
                    QJsonObject{{QStringLiteral("createdBy"),
                                 isPluginObject ? QStringLiteral("plug-in object")
                                                : QStringLiteral("meta-object constructor")},
                                {QStringLiteral("type"), block->getBlockType()},
                                {QStringLiteral("displayName"), block->getBlockShowName()},
                                {QStringLiteral("_ShowName"),
                                 QJsonValue::fromVariant(block->property("_ShowName"))},
                                {QStringLiteral("iconSizes"),
                                 QJsonArray::fromStringList(
                                         CReportText::getIconSizes(block->getBlockIcon()))}});
    m_report.insert(QStringLiteral("inputs"), describePorts(CPortInfo::getInPorts(block)));
    m_report.insert(QStringLiteral("outputs"), describePorts(CPortInfo::getOutPorts(block)));
    m_report.insert(QStringLiteral("propertyPanel"),
                    describePanel(CPropertyPanelModel(block).getProperties()));
    // A null text is kept apart from "", which says the block has no problem.
    const QString errorInfo = block->getErrorInfo();
    // The null case needs a QJsonValue() of its own, because a null QString put into a QJsonValue
    // would become an empty string.
    m_report.insert(QStringLiteral("configurationCheck"),
                    errorInfo.isNull() ? QJsonValue() : QJsonValue(errorInfo));
}

void CInspectReport::setEdits(const QVector<CEdit> &edits, CEditScript::EResult result,
                              int appliedCount)
{
    QJsonArray array;
    // Goes through the whole script, so edits after a refusal are listed as well.
    for (int i = 0; i < edits.size(); ++i) {
        array.append(QJsonObject{{QStringLiteral("name"), edits.at(i).getName()},
                                 {QStringLiteral("value"), edits.at(i).getText()},
                                 {QStringLiteral("origin"), edits.at(i).getOrigin()},
                                 {QStringLiteral("result"), editResult(i, result, appliedCount)}});
    }
    m_report.insert(QStringLiteral("edits"), array);
}

void CInspectReport::setNotifications(const QVector<CNotification> &notifications)
{
    QJsonArray array;
    for (const CNotification &notification : notifications) {
        QJsonObject entry{{QStringLiteral("signal"), notification.getSignalName()},
                          {QStringLiteral("refusal"), notification.isRefusal()}};
        // An entry has either "port" or "arguments", not both. A signal without a port and without
        // arguments gets an empty array.
        if (notification.getPortName().isEmpty()) {
            entry.insert(QStringLiteral("arguments"),
                         QJsonArray::fromStringList(notification.getArguments()));
        } else {
            entry.insert(QStringLiteral("port"), notification.getPortName());
        }
        array.append(entry);
    }
    m_report.insert(QStringLiteral("notifications"), array);
}

// Returns a copy, which later calls of the setters do not change.
QJsonObject CInspectReport::toJson() const
{
    return m_report;
}
