/*
 * Puts file errors, JSON errors and the reasons of CInputFile into translatable words, with the
 * original message in brackets where it adds something. Each table pairs a key with a marked
 * source text; findWords() looks the key up and withDetail() joins words and detail. The tables
 * hold untranslated text and the translation happens at each call, so it follows the translator
 * installed at that moment. A key without an entry still gives a general phrase.
 */
#include "cerrorwords.h"

#include <QtCore/QFileDevice>
#include <QtCore/QJsonParseError>

namespace {

// One row of a table. The text is a string literal, so a pointer to it stays valid as long as the
// program runs and nobody frees it.
template<typename T>
struct SWords
{
    T key;
    const char *text;
};

// N is deduced from the array, so a table can grow without a count to keep in step. K is separate
// from T so that a QString can be compared with QLatin1String keys. The first match wins; null
// means there is none.
template<typename T, int N, typename K>
const char *findWords(const SWords<T> (&table)[N], const K &key)
{
    for (const SWords<T> &entry : table) {
        if (entry.key == key)
            return entry.text;
    }
    return nullptr;
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is. Its
// context has to be the one CErrorWords::tr() looks in, or a translation would not be found. Codes
// without a row, such as UnspecifiedError, get the general words of withDetail().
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

// NoError has no row, so it would also come out as the general words.
const SWords<QJsonParseError::ParseError> jsonErrors[] = {
        {QJsonParseError::UnterminatedObject, QT_TRANSLATE_NOOP("CErrorWords", "对象没有结束")},
        {QJsonParseError::MissingNameSeparator, QT_TRANSLATE_NOOP("CErrorWords", "名称后缺少冒号")},
        {QJsonParseError::UnterminatedArray, QT_TRANSLATE_NOOP("CErrorWords", "数组没有结束")},
        {QJsonParseError::MissingValueSeparator,
         QT_TRANSLATE_NOOP("CErrorWords", "值之间缺少逗号")},
        {QJsonParseError::IllegalValue, QT_TRANSLATE_NOOP("CErrorWords", "非法的值")},
        {QJsonParseError::TerminationByNumber, QT_TRANSLATE_NOOP("CErrorWords", "数字后意外结束")},
        {QJsonParseError::IllegalNumber, QT_TRANSLATE_NOOP("CErrorWords", "非法的数字")},
        {QJsonParseError::IllegalEscapeSequence,
         QT_TRANSLATE_NOOP("CErrorWords", "非法的转义序列")},
        {QJsonParseError::IllegalUTF8String, QT_TRANSLATE_NOOP("CErrorWords", "非法的 UTF-8 文本")},
        {QJsonParseError::UnterminatedString, QT_TRANSLATE_NOOP("CErrorWords", "字符串没有结束")},
        {QJsonParseError::MissingObject, QT_TRANSLATE_NOOP("CErrorWords", "缺少对象")},
        {QJsonParseError::DeepNesting, QT_TRANSLATE_NOOP("CErrorWords", "嵌套太深")},
        {QJsonParseError::DocumentTooLarge, QT_TRANSLATE_NOOP("CErrorWords", "文档太大")},
        {QJsonParseError::GarbageAtEnd, QT_TRANSLATE_NOOP("CErrorWords", "结尾有多余的内容")}};

// CInputFile's own reasons.
const SWords<QLatin1String> inputProblems[]
        = {{QLatin1String("no such file"), QT_TRANSLATE_NOOP("CErrorWords", "文件不存在")},
           {QLatin1String("a folder, not a file"),
            QT_TRANSLATE_NOOP("CErrorWords", "这是文件夹，不是文件")},
           {QLatin1String("not a regular file"), QT_TRANSLATE_NOOP("CErrorWords", "不是普通文件")},
           {QLatin1String("no permission to read it"),
            QT_TRANSLATE_NOOP("CErrorWords", "没有读取权限")},
           {QLatin1String("larger than the limit of 16 MiB"),
            QT_TRANSLATE_NOOP("CErrorWords", "超过 16 MiB 的上限")}};

// Null words stand for an unknown key and become the general phrase; an empty detail leaves the
// brackets out.
QString withDetail(const char *words, const QString &detail)
{
    const QString text = words ? CErrorWords::tr(words) : CErrorWords::tr("出错");
    // Both texts go in with one arg() call. Chained calls would also replace a %2 that happens to
    // stand in the first text.
    return detail.isEmpty() ? text : CErrorWords::tr("%1（%2）").arg(text, detail);
}

} // namespace

QString CErrorWords::describeFileError(const QFileDevice &file)
{
    // The system's message is kept beside the translated words, as it can say more than the code
    // does.
    return withDetail(findWords(fileErrors, file.error()), file.errorString());
}

QString CErrorWords::describeJsonError(const QJsonParseError &error)
{
    return withDetail(findWords(jsonErrors, error.error), error.errorString());
}

QString CErrorWords::describeInputProblem(const QString &reason)
{
    // Matched by the whole text, so these rows have to follow the wording of CInputFile exactly. A
    // known reason is fully said by its translation and needs no detail.
    if (const char *words = findWords(inputProblems, reason))
        return tr(words);
    // A reason without a row is still shown as given: "disk offline" becomes 无法打开（disk offline）.
    return withDetail(QT_TRANSLATE_NOOP("CErrorWords", "无法打开"), reason);
}
