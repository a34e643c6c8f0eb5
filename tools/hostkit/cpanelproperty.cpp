/*
 * Carries one property row as values set at construction; the one thing worked out here is the
 * editor's name.
 */
#include "cpanelproperty.h"

// The other members start out empty by themselves; these two would be indeterminate.
CPanelProperty::CPanelProperty()
    : m_declared(false)
    , m_editType(ValueEditText)
{ }

CPanelProperty::CPanelProperty(const QString &name, bool declared, const QString &label,
                               const QVariant &value, int editType, const QStringList &items)
    : m_name(name)
    , m_declared(declared)
    , m_label(label)
    , m_value(value)
    , m_editType(editType)
    , m_items(items)
{ }

QString CPanelProperty::getName() const
{
    return m_name;
}

bool CPanelProperty::isDeclared() const
{
    return m_declared;
}

QString CPanelProperty::getLabel() const
{
    return m_label;
}

QVariant CPanelProperty::getValue() const
{
    return m_value;
}

int CPanelProperty::getEditType() const
{
    return m_editType;
}

QString CPanelProperty::getEditorName() const
{
    switch (m_editType) {
    case ValueEditText:
        return QStringLiteral("text");
    case ValueEditInteger:
        return QStringLiteral("integer");
    case ValueEditChoice:
        return QStringLiteral("choice");
    // The kind is a plain int, so it may match none of the cases above. It is then shown by number
    // instead of being refused: an unmatched 42 gives "kind 42".
    default:
        return QStringLiteral("kind %1").arg(m_editType);
    }
}

QStringList CPanelProperty::getItems() const
{
    return m_items;
}
