/*
 * Splits a NAME=VALUE text into an edit and later turns its text into the variant to write to a
 * given object. An edit can also be built straight from its parts, so convert() checks the
 * characters again rather than rely on parse(). Nothing here writes to the object: convert() and
 * isNewProperty() only read its meta-object and its dynamic property names.
 */
#include "cedit.h"

#include "ctextconversion.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QObject>

CEdit::CEdit() = default;

CEdit::CEdit(const QString &name, const QString &text, const QString &origin)
    : m_name(name)
    , m_text(text)
    , m_origin(origin)
{ }

bool CEdit::parse(const QString &text, const QString &origin, CEdit *edit, CHostReason *error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    // A '=' at index 0 would give an empty name, so it is refused like a missing one (-1). Later
    // ones stay in the value: "A=b=c" gives "A" and "b=c".
    if (equals <= 0) {
        *error = CHostReason(CHostReason::ReasonNotNameValue, {text}).withOrigin(origin);
        return false;
    }
    const QString name = text.left(equals);
    // "OutputData1 = 5" would otherwise write a new property "OutputData1 " and succeed.
    if (name.trimmed() != name) {
        *error = CHostReason(CHostReason::ReasonSpaceAroundName, {text}).withOrigin(origin);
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
    const QString edit = m_name + QLatin1Char('=') + m_text;
    return m_origin.isEmpty() ? edit : m_origin + QLatin1String(": ") + edit;
}

bool CEdit::convert(const QObject *target, QVariant *value, CHostReason *error) const
{
    if (!checkCharacters(error))
        return false;
    const QMetaObject *metaObject = target->metaObject();
    const int index = metaObject->indexOfProperty(m_name.toUtf8().constData());
    // A name the class does not declare, a dynamic property's included, has no type to convert to.
    if (index < 0) {
        *value = m_text;
        return true;
    }
    const QMetaProperty property = metaObject->property(index);
    if (!property.isWritable()) {
        *error = getReason(CHostReason::ReasonNotWritable);
        return false;
    }
    if (!CTextConversion::convert(m_text, property.userType(), value)) {
        *error = getReason(CHostReason::ReasonNotConvertible,
                           {QString::fromLatin1(property.typeName())});
        return false;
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
bool CEdit::checkCharacters(CHostReason *error) const
{
    const QChar nul(0);
    if (!m_name.contains(nul) && !m_text.contains(nul))
        return true;
    *error = getReason(CHostReason::ReasonNul);
    return false;
}

CHostReason CEdit::getReason(CHostReason::ECode code, const QStringList &details) const
{
    // Name and text come first, so that they are %1 and %2 of the sentence and the details start
    // at %3, as the type does in ReasonNotConvertible.
    return CHostReason(code, QStringList{m_name, m_text} + details).withOrigin(m_origin);
}
