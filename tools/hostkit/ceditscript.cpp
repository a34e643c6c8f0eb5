/*
 * Collects edits from arguments and files into one list, then writes them to a block in two
 * passes. Both ways in go through CEdit::parse and append in the order of the calls, so of two
 * edits of one name the later is written last. apply() converts all values while the block is
 * still unchanged; writeUntilStopped() then pairs each edit with its value by index. Edits written
 * before a stop stay in the block, as nothing is rolled back.
 */
#include "ceditscript.h"

#include "cinputfile.h"
#include "cpropertywriter.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtCore/QTextCodec>

bool CEditScript::addArgument(const QString &argument, CHostReason *error)
{
    CEdit edit;
    if (!CEdit::parse(argument, QString(), &edit, error))
        return false;
    m_edits.append(edit);
    return true;
}

bool CEditScript::addFile(const QString &fileName, CHostReason *error)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    CHostReason reason;
    if (!CInputFile::read(fileName, &bytes, &reason)) {
        *error = reason.withOrigin(shown);
        return false;
    }
    QTextCodec::ConverterState state;
    const QString text
            = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        *error = CHostReason(CHostReason::ReasonNotUtf8).withOrigin(shown);
        return false;
    }
    return addLines(text, shown, error);
}

bool CEditScript::addLines(const QString &text, const QString &fileName, CHostReason *error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes the '\r' of a Windows line end, which would otherwise end up in the
        // value.
        const QString line = lines.at(i).trimmed();
        // Blank and comment lines are counted too, so the number is the one an editor shows: index
        // 2 gives "edits.txt:3".
        const QString origin = QStringLiteral("%1:%2").arg(fileName, QString::number(i + 1));
        // The decoder takes a byte order mark at the very start of the file only; anywhere
        // else, as where two files were joined, it would become part of a name.
        if (line.contains(QChar(0xFEFF))) {
            *error = CHostReason(CHostReason::ReasonByteOrderMark).withOrigin(origin);
            return false;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        CEdit edit;
        // A refused line ends the file, but the edits of the lines before it stay in the list.
        if (!CEdit::parse(line, origin, &edit, error))
            return false;
        m_edits.append(edit);
    }
    return true;
}

QVector<CEdit> CEditScript::getEdits() const
{
    return m_edits;
}

bool CEditScript::isEmpty() const
{
    return m_edits.isEmpty();
}

CEditScript::EResult CEditScript::apply(CBlock *block, int *appliedCount, CHostReason *message,
                                        QVector<CHostReason> *notes, bool strict) const
{
    *appliedCount = 0;
    QVector<QVariant> values;
    for (const CEdit &edit : m_edits) {
        QVariant value;
        if (!edit.convert(block, &value, message))
            return ResultInvalid;
        values.append(value);
    }
    EResult result = ResultApplied;
    // The index of the edit that stopped the writes is also the number taken before it: a stop at
    // index 2 means that edits 0 and 1 were written.
    const int stoppedAt = writeUntilStopped(block, values, notes, strict, &result, message);
    *appliedCount = stoppedAt < 0 ? m_edits.size() : stoppedAt;
    return result;
}

int CEditScript::writeUntilStopped(CBlock *block, const QVector<QVariant> &values,
                                   QVector<CHostReason> *notes, bool strict, EResult *result,
                                   CHostReason *message) const
{
    for (int i = 0; i < m_edits.size(); ++i) {
        const CEdit &edit = m_edits.at(i);
        // Asked at each edit's turn, not beforehand: once "Foo=1" has made the property, a
        // following "Foo=2" is no longer new and adds no second note.
        if (edit.isNewProperty(block)) {
            if (strict) {
                *message = edit.getReason(CHostReason::ReasonNotPropertyStrict);
                *result = ResultInvalid;
                return i;
            }
            // Noted before the write, so the note is there even if the block then refuses the
            // edit.
            if (notes)
                notes->append(CHostReason(CHostReason::ReasonNewProperty, {edit.getName()}));
        }
        QString refusal;
        if (!CPropertyWriter::write(block, edit.getName(), values.at(i), &refusal)) {
            *message = edit.getReason(CHostReason::ReasonRefused, {refusal});
            *result = ResultRefused;
            return i;
        }
    }
    return -1;
}
