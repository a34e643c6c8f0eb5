/*
 * Holds the table of conformance rules and the function behind each. A rule function looks at the
 * metadata record, the file's bytes, the plug-in object or a block, and returns a result without a
 * rule name, which apply() adds. The record rules need only the plug-in; the later ones use its
 * object or subject.block unchecked, so the stages must run in order. The subject is shared by the
 * rules: checkTypeName() stores the block type there, and checkChoiceItems() reads the values
 * written by the monkey. checkStructure() repeats the structural rules alone on a block.
 */
#include "cconformancerules.h"

#include "cbinaryfile.h"
#include "cblockplugin.h"
#include "celfexports.h"
#include "celfimage.h"
#include "celfversionneeds.h"
#include "cpeexports.h"
#include "cplugincatalog.h"
#include "cplugincompatibility.h"
#include "cpropertypanelmodel.h"
#include "creporttext.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>

namespace {

// Gives "1 hint", but "0 hints" and "2 hints".
QString counted(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(QString::number(count),
                                       QLatin1String(count == 1 ? one : many));
}

QString joined(QStringList names)
{
    names.sort();
    return names.join(QLatin1String(", "));
}

CRuleResult checkRecordKeys(CCheckSubject &subject)
{
    const QStringList expected{QStringLiteral("IID"), QStringLiteral("MetaData"),
                               QStringLiteral("className"), QStringLiteral("debug"),
                               QStringLiteral("version")};
    // Compared in both directions, so one message can report both kinds of fault, such as "missing
    // debug; unexpected extra".
    const QStringList keys = subject.plugin->getMetaData().keys();
    QStringList missing, unexpected;
    for (const QString &key : expected) {
        if (!keys.contains(key))
            missing.append(key);
    }
    for (const QString &key : keys) {
        if (!expected.contains(key))
            unexpected.append(key);
    }
    if (missing.isEmpty() && unexpected.isEmpty())
        return CRuleResult::passed(joined(keys));
    QStringList problems;
    if (!missing.isEmpty())
        problems.append(QStringLiteral("missing %1").arg(joined(missing)));
    if (!unexpected.isEmpty())
        problems.append(QStringLiteral("unexpected %1").arg(joined(unexpected)));
    return CRuleResult::failed(problems.join(QLatin1String("; ")));
}

CRuleResult checkRecordIid(CCheckSubject &subject)
{
    const QString iid = subject.plugin->getIid();
    if (iid == CPluginCatalog::getInterfaceId())
        return CRuleResult::passed(CReportText::quoted(iid));
    return CRuleResult::failed(QStringLiteral("%1 is not %2")
                                       .arg(CReportText::quoted(iid),
                                            CReportText::quoted(CPluginCatalog::getInterfaceId())));
}

// The newest Qt release whose symbol versions (Qt_5.15) the file needs of a Qt library, as
// major << 16 | minor << 8; 0 when it needs none or is no ELF file.
int getNeededQtVersion(const QString &fileName, QString *need, QString *error)
{
    QByteArray bytes;
    CElfImage image;
    QVector<CElfVersionNeeds::SNeed> needs;
    // A result of -1, with *error set, means that the file could not be read or parsed. It is kept
    // apart from 0, which lets the version rule go on.
    if (!CBinaryFile::read(fileName, &bytes, error))
        return -1;
    if (!CElfImage::isElf(bytes))
        return 0;
    if (!image.open(bytes, error) || !CElfVersionNeeds::read(image, &needs, error))
        return -1;
    // Anchored at both ends, so that versions without a minor number, such as Qt_5 or
    // Qt_5_PRIVATE_API, are passed over.
    static const QRegularExpression qtVersion(QStringLiteral("^Qt_(\\d+)\\.(\\d+)$"));
    int newest = 0;
    for (const CElfVersionNeeds::SNeed &each : needs) {
        const QRegularExpressionMatch match = qtVersion.match(each.version);
        if (!each.file.startsWith(QLatin1String("libQt")) || !match.hasMatch())
            continue;
        // Qt_5.15 becomes 5 << 16 | 15 << 8 = 0x050f00. Packed so, releases compare as plain
        // numbers: 5.9 is 0x050900 and rightly comes before 5.15, which a comparison of the texts
        // would get wrong.
        const int version = (match.captured(1).toInt() << 16) | (match.captured(2).toInt() << 8);
        // *need is written together with newest, so it names the entry that set the maximum; among
        // equal versions the first one stays.
        if (version > newest) {
            newest = version;
            *need = QStringLiteral("%1 of %2").arg(each.version, each.file);
        }
    }
    return newest;
}

CRuleResult checkRecordVersion(CCheckSubject &subject)
{
    const CPluginCompatibility host;
    const int version = subject.plugin->getQtVersion();
    // The host's own refusal is decided first; the file's bytes are read only for a version that
    // this host accepts.
    const CHostReason refusal = host.getVersionRefusal(version);
    if (!refusal.isNone())
        return CRuleResult::failed(refusal.describe());
    QString need, error;
    const int needed = getNeededQtVersion(subject.plugin->getFileName(), &need, &error);
    if (needed < 0)
        return CRuleResult::failed(error);
    // Only major and minor count. A record of 5.12.8 is 0x050c08, cut to 0x050c00, which is below
    // a need of 0x050f00 and fails; 5.15.2 is cut to 0x050f00 and passes. A file without such
    // needs gives 0, and nothing is below that.
    if ((version & 0xffff00) < needed)
        return CRuleResult::failed(
                QStringLiteral("the record claims Qt %1, but the file needs Qt %2.%3 (%4): "
                               "a Qt older than that does not load it")
                        .arg(CPluginCompatibility::getVersionName(version),
                             QString::number(needed >> 16), QString::number((needed >> 8) & 0xff),
                             need));
    return CRuleResult::passed(
            QStringLiteral("Qt %1, this host runs Qt %2")
                    .arg(CPluginCompatibility::getVersionName(version),
                         CPluginCompatibility::getVersionName(host.getQtVersion())));
}

CRuleResult checkRecordDebug(CCheckSubject &subject)
{
    const CPluginCompatibility host;
    // Where the host does not refuse a mix of debug and release, the record's flag decides
    // nothing, so the rule neither passes nor fails.
    if (!host.isMixRefused())
        return CRuleResult::notApplicable(
                QStringLiteral("Qt does not compare it on this platform"));
    const CHostReason refusal = host.getBuildRefusal(subject.plugin->isDebug());
    if (!refusal.isNone())
        return CRuleResult::failed(refusal.describe());
    return CRuleResult::passed(CPluginCompatibility::getBuildName(subject.plugin->isDebug()));
}

// The exports of an ELF or PE file, a passed result; not applicable to other formats, and
// failed with the reason for a file that cannot be read.
CRuleResult readExports(const QString &fileName, QStringList *exports)
{
    QByteArray bytes;
    QString error;
    CElfImage image;
    if (!CBinaryFile::read(fileName, &bytes, &error))
        return CRuleResult::failed(error);
    // The format is told from the bytes, not from the file name's ending. An ELF file is opened as
    // an image before its exports are read; a PE file is read straight from the bytes.
    if (CElfImage::isElf(bytes)) {
        if (!image.open(bytes, &error) || !CElfExports::read(image, exports, &error))
            return CRuleResult::failed(error);
    } else if (CPeExports::isPe(bytes)) {
        if (!CPeExports::read(bytes, exports, &error))
            return CRuleResult::failed(error);
    } else {
        return CRuleResult::notApplicable(
                QStringLiteral("exports are read from ELF and PE files only"));
    }
    return CRuleResult::passed(QString());
}

CRuleResult checkRecordExports(CCheckSubject &subject)
{
    // A hostile file may export thousands; a few name the fault.
    const int shownExports = 10;
    QStringList exports;
    const CRuleResult read = readExports(subject.plugin->getFileName(), &exports);
    // Hands on both a failure and "not applicable" as they are. Only a passed read has filled
    // exports with names worth comparing.
    if (read.getStatus() != CRuleResult::StatusPassed)
        return read;
    const QStringList entryPoints{QStringLiteral("qt_plugin_instance"),
                                  QStringLiteral("qt_plugin_query_metadata")};
    // Sorted to match entryPoints, which is written in sorted order, so the order in the file's
    // export table does not matter. The lists must then be equal: a missing, an additional or a
    // repeated name fails.
    std::sort(exports.begin(), exports.end());
    if (exports == entryPoints)
        return CRuleResult::passed(joined(exports));
    const int count = exports.size();
    // Cut after sorting, so the names shown are the first ten in order. With 13 exports the
    // message lists ten and ends in "and 3 more".
    QString shown = joined(exports.mid(0, shownExports));
    if (count > shownExports)
        shown += QStringLiteral(" and %1 more").arg(count - shownExports);
    return CRuleResult::failed(QStringLiteral("exports %1 symbols, not the two entry points: %2")
                                       .arg(QString::number(count), shown));
}

CRuleResult checkInstance(CCheckSubject &subject)
{
    QObject *first = subject.plugin->getInstance();
    if (!first)
        return CRuleResult::failed(subject.plugin->getErrorString());
    const QString className = QString::fromUtf8(first->metaObject()->className());
    // Asked for a second time on purpose: the plug-in must keep handing out the one object, so the
    // pointers are compared.
    if (subject.plugin->getInstance() != first)
        return CRuleResult::failed(QStringLiteral("instance() gave two different objects"));
    // getInstance() gives a plain QObject; the cast goes by its meta-object and gives null for an
    // object that is no CBlock.
    if (!qobject_cast<CBlock *>(first))
        return CRuleResult::failed(
                QStringLiteral("the plug-in object, a %1, does not cast to CBlock").arg(className));
    return CRuleResult::passed(QStringLiteral("%1, the same object twice").arg(className));
}

// Qt's records name the class without its namespace.
CRuleResult checkRecordClass(CCheckSubject &subject)
{
    // A record without className gives an empty text here, which matches no class and so fails.
    const QString recorded
            = subject.plugin->getMetaData().value(QLatin1String("className")).toString();
    // Takes what follows the last "::", so "a::b::CGain" gives "CGain"; a name without a namespace
    // stays whole.
    const QString actual
            = QString::fromUtf8(subject.plugin->getPluginObject()->metaObject()->className())
                      .section(QLatin1String("::"), -1);
    if (recorded == actual)
        return CRuleResult::passed(CReportText::quoted(recorded));
    return CRuleResult::failed(
            QStringLiteral("the record names the class %1, but the instance is a %2")
                    .arg(CReportText::quoted(recorded), actual));
}

// The meta-object lists only constructors marked Q_INVOKABLE. One whose arguments all have
// defaults counts too, because moc lists it again for each shorter argument list, down to none.
bool hasDefaultConstructor(const QMetaObject *metaObject)
{
    for (int i = 0; i < metaObject->constructorCount(); ++i) {
        if (metaObject->constructor(i).parameterCount() == 0)
            return true;
    }
    return false;
}

CRuleResult checkConstructor(CCheckSubject &subject)
{
    CBlock *pluginObject = subject.plugin->getPluginObject();
    const QString className = QString::fromUtf8(pluginObject->metaObject()->className());
    if (!hasDefaultConstructor(pluginObject->metaObject()))
        return CRuleResult::failed(
                QStringLiteral("%1 has no invokable constructor without arguments").arg(className));
    CHostReason error;
    CBlock *first = subject.plugin->createBlock(&error);
    CBlock *second = subject.plugin->createBlock(&error);
    // Two calls must give two blocks that differ from each other and from the plug-in object; a
    // constructor that fails or a block handed out twice is caught here.
    const bool fresh
            = first && second && first != second && first != pluginObject && second != pluginObject;
    // A set holds a block only once even when both calls returned it, so nothing is deleted twice.
    // The plug-in object is taken out because it is not this rule's to delete. The clean-up comes
    // before the verdict, so a failure leaks nothing.
    QSet<CBlock *> made{first, second};
    made.remove(nullptr);
    made.remove(pluginObject);
    qDeleteAll(made);
    if (!fresh)
        return CRuleResult::failed(
                QStringLiteral("two calls of the constructor did not make two new blocks"));
    return CRuleResult::passed(QStringLiteral("%1(), a new block each time").arg(className));
}

CRuleResult checkTypeName(CCheckSubject &subject)
{
    const QString type = subject.block->getBlockType();
    if (type.isEmpty())
        return CRuleResult::failed(QStringLiteral("getBlockType() is empty"));
    // Stored only when it is not empty. After a failure blockType stays empty, and the comparison
    // of types between plug-ins leaves this one out.
    subject.blockType = type;
    return CRuleResult::passed(CReportText::quoted(type));
}

CRuleResult checkDisplayName(CCheckSubject &subject)
{
    const QString name = subject.block->getBlockShowName();
    if (name.isEmpty())
        return CRuleResult::failed(QStringLiteral("getBlockShowName() is empty"));
    return CRuleResult::passed(CReportText::quoted(name));
}

// A host shows a placed block by its _ShowName.
CRuleResult checkShowName(CCheckSubject &subject)
{
    // property() gives an invalid value for a name that is neither declared nor set dynamically,
    // which tells a missing _ShowName from an empty one.
    const QVariant showName = subject.block->property("_ShowName");
    if (!showName.isValid())
        return CRuleResult::failed(
                QStringLiteral("_ShowName is not set; a host shows the block by it"));
    // Goes by the stored type, so a number fails although toString() would turn it into a text.
    if (showName.userType() != QMetaType::QString || showName.toString().isEmpty())
        return CRuleResult::failed(QStringLiteral("_ShowName is not a text, or empty: %1")
                                           .arg(CReportText::quoted(showName.toString())));
    return CRuleResult::passed(CReportText::quoted(showName.toString()));
}

CRuleResult checkErrorInfo(CCheckSubject &subject)
{
    const QString info = subject.block->getErrorInfo();
    // Tests for null, not for empty: a block that returns "" passes, one that returns QString()
    // fails.
    if (info.isNull())
        return CRuleResult::failed(CReportText::getNullErrorInfo());
    return CRuleResult::passed(CReportText::quoted(info));
}

CRuleResult checkIcon(CCheckSubject &subject)
{
    const QIcon icon = subject.block->getBlockIcon();
    if (icon.isNull())
        return CRuleResult::failed(QStringLiteral("getBlockIcon() is a null icon"));
    const QStringList sizes = CReportText::getIconSizes(icon);
    // An icon of a file or resource that is not there is not null, but has no size.
    if (sizes.isEmpty())
        return CRuleResult::failed(
                QStringLiteral("getBlockIcon() offers no sizes: is its file or resource missing?"));
    return CRuleResult::passed(QStringLiteral("sizes %1").arg(sizes.join(QLatin1String(", "))));
}

// Gives the first name that repeats an earlier one: "a", "b", "a", "b" gives "a". A null text
// means that there is none, so callers test isNull().
QString findDuplicate(const QStringList &names)
{
    QSet<QString> seen;
    for (const QString &name : names) {
        if (seen.contains(name))
            return name;
        seen.insert(name);
    }
    return QString();
}

// Takes the size and name getters as member pointers, so that inputs and outputs share one loop.
// Ports are numbered from 0.
QStringList portNames(const CBlock *block, int (CBlock::*size)() const,
                      QString (CBlock::*name)(int) const)
{
    QStringList names;
    for (int i = 0; i < (block->*size)(); ++i)
        names.append((block->*name)(i));
    return names;
}

CRuleResult checkPortNames(CCheckSubject &subject)
{
    const QStringList inputs
            = portNames(subject.block, &CBlock::getInPortSize, &CBlock::getInPortName);
    const QStringList outputs
            = portNames(subject.block, &CBlock::getOutPortSize, &CBlock::getOutPortName);
    // Each direction is searched by itself, so an input and an output may have the same name.
    const QString input = findDuplicate(inputs), output = findDuplicate(outputs);
    if (!input.isNull())
        return CRuleResult::failed(
                QStringLiteral("two input ports are named %1").arg(CReportText::quoted(input)));
    if (!output.isNull())
        return CRuleResult::failed(
                QStringLiteral("two output ports are named %1").arg(CReportText::quoted(output)));
    return CRuleResult::passed(counted(inputs.size(), "input", "inputs") + QLatin1String(", ")
                               + counted(outputs.size(), "output", "outputs"));
}

// A property may be declared in the class or added to the object at run time; the meta-object
// knows only the first kind, so both places are searched.
bool hasProperty(const QObject *object, const QByteArray &name)
{
    return object->metaObject()->indexOfProperty(name.constData()) >= 0
            || object->dynamicPropertyNames().contains(name);
}

CRuleResult checkEditTypes(CCheckSubject &subject)
{
    // The key made for an empty name serves as the prefix that marks a hint; what follows it in a
    // longer key is taken as the property's name.
    const QByteArray prefix = CPropertyPanelModel::getEditTypeKey(QString());
    const QSet<int> knownKinds{ValueEditText, ValueEditInteger, ValueEditChoice};
    int count = 0;
    for (const QByteArray &key : subject.block->dynamicPropertyNames()) {
        if (!key.startsWith(prefix))
            continue;
        ++count;
        const QByteArray name = key.mid(prefix.size());
        if (!hasProperty(subject.block, name))
            return CRuleResult::failed(
                    QStringLiteral("%1 names no property").arg(QString::fromUtf8(key)));
        bool isInt = false;
        // toInt() also converts, so a text such as "2" is read as a number. isInt tells a real 0
        // from a value that cannot be converted, which gives 0 as well.
        const int kind = subject.block->property(key.constData()).toInt(&isInt);
        if (!isInt || !knownKinds.contains(kind))
            return CRuleResult::failed(
                    QStringLiteral("%1 is %2, an editor kind the host does not know")
                            .arg(QString::fromUtf8(key),
                                 subject.block->property(key.constData()).toString()));
    }
    return CRuleResult::passed(counted(count, "hint", "hints"));
}

CRuleResult checkChoiceItems(CCheckSubject &subject)
{
    int count = 0;
    for (const CPanelProperty &property : CPropertyPanelModel(subject.block).getProperties()) {
        if (property.getEditType() != ValueEditChoice)
            continue;
        ++count;
        const QString name = property.getName();
        const QByteArray itemsKey = CPropertyPanelModel::getItemsKey(name);
        // The stored type must be a string list itself. A single text is refused here even though
        // it could be converted to a list.
        if (subject.block->property(itemsKey.constData()).userType() != QMetaType::QStringList)
            return CRuleResult::failed(QStringLiteral("choice %1 has no list %2")
                                               .arg(name, QString::fromUtf8(itemsKey)));
        const QString value = property.getValue().toString();
        const auto written = subject.writtenValues.constFind(name);
        // With the list "a", "b" and "x" written by the monkey, a block that holds "x" passes and
        // one that holds "y" fails. Before any edit writtenValues is empty, so the list alone
        // decides.
        const bool kept = written != subject.writtenValues.constEnd() && written.value() == value;
        if (!property.getItems().contains(value) && !kept)
            return CRuleResult::failed(QStringLiteral("choice %1 holds %2, which its list lacks")
                                               .arg(name, CReportText::quoted(value)));
    }
    return CRuleResult::passed(counted(count, "choice", "choices"));
}

CRuleResult checkPropertyLabels(CCheckSubject &subject)
{
    // Covers the properties that the panel model lists, so the labels tested are those the panel
    // would have.
    const QVector<CPanelProperty> properties = CPropertyPanelModel(subject.block).getProperties();
    for (const CPanelProperty &property : properties) {
        if (property.getLabel().isEmpty())
            return CRuleResult::failed(QStringLiteral("getPropertyShowName(%1) is empty")
                                               .arg(CReportText::quoted(property.getName())));
    }
    return CRuleResult::passed(counted(properties.size(), "property", "properties"));
}

} // namespace

QVector<CConformanceRules::SRule> CConformanceRules::getRules()
{
    // The first flag marks a rule whose failure keeps the plug-in from being loaded, the second a
    // structural one. Entries are grouped by stage in running order, which keeps getRuleNames() in
    // the order of a verdict; a new rule belongs within its stage's group. A structural rule must
    // work on a block alone, because checkStructure() runs it outside the stages.
    static const QVector<SRule> rules{
            {"record-keys", StageRecord, false, false, "while its record is read", checkRecordKeys},
            {"record-iid", StageRecord, true, false, "while its record is read", checkRecordIid},
            {"record-version", StageRecord, true, false, "while its record is read",
             checkRecordVersion},
            {"record-debug", StageRecord, true, false, "while its record is read",
             checkRecordDebug},
            {"record-exports", StageRecord, false, false, "while its exports are read",
             checkRecordExports},
            {"instance", StageLoading, false, false, "while loading", checkInstance},
            {"record-class", StagePluginObject, false, false, "while loading", checkRecordClass},
            {"constructor", StagePluginObject, false, false, "in its constructor",
             checkConstructor},
            {"type-name", StageBlock, false, false, "in getBlockType", checkTypeName},
            {"display-name", StageBlock, false, false, "in getBlockShowName", checkDisplayName},
            {"show-name", StageBlock, false, false, "while its properties are read", checkShowName},
            {"error-info", StageBlock, false, true, "in getErrorInfo", checkErrorInfo},
            {"icon", StageBlock, false, false, "in getBlockIcon", checkIcon},
            {"port-names", StageBlock, false, true, "in its port names", checkPortNames},
            {"edit-types", StageBlock, false, true, "while its properties are read",
             checkEditTypes},
            {"choice-items", StageBlock, false, true, "while its properties are read",
             checkChoiceItems},
            {"property-labels", StageBlock, false, true, "in getPropertyShowName",
             checkPropertyLabels}};
    return rules;
}

CRuleResult CConformanceRules::apply(const SRule &rule, CCheckSubject &subject)
{
    CRuleResult result = rule.check(subject);
    // The table is the one source of the name, so a result cannot carry another name than its
    // entry.
    result.setRule(QLatin1String(rule.name));
    return result;
}

CRuleResult CConformanceRules::checkSharedType(const QString &type, const QStringList &otherFiles)
{
    QStringList shown;
    // The paths are turned to the platform's form first and then sorted by joined(), so the
    // message does not depend on the order in which the files were checked.
    for (const QString &file : otherFiles)
        shown.append(QDir::toNativeSeparators(file));
    return CRuleResult::failed(QStringLiteral("%1 is also the type of %2")
                                       .arg(CReportText::quoted(type), joined(shown)));
}

// Needs subject.block to be set, as each structural rule reads it. It stops at the first failure
// in table order, whose result names the rule; the passed result carries no rule name.
CRuleResult CConformanceRules::checkStructure(CCheckSubject &subject)
{
    for (const SRule &rule : getRules()) {
        if (!rule.structural)
            continue;
        const CRuleResult result = apply(rule, subject);
        if (result.isFailed())
            return result;
    }
    return CRuleResult::passed(QString());
}
