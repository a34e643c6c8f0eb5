#include "cedit.h"

#include "ctextconversion.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QObject>

namespace {

QString withOrigin(const QString &origin, const QString &text)
{
    return origin.isEmpty() ? text : origin + QLatin1String(": ") + text;
}

} // namespace

CEdit::CEdit() = default;

CEdit::CEdit(const QString &name, const QString &text, const QString &origin)
    : m_name(name)
    , m_text(text)
    , m_origin(origin)
{ }

bool CEdit::parse(const QString &text, const QString &origin, CEdit *edit, QString *error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        *error = withOrigin(origin, QStringLiteral("\"%1\" is not NAME=VALUE").arg(text));
        return false;
    }
    const QString name = text.left(equals);
    // "OutputData1 = 5" would otherwise write a new property "OutputData1 " and succeed.
    if (name.trimmed() != name) {
        *error = withOrigin(origin,
                            QStringLiteral("\"%1\" has white space around its name").arg(text));
        return false;
    }
    *edit = CEdit(name, text.mid(equals + 1), origin);
    return edit->checkCharacters(error);
}

QString CEdit::getName() const
{
    return m_name;
}

QString CEdit::getText() const
{
    return m_text;
}

QString CEdit::getOrigin() const
{
    return m_origin;
}

QString CEdit::describe() const
{
    return withOrigin(m_origin, m_name + QLatin1Char('=') + m_text);
}

bool CEdit::convert(const QObject *target, QVariant *value, QString *error,
                    EProblem *problem) const
{
    const auto fail = [problem](EProblem found) {
        if (problem)
            *problem = found;
        return false;
    };
    if (!checkCharacters(error))
        return fail(ProblemNul);
    const QMetaObject *metaObject = target->metaObject();
    const int index = metaObject->indexOfProperty(m_name.toUtf8().constData());
    if (index < 0) {
        *value = m_text;
        return true;
    }
    const QMetaProperty property = metaObject->property(index);
    if (!property.isWritable()) {
        *error = QStringLiteral("%1: property %2 cannot be written").arg(describe(), m_name);
        return fail(ProblemNotWritable);
    }
    if (!CTextConversion::convert(m_text, property.userType(), value)) {
        *error = QStringLiteral("%1: \"%2\" does not convert to %3, the type of property %4")
                         .arg(describe(), m_text, QString::fromLatin1(property.typeName()), m_name);
        return fail(ProblemNotConvertible);
    }
    return true;
}

bool CEdit::isNewProperty(const QObject *target) const
{
    const QByteArray name = m_name.toUtf8();
    return target->metaObject()->indexOfProperty(name.constData()) < 0
            && !target->dynamicPropertyNames().contains(name);
}

// Property names go to Qt as C strings, which end at the first NUL: "OutputNum\0junk" would
// write OutputNum.
bool CEdit::checkCharacters(QString *error) const
{
    const QChar nul(0);
    if (!m_name.contains(nul) && !m_text.contains(nul))
        return true;
    QString shown = m_name + QLatin1Char('=') + m_text;
    shown.replace(nul, QLatin1String("\\0"));
    *error = withOrigin(m_origin,
                        QStringLiteral("\"%1\" holds a NUL character (shown as \\0)").arg(shown));
    return false;
}
