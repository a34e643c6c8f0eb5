#ifndef CHOSTREASON_H
#define CHOSTREASON_H

#include <QtCore/QMetaType>
#include <QtCore/QStringList>

#include <memory>

// Why the host kit refused a file, a folder, an edit or a plug-in, as a code and the values
// its sentence names rather than as words, so that each host says it in its own language and
// none has to recognise another's sentences. describe() is the host kit's own English, the
// words of fbd-inspect.
class CHostReason
{
public:
    // The values each sentence names are given in order, %1 first.
    enum ECode {
        ReasonNone,
        // A file or folder to read.
        ReasonNoSuchFile,
        ReasonNoSuchFolder,
        ReasonFolderNotFile,
        ReasonFileNotFolder,
        ReasonNotRegularFile,
        ReasonKernelFile,
        ReasonEndlessFile,
        ReasonNoReadPermission,
        ReasonNoFolderReadPermission,
        ReasonNoFolderSearchPermission,
        ReasonNoPathSearchPermission,
        ReasonSymbolicLinkLoop,
        ReasonPathNotFolder,
        ReasonNameTooLong,
        ReasonNameNotInLocale,
        // The limit in MiB.
        ReasonTooLarge,
        // The system's words.
        ReasonOpenFailed,
        ReasonReadFailed,
        // An edit file and its edits.
        ReasonNotUtf8,
        ReasonByteOrderMark,
        // The text that is no edit.
        ReasonNotNameValue,
        ReasonSpaceAroundName,
        // The edit's name and text.
        ReasonNul,
        ReasonNotWritable,
        ReasonNotPropertyStrict,
        // The edit's name and text, and the property's type.
        ReasonNotConvertible,
        // The edit's name and text, and the block's message.
        ReasonRefused,
        // The edit's name.
        ReasonNewProperty,
        // Plug-ins. Qt's words.
        ReasonNotQtPlugin,
        // The plug-in's interface id, and the host's.
        ReasonOtherInterface,
        // The host's Qt version, and its major version.
        ReasonNoQtVersion,
        // The plug-in's Qt version, and the host's.
        ReasonNewerQt,
        // The plug-in's Qt version, the host's, and the host's major version.
        ReasonOtherMajorQt,
        // The host's Qt version.
        ReasonDebugPlugin,
        ReasonReleasePlugin,
        // The folders searched.
        ReasonNoPlugin,
        // The block type, and the plug-ins found as "type (file)".
        ReasonNoPluginOffers,
        // The number of plug-ins found, and the plug-ins found as "type (file)".
        ReasonChoosePlugin,
        // The number of plug-ins, the block type, the file taken and the files left.
        ReasonTypeClash,
        // Qt's words, on loading or unloading the plug-in.
        ReasonLoadFailed,
        ReasonUnloadFailed,
        // The class of the plug-in object.
        ReasonNotBlock,
        ReasonNoBlockConstructor,
        ReasonNotLoaded,
        // Only the cause: what the user is to know, or the plug-in file skipped and why.
        ReasonNote,
        ReasonSkipped,
        ReasonCount
    };

    CHostReason();
    explicit CHostReason(ECode code, const QStringList &details = QStringList());

    bool isNone() const { return m_code == ReasonNone; }
    ECode getCode() const { return m_code; }
    QStringList getDetails() const { return m_details; }
    // What the reason is about, said before it: a file, or a file and a line ("edits.txt:3").
    QString getOrigin() const { return m_origin; }
    CHostReason withOrigin(const QString &origin) const;
    // A reason it is said with, as its last value; none when there is none.
    CHostReason getCause() const;
    CHostReason withCause(const CHostReason &cause) const;

    QString describe() const;
    // format with %1 to %9 each replaced by that value, in one pass, so that a value holding
    // "%1" stays as it is.
    static QString fill(const QString &format, const QStringList &values);

private:
    ECode m_code;
    QStringList m_details;
    QString m_origin;
    std::shared_ptr<const CHostReason> m_cause;
};

Q_DECLARE_METATYPE(CHostReason)

#endif // CHOSTREASON_H
