#include "cedit.h"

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
    *edit = CEdit(text.left(equals), text.mid(equals + 1), origin);
    return true;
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

bool CEdit::convert(const QObject *target, QVariant *value, QString *error) const
{
    const QMetaObject *metaObject = target->metaObject();
    const int index = metaObject->indexOfProperty(m_name.toUtf8().constData());
    if (index < 0) {
        *value = m_text;
        return true;
    }
    const QMetaProperty property = metaObject->property(index);
    if (!property.isWritable()) {
        *error = QStringLiteral("%1: property %2 cannot be written").arg(describe(), m_name);
        return false;
    }
    QVariant converted(m_text);
    if (!converted.convert(property.userType())) {
        *error = QStringLiteral("%1: \"%2\" does not convert to %3, the type of property %4")
                         .arg(describe(), m_text, QString::fromLatin1(property.typeName()), m_name);
        return false;
    }
    *value = converted;
    return true;
}
