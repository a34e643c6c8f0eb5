#include "cerrorwords.h"

#include "cplaceholderblock.h"

#include <QtCore/QFileDevice>
#include <QtCore/QMetaProperty>

namespace {

template<typename T>
struct SWords
{
    T key;
    const char *text;
};

template<typename T, int N, typename K>
const char *findWords(const SWords<T> (&table)[N], const K &key)
{
    for (const SWords<T> &entry : table) {
        if (entry.key == key)
            return entry.text;
    }
    return nullptr;
}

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

// CInputFile's own reasons.
const SWords<QLatin1String> inputProblems[] = {
        {QLatin1String("no such file"), QT_TRANSLATE_NOOP("CErrorWords", "文件不存在")},
        {QLatin1String("a folder, not a file"),
         QT_TRANSLATE_NOOP("CErrorWords", "这是文件夹，不是文件")},
        {QLatin1String("not a regular file"), QT_TRANSLATE_NOOP("CErrorWords", "不是普通文件")},
        {QLatin1String("no permission to read it"), QT_TRANSLATE_NOOP("CErrorWords", "没有读取权限")},
        {QLatin1String("no permission to search a folder on its path"),
         QT_TRANSLATE_NOOP("CErrorWords", "没有权限进入路径上的某个文件夹")},
        {QLatin1String("a loop of symbolic links"),
         QT_TRANSLATE_NOOP("CErrorWords", "符号链接构成了循环")},
        {QLatin1String("a part of its path is not a folder"),
         QT_TRANSLATE_NOOP("CErrorWords", "路径中有一部分不是文件夹")},
        {QLatin1String("its name is too long"), QT_TRANSLATE_NOOP("CErrorWords", "文件名太长")},
        {QLatin1String("its name is not valid in the locale's encoding"),
         QT_TRANSLATE_NOOP("CErrorWords", "文件名不符合系统区域设置的编码")},
        {QLatin1String("a file of the kernel's /proc or /sys, not one to read"),
         QT_TRANSLATE_NOOP("CErrorWords", "这是内核在 /proc 或 /sys 中的文件，不可读取")},
        {QLatin1String("a special file that does not end (it waits for more data)"),
         QT_TRANSLATE_NOOP("CErrorWords", "这是不会结束的特殊文件（它在等待更多数据）")}};

// CInputFile says "larger than the limit of <n> MiB".
const QLatin1String sizeLimitStart("larger than the limit of ");
const QLatin1String sizeLimitEnd(" MiB");

const char *const unknownError = QT_TRANSLATE_NOOP("CErrorWords", "出错");
const char *const withDetailText = QT_TRANSLATE_NOOP("CErrorWords", "%1（%2）");

QString withDetail(const char *words, const QString &detail)
{
    const QString text = CErrorWords::tr(words ? words : unknownError);
    return detail.isEmpty() ? text : CErrorWords::tr(withDetailText).arg(text, detail);
}

} // namespace

QString CErrorWords::describeFileError(const QFileDevice &file)
{
    return withDetail(findWords(fileErrors, file.error()), file.errorString());
}

QString CErrorWords::describeEditProblem(const CEdit &edit, CEdit::EProblem problem,
                                         const QObject *target)
{
    const QString name = CPlaceholderBlock::getShownType(edit.getName());
    const QString text = CPlaceholderBlock::getShownType(edit.getText());
    if (problem == CEdit::ProblemNul)
        return tr("%1=%2 中有 NUL 字符").arg(name, text);
    if (problem == CEdit::ProblemNotWritable)
        return tr("属性 %1 不可写").arg(name);
    const QMetaObject *metaObject = target->metaObject();
    const int index = metaObject->indexOfProperty(edit.getName().toUtf8().constData());
    const QString type = index < 0 ? QString()
                                   : QString::fromLatin1(metaObject->property(index).typeName());
    return tr("%1=%2：“%2”不能转换为属性 %1 的类型 %3").arg(name, text, type);
}

QString CErrorWords::describeInputProblem(const QString &reason)
{
    if (const char *words = findWords(inputProblems, reason))
        return tr(words);
    if (reason.startsWith(sizeLimitStart) && reason.endsWith(sizeLimitEnd)) {
        const int length = reason.size() - sizeLimitStart.size() - sizeLimitEnd.size();
        return tr("超过 %1 MiB 的上限").arg(reason.mid(sizeLimitStart.size(), length));
    }
    return withDetail(QT_TRANSLATE_NOOP("CErrorWords", "无法打开"), reason);
}
