/*
 * Looks up an error code in a table of source strings and translates the match when it is asked
 * for. File errors take Qt's own message in brackets after the words. Host reasons have numbered
 * places instead, filled with the reason's details and, last, the sentence for its cause, which
 * describe makes by calling itself. The tables hold plain literals, so a change of wording also
 * changes the key under which its translation is found.
 */
#include "cerrorwords.h"

#include "cportnames.h"

#include <QtCore/QFileDevice>

namespace {

// One row of a table: a code and its source text. The text is only marked for translation, so it
// has to go through tr in the CErrorWords context before it is shown.
template<typename T>
struct SWords
{
    T key;
    const char *text;
};

// Searches from the top and returns the first match, or null when the table has no row for the
// key. The table is taken by reference to keep its size N, which the loop needs, and the key has
// its own type K so that it plays no part in deducing T.
template<typename T, int N, typename K>
const char *findWords(const SWords<T> (&table)[N], const K &key)
{
    for (const SWords<T> &entry : table) {
        if (entry.key == key)
            return entry.text;
    }
    return nullptr;
}

// NoError and UnspecifiedError have no row here; withDetail words them with unknownError and still
// adds Qt's message.
const SWords<QFileDevice::FileError> fileErrors[]
        = {{QFileDevice::ReadError, QT_TRANSLATE_NOOP("CErrorWords", "读取出错")},
           {QFileDevice::WriteError, QT_TRANSLATE_NOOP("CErrorWords", "写入出错")},
           {QFileDevice::FatalError, QT_TRANSLATE_NOOP("CErrorWords", "严重错误")},
           {QFileDevice::ResourceError, QT_TRANSLATE_NOOP("CErrorWords", "系统资源不足")},
           {QFileDevice::OpenError, QT_TRANSLATE_NOOP("CErrorWords", "无法打开")},
           {QFileDevice::AbortError, QT_TRANSLATE_NOOP("CErrorWords", "操作已中止")},
           {QFileDevice::TimeOutError, QT_TRANSLATE_NOOP("CErrorWords", "超时")},
           {QFileDevice::RemoveError, QT_TRANSLATE_NOOP("CErrorWords", "无法删除")},
           {QFileDevice::RenameError, QT_TRANSLATE_NOOP("CErrorWords", "无法改名")},
           {QFileDevice::PositionError, QT_TRANSLATE_NOOP("CErrorWords", "无法定位")},
           {QFileDevice::ResizeError, QT_TRANSLATE_NOOP("CErrorWords", "无法改变大小")},
           {QFileDevice::PermissionsError, QT_TRANSLATE_NOOP("CErrorWords", "没有权限")},
           {QFileDevice::CopyError, QT_TRANSLATE_NOOP("CErrorWords", "无法复制")}};

// Each of the host kit's reasons, with the values it names in the same order.
const SWords<CHostReason::ECode> reasons[] = {
        {CHostReason::ReasonNone, ""},
        {CHostReason::ReasonNoSuchFile, QT_TRANSLATE_NOOP("CErrorWords", "文件不存在")},
        {CHostReason::ReasonNoSuchFolder, QT_TRANSLATE_NOOP("CErrorWords", "文件夹不存在")},
        {CHostReason::ReasonFolderNotFile,
         QT_TRANSLATE_NOOP("CErrorWords", "这是文件夹，不是文件")},
        {CHostReason::ReasonFileNotFolder,
         QT_TRANSLATE_NOOP("CErrorWords", "这是文件，不是文件夹")},
        {CHostReason::ReasonNotRegularFile, QT_TRANSLATE_NOOP("CErrorWords", "不是普通文件")},
        {CHostReason::ReasonKernelFile,
         QT_TRANSLATE_NOOP("CErrorWords", "这是内核在 /proc 或 /sys 中的文件，不可读取")},
        {CHostReason::ReasonEndlessFile,
         QT_TRANSLATE_NOOP("CErrorWords", "这是不会结束的特殊文件（它在等待更多数据）")},
        {CHostReason::ReasonNoReadPermission, QT_TRANSLATE_NOOP("CErrorWords", "没有读取权限")},
        {CHostReason::ReasonNoFolderReadPermission,
         QT_TRANSLATE_NOOP("CErrorWords", "没有读取这个文件夹的权限")},
        {CHostReason::ReasonNoFolderSearchPermission,
         QT_TRANSLATE_NOOP("CErrorWords", "没有进入这个文件夹的权限")},
        {CHostReason::ReasonNoPathSearchPermission,
         QT_TRANSLATE_NOOP("CErrorWords", "没有权限进入路径上的某个文件夹")},
        {CHostReason::ReasonSymbolicLinkLoop,
         QT_TRANSLATE_NOOP("CErrorWords", "符号链接构成了循环")},
        {CHostReason::ReasonPathNotFolder,
         QT_TRANSLATE_NOOP("CErrorWords", "路径中有一部分不是文件夹")},
        {CHostReason::ReasonNameTooLong, QT_TRANSLATE_NOOP("CErrorWords", "文件名太长")},
        {CHostReason::ReasonNameNotInLocale,
         QT_TRANSLATE_NOOP("CErrorWords", "文件名不符合系统区域设置的编码")},
        {CHostReason::ReasonTooLarge, QT_TRANSLATE_NOOP("CErrorWords", "超过 %1 MiB 的上限")},
        {CHostReason::ReasonOpenFailed, QT_TRANSLATE_NOOP("CErrorWords", "无法打开（%1）")},
        {CHostReason::ReasonReadFailed, QT_TRANSLATE_NOOP("CErrorWords", "读取出错（%1）")},
        {CHostReason::ReasonNotUtf8, QT_TRANSLATE_NOOP("CErrorWords", "不是有效的 UTF-8 文本")},
        {CHostReason::ReasonByteOrderMark,
         QT_TRANSLATE_NOOP("CErrorWords", "含有字节顺序标记（U+FEFF），它只能出现在文件的开头")},
        {CHostReason::ReasonNotNameValue,
         QT_TRANSLATE_NOOP("CErrorWords", "“%1”不是“名称=值”的形式")},
        {CHostReason::ReasonSpaceAroundName,
         QT_TRANSLATE_NOOP("CErrorWords", "“%1”的名称前后有空白")},
        {CHostReason::ReasonNul, QT_TRANSLATE_NOOP("CErrorWords", "%1=%2 中有 NUL 字符")},
        {CHostReason::ReasonNotWritable, QT_TRANSLATE_NOOP("CErrorWords", "%1=%2：属性 %1 不可写")},
        {CHostReason::ReasonNotConvertible,
         QT_TRANSLATE_NOOP("CErrorWords", "%1=%2：“%2”不能转换为属性 %1 的类型 %3")},
        {CHostReason::ReasonNotPropertyStrict,
         QT_TRANSLATE_NOOP("CErrorWords", "%1=%2：%1 不是功能块的属性（--strict）")},
        {CHostReason::ReasonRefused,
         QT_TRANSLATE_NOOP("CErrorWords", "%1=%2：功能块拒绝了这项编辑：%3")},
        {CHostReason::ReasonNewProperty,
         QT_TRANSLATE_NOOP("CErrorWords", "%1 不是功能块的属性；已作为新的文本属性写入")},
        {CHostReason::ReasonNotQtPlugin, QT_TRANSLATE_NOOP("CErrorWords", "不是 Qt 插件（%1）")},
        {CHostReason::ReasonOtherInterface,
         QT_TRANSLATE_NOOP("CErrorWords", "接口标识为“%1”，不是“%2”")},
        {CHostReason::ReasonNoQtVersion,
         QT_TRANSLATE_NOOP("CErrorWords",
                           "它的元数据没有记录 Qt 版本：请用 Qt %1 或更早的 Qt %2 构建它")},
        {CHostReason::ReasonNewerQt,
         QT_TRANSLATE_NOOP("CErrorWords",
                           "它用 Qt %1 构建，而本程序运行在 Qt %2 上：请用 Qt %2 或更早的版本"
                           "构建它")},
        {CHostReason::ReasonOtherMajorQt,
         QT_TRANSLATE_NOOP("CErrorWords",
                           "它用 Qt %1 构建，而本程序运行在 Qt %2 上：请用 Qt %2 或更早的 Qt %3 "
                           "构建它")},
        {CHostReason::ReasonDebugPlugin,
         QT_TRANSLATE_NOOP("CErrorWords",
                           "它是调试版，而本程序运行在发布版的 Qt %1 上，不加载调试版的插件："
                           "请构建发布版")},
        {CHostReason::ReasonReleasePlugin,
         QT_TRANSLATE_NOOP("CErrorWords",
                           "它是发布版，而本程序运行在调试版的 Qt %1 上，不加载发布版的插件："
                           "请构建调试版")},
        {CHostReason::ReasonNoPlugin,
         QT_TRANSLATE_NOOP("CErrorWords", "在 %1 中没有找到功能块插件")},
        {CHostReason::ReasonNoPluginOffers,
         QT_TRANSLATE_NOOP("CErrorWords", "找到的插件都不提供功能块类型“%1”：%2")},
        {CHostReason::ReasonChoosePlugin,
         QT_TRANSLATE_NOOP("CErrorWords", "找到 %1 个功能块插件，请用 --block 选择一个：%2")},
        {CHostReason::ReasonTypeClash,
         QT_TRANSLATE_NOOP("CErrorWords", "%1 个插件提供功能块类型“%2”：采用 %3，不用 %4")},
        {CHostReason::ReasonLoadFailed, QT_TRANSLATE_NOOP("CErrorWords", "无法加载（%1）")},
        {CHostReason::ReasonUnloadFailed, QT_TRANSLATE_NOOP("CErrorWords", "无法卸载（%1）")},
        {CHostReason::ReasonNotBlock,
         QT_TRANSLATE_NOOP("CErrorWords", "插件对象 %1 不是功能块")},
        {CHostReason::ReasonNoBlockConstructor,
         QT_TRANSLATE_NOOP("CErrorWords", "类 %1 没有可调用的无参数构造函数")},
        {CHostReason::ReasonNotLoaded, QT_TRANSLATE_NOOP("CErrorWords", "未加载")},
        {CHostReason::ReasonNote, QT_TRANSLATE_NOOP("CErrorWords", "注意：%1")},
        {CHostReason::ReasonSkipped, QT_TRANSLATE_NOOP("CErrorWords", "已跳过 %1")}};

// Stops the build when a reason is added without a row. It compares the number of rows and not
// their codes, so each code needs exactly one row of its own: describe hands the found text to tr
// without a check for null.
static_assert(sizeof(reasons) / sizeof(reasons[0]) == CHostReason::ReasonCount,
              "every reason has the editor's words");

// Kept as marked literals, not as translated strings: a tr call at static initialisation would run
// before the application could install a translator.
const char *const unknownError = QT_TRANSLATE_NOOP("CErrorWords", "出错");
const char *const withDetailText = QT_TRANSLATE_NOOP("CErrorWords", "%1（%2）");

// Null words stand for an error without a row and become the general "出错". With the detail
// "Permission denied", the words "没有权限" become "没有权限（Permission denied）"; an empty detail leaves
// the words alone, without empty brackets.
QString withDetail(const char *words, const QString &detail)
{
    const QString text = CErrorWords::tr(words ? words : unknownError);
    // The words and the detail are filled in by one arg call, so a percent sign and digit in the
    // system's message are not taken for a place to fill.
    return detail.isEmpty() ? text : CErrorWords::tr(withDetailText).arg(text, detail);
}

} // namespace

QString CErrorWords::describeFileError(const QFileDevice &file)
{
    // The message is read from the file as it is now, so this has to be called before another
    // operation on the file resets or replaces its error.
    return withDetail(findWords(fileErrors, file.error()), file.errorString());
}

QString CErrorWords::describe(const CHostReason &reason)
{
    // The order of the values matters, as the texts refer to them by number. The details come
    // first in their own order and the cause follows: with two details, the cause's sentence is
    // the third value.
    QStringList values;
    for (const QString &detail : reason.getDetails())
        values.append(CPortNames::getShownType(detail));
    const CHostReason cause = reason.getCause();
    // This check also ends the recursion: a chain of causes is followed until a reason has none.
    // Each cause brings its own origin with it, inside the outer sentence.
    if (!cause.isNone())
        values.append(describe(cause));
    const QString text = CHostReason::fill(tr(findWords(reasons, reason.getCode())), values);
    // The origin goes in front of the filled text, so "未加载" from the origin "a.so" reads
    // "a.so：未加载"; without an origin there is no leading colon.
    return reason.getOrigin().isEmpty() ? text : tr("%1：%2").arg(reason.getOrigin(), text);
}
