#ifndef CPROPERTYPANELMODEL_H
#define CPROPERTYPANELMODEL_H

#include "cpanelproperty.h"

#include <QtCore/QVector>

class CBlock;

// The property panel of one block as a host builds it: the properties declared by the block's
// class, then every dynamic property whose name does not start with "_", in the order the
// block added them. Each is labelled by getPropertyShowName; _ValueEditType_<name> chooses
// its editor and _ComboBoxItem_<name> lists a choice's items.
class CPropertyPanelModel
{
public:
    explicit CPropertyPanelModel(CBlock *block);

    enum EShowNames { WithShowNames, WithoutShowNames };

    // Read afresh from the block on every call; without show names, each property's label is
    // left empty and the block is not asked for it (what a save or a snapshot of values needs).
    QVector<CPanelProperty> getProperties(EShowNames showNames = WithShowNames) const;
    // Only the names, in the same order; *declaredCount gets how many of them come first as
    // declared properties.
    QStringList getPropertyNames(int *declaredCount = nullptr) const;

    // The names of the choices whose value is not among their items, in the same order; the
    // labels are not asked for.
    QStringList getUnofferedChoices() const;

    static QByteArray getEditTypeKey(const QString &name);
    static QByteArray getItemsKey(const QString &name);

private:
    CPanelProperty makeProperty(const QString &name, bool declared, EShowNames showNames) const;
    int readEditType(const QString &name) const;
    QStringList readItems(const QString &name) const;

    CBlock *m_block;
};

#endif // CPROPERTYPANELMODEL_H
