#ifndef CPANELPROPERTY_H
#define CPANELPROPERTY_H

#include <evalueedittype.h>

#include <QtCore/QStringList>
#include <QtCore/QVariant>

// One row of the host's property panel.
class CPanelProperty
{
public:
    CPanelProperty();
    CPanelProperty(const QString &name, bool declared, const QString &label, const QVariant &value,
                   int editType, const QStringList &items);

    QString getName() const;
    // Declared with Q_PROPERTY by the block's class, rather than a dynamic property.
    bool isDeclared() const;
    QString getLabel() const;
    QVariant getValue() const;
    int getEditType() const;
    // "text", "integer", "choice", or "kind <n>" for a kind the host does not know.
    QString getEditorName() const;
    // For a choice, the items offered through _ComboBoxItem_<name>.
    QStringList getItems() const;

private:
    QString m_name;
    bool m_declared;
    QString m_label;
    QVariant m_value;
    int m_editType;
    QStringList m_items;
};

#endif // CPANELPROPERTY_H
