/*
 * Turns a reason's code and values into an English sentence. describe() looks up the code's format
 * in the table, lets fill() put the values into it and sets the origin in front. Reasons are
 * handled as values: withOrigin() and withCause() return changed copies and leave the reason they
 * are called on as it was, so the calls can be chained. The cause is held const and shared by the
 * copies, so copying a reason does not copy the reasons below it.
 */
#include "chostreason.h"

namespace {

struct SEnglish
{
    CHostReason::ECode code;
    const char *text;
};

// A NUL is shown as \0 in the sentences about one; elsewhere the terminal shows it.
const SEnglish english[] = {
        {CHostReason::ReasonNone, ""},
        {CHostReason::ReasonNoSuchFile, "no such file"},
        {CHostReason::ReasonNoSuchFolder, "no such folder"},
        {CHostReason::ReasonFolderNotFile, "a folder, not a file"},
        {CHostReason::ReasonFileNotFolder, "a file, not a folder"},
        {CHostReason::ReasonNotRegularFile, "not a regular file"},
        {CHostReason::ReasonKernelFile, "a file of the kernel's /proc or /sys, not one to read"},
        {CHostReason::ReasonEndlessFile,
         "a special file that does not end (it waits for more data)"},
        {CHostReason::ReasonNoReadPermission, "no permission to read it"},
        {CHostReason::ReasonNoFolderReadPermission, "no permission to read the folder"},
        {CHostReason::ReasonNoFolderSearchPermission, "no permission to search the folder"},
        {CHostReason::ReasonNoPathSearchPermission, "no permission to search a folder on its path"},
        {CHostReason::ReasonSymbolicLinkLoop, "a loop of symbolic links"},
        {CHostReason::ReasonPathNotFolder, "a part of its path is not a folder"},
        {CHostReason::ReasonNameTooLong, "its name is too long"},
        {CHostReason::ReasonNameNotInLocale, "its name is not valid in the locale's encoding"},
        {CHostReason::ReasonTooLarge, "larger than the limit of %1 MiB"},
        {CHostReason::ReasonOpenFailed, "%1"},
        {CHostReason::ReasonReadFailed, "%1"},
        {CHostReason::ReasonNotUtf8, "not valid UTF-8"},
        {CHostReason::ReasonByteOrderMark,
         "holds a byte order mark (U+FEFF), which is taken only at the start of the file"},
        {CHostReason::ReasonNotNameValue, "\"%1\" is not NAME=VALUE"},
        {CHostReason::ReasonSpaceAroundName, "\"%1\" has white space around its name"},
        {CHostReason::ReasonNul, "\"%1=%2\" holds a NUL character (shown as \\0)"},
        {CHostReason::ReasonNotWritable, "%1=%2: property %1 cannot be written"},
        {CHostReason::ReasonNotConvertible,
         "%1=%2: \"%2\" does not convert to %3, the type of property %1"},
        {CHostReason::ReasonNotPropertyStrict,
         "%1=%2: %1 is not a property of the block (--strict)"},
        {CHostReason::ReasonRefused, "%1=%2: refused: %3"},
        {CHostReason::ReasonNewProperty,
         "%1 is not a property of the block; written as a new text property"},
        {CHostReason::ReasonNotQtPlugin, "not a Qt plug-in (%1)"},
        {CHostReason::ReasonOtherInterface, "IID \"%1\" is not \"%2\""},
        {CHostReason::ReasonNoQtVersion,
         "its metadata records no Qt version: build it against Qt %1 or an older Qt %2"},
        {CHostReason::ReasonNewerQt,
         "built against Qt %1, but this host runs Qt %2: build it against Qt %2 or older"},
        {CHostReason::ReasonOtherMajorQt,
         "built against Qt %1, but this host runs Qt %2: build it against Qt %2 or an older "
         "Qt %3"},
        {CHostReason::ReasonDebugPlugin,
         "a debug build, but this host runs a release build of Qt %1, which loads no debug "
         "plug-in: build it in release"},
        {CHostReason::ReasonReleasePlugin,
         "a release build, but this host runs a debug build of Qt %1, which loads no release "
         "plug-in: build it in debug"},
        {CHostReason::ReasonNoPlugin, "no block plug-in found in %1"},
        {CHostReason::ReasonNoPluginOffers, "no plug-in found offers the block type \"%1\": %2"},
        {CHostReason::ReasonChoosePlugin, "%1 block plug-ins found, choose one with --block: %2"},
        {CHostReason::ReasonTypeClash,
         "%1 plug-ins offer the block type \"%2\": taking %3, leaving %4"},
        {CHostReason::ReasonLoadFailed, "%1"},
        {CHostReason::ReasonUnloadFailed, "%1"},
        {CHostReason::ReasonNotBlock, "the plug-in object %1 is not a block"},
        {CHostReason::ReasonNoBlockConstructor,
         "class %1 has no invokable constructor without arguments"},
        {CHostReason::ReasonNotLoaded, "not loaded"},
        {CHostReason::ReasonNote, "note: %1"},
        {CHostReason::ReasonSkipped, "skipped %1"}};

// ReasonCount stands last in the enumeration, so its value is the number of codes before it, and a
// code added without a row stops the build. Only the counts are compared: each row must still
// carry a code of its own.
static_assert(sizeof(english) / sizeof(english[0]) == CHostReason::ReasonCount,
              "every reason has its English");

// Searches by code rather than by index, so the rows need not follow the enumeration;
// ReasonNotConvertible and ReasonNotPropertyStrict, for one, stand the other way round there. A
// code without a row gives an empty text, not null.
const char *findEnglish(CHostReason::ECode code)
{
    for (const SEnglish &entry : english) {
        if (entry.code == code)
            return entry.text;
    }
    return "";
}

} // namespace

CHostReason::CHostReason()
    : m_code(ReasonNone)
{ }

CHostReason::CHostReason(ECode code, const QStringList &details)
    : m_code(code)
    , m_details(details)
{ }

// Replaces an origin the reason already has; the two are not joined.
CHostReason CHostReason::withOrigin(const QString &origin) const
{
    CHostReason reason(*this);
    reason.m_origin = origin;
    return reason;
}

// Without a cause this is a ReasonNone, so a caller tests isNone() and never meets a null pointer.
CHostReason CHostReason::getCause() const
{
    return m_cause ? *m_cause : CHostReason();
}

// The cause is copied, so a later change to the caller's object does not reach it. It is held by
// pointer because a class cannot contain a member of its own type. It may have a cause of its own,
// which describe() follows in turn.
CHostReason CHostReason::withCause(const CHostReason &cause) const
{
    CHostReason reason(*this);
    reason.m_cause = std::make_shared<const CHostReason>(cause);
    return reason;
}

QString CHostReason::describe() const
{
    QStringList values = m_details;
    // Done on the copy, so getDetails() still gives the real characters.
    if (m_code == ReasonNul)
        values.replaceInStrings(QString(QChar(0)), QStringLiteral("\\0"));
    // The cause's number depends on how many details come before it. ReasonNote and ReasonSkipped
    // are given none, so it is their %1; its own origin comes along, as in "skipped a.so: not
    // loaded".
    if (m_cause)
        values.append(m_cause->describe());
    const QString text = fill(QString::fromUtf8(findEnglish(m_code)), values);
    return m_origin.isEmpty() ? text : m_origin + QLatin1String(": ") + text;
}

QString CHostReason::fill(const QString &format, const QStringList &values)
{
    QString text;
    text.reserve(format.size());
    for (int i = 0; i < format.size(); ++i) {
        // The digit after this character, less one, is the index of a value: "%1" gives 0. A "%0",
        // a '%' before a letter and a '%' at the end give a negative index, and "%3" with two
        // values gives 2, which is out of range; all of these are copied as they stand. Only one
        // digit is read, so "%10" is value 1 followed by "0".
        const int index = i + 1 < format.size() ? format.at(i + 1).digitValue() - 1 : -1;
        if (format.at(i) == QLatin1Char('%') && index >= 0 && index < values.size()) {
            text += values.at(index);
            // Steps over the digit; the loop's own step passes the '%'.
            ++i;
        } else {
            text += format.at(i);
        }
    }
    return text;
}
