#include "ceditscript.h"

#include "cinputfile.h"
#include "cpropertywriter.h"

#include <cblock.h>

#include <QtCore/QDir>
#include <QtCore/QTextCodec>

bool CEditScript::addArgument(const QString &argument, QString *error)
{
    CEdit edit;
    if (!CEdit::parse(argument, QString(), &edit, error))
        return false;
    m_edits.append(edit);
    return true;
}

bool CEditScript::addFile(const QString &fileName, QString *error)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    QString reason;
    if (!CInputFile::read(fileName, &bytes, &reason)) {
        *error = QStringLiteral("%1: %2").arg(shown, reason);
        return false;
    }
    QTextCodec::ConverterState state;
    const QString text
            = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        *error = QStringLiteral("%1: not valid UTF-8").arg(shown);
        return false;
    }
    return addLines(text, shown, error);
}

bool CEditScript::addLines(const QString &text, const QString &fileName, QString *error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const QString origin = QStringLiteral("%1:%2").arg(fileName, QString::number(i + 1));
        // The decoder takes a byte order mark at the very start of the file only; anywhere
        // else, as where two files were joined, it would become part of a name.
        if (line.contains(QChar(0xFEFF))) {
            *error = QStringLiteral("%1: holds a byte order mark (U+FEFF), which is taken only "
                                    "at the start of the file")
                             .arg(origin);
            return false;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        CEdit edit;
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

CEditScript::EResult CEditScript::apply(CBlock *block, int *appliedCount, QString *message) const
{
    *appliedCount = 0;
    QVector<QVariant> values;
    for (const CEdit &edit : m_edits) {
        QVariant value;
        if (!edit.convert(block, &value, message))
            return ResultInvalid;
        values.append(value);
    }
    QString refusal;
    const int refusedAt = writeUntilRefused(block, values, &refusal);
    if (refusedAt < 0) {
        *appliedCount = m_edits.size();
        return ResultApplied;
    }
    *appliedCount = refusedAt;
    *message = QStringLiteral("%1: refused: %2").arg(m_edits.at(refusedAt).describe(), refusal);
    return ResultRefused;
}

int CEditScript::writeUntilRefused(CBlock *block, const QVector<QVariant> &values,
                                   QString *refusal) const
{
    for (int i = 0; i < m_edits.size(); ++i) {
        if (!CPropertyWriter::write(block, m_edits.at(i).getName(), values.at(i), refusal))
            return i;
    }
    return -1;
}
