/*
 * Builds the list of properties a panel shows for a block by asking Qt's property system.
 * getPropertyNames fixes the selection and the order, and makeProperty then fetches the value, the
 * label and the two hints for each name. The hints are themselves dynamic properties of the block,
 * found under keys that makeKey joins from a prefix and the property's name. Nothing is cached
 * here.
 */
#include "cpropertypanelmodel.h"

#include <cblock.h>

#include <QtCore/QMetaProperty>

#include <algorithm>

namespace {

// A hint's key: the prefix, then the name in UTF-8. Keys are made for every value a file or
// a panel reads; an ASCII name, as properties are named, is copied in one allocation.
QByteArray makeKey(const char *prefix, int prefixSize, const QString &name)
{
    // One byte per UTF-16 unit is enough only while the name is ASCII. "é" is one unit but two
    // bytes in UTF-8, so the first such character drops this buffer and the key is built anew.
    QByteArray key(prefixSize + name.size(), Qt::Uninitialized);
    char *out = key.data();
    std::copy(prefix, prefix + prefixSize, out);
    out += prefixSize;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return QByteArray(prefix, prefixSize) + name.toUtf8();
        *out++ = char(c.unicode());
    }
    return key;
}

} // namespace

CPropertyPanelModel::CPropertyPanelModel(CBlock *block)
    : m_block(block)
{ }

QVector<CPanelProperty> CPropertyPanelModel::getProperties(EShowNames showNames) const
{
    int declaredCount = 0;
    const QStringList names = getPropertyNames(&declaredCount);
    QVector<CPanelProperty> properties;
    properties.reserve(names.size());
    for (int i = 0; i < names.size(); ++i)
        properties.append(makeProperty(names.at(i), i < declaredCount, showNames));
    return properties;
}

QStringList CPropertyPanelModel::getPropertyNames(int *declaredCount) const
{
    QStringList names;
    const QMetaObject *metaObject = m_block->metaObject();
    // CBlock's own properties (QObject's objectName) belong to the host, not the panel.
    for (int i = CBlock::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.isDesignable(m_block))
            names.append(QString::fromLatin1(property.name()));
    }
    // Taken before the dynamic names are added, so it counts the declared ones alone;
    // getProperties compares its index with it.
    if (declaredCount)
        *declaredCount = names.size();
    for (const QByteArray &key : m_block->dynamicPropertyNames()) {
        if (!key.startsWith('_'))
            names.append(QString::fromUtf8(key));
    }
    return names;
}

QByteArray CPropertyPanelModel::getEditTypeKey(const QString &name)
{
    // sizeof counts the terminating null, hence the - 1 below: 16 - 1 = 15 bytes of prefix, and
    // "speed" gives the 20 bytes of _ValueEditType_speed. This must stay an array, as sizeof a
    // pointer would give another number.
    static const char prefix[] = "_ValueEditType_";
    return makeKey(prefix, sizeof(prefix) - 1, name);
}

QByteArray CPropertyPanelModel::getItemsKey(const QString &name)
{
    static const char prefix[] = "_ComboBoxItem_";
    return makeKey(prefix, sizeof(prefix) - 1, name);
}

CPanelProperty CPropertyPanelModel::makeProperty(const QString &name, bool declared,
                                                 EShowNames showNames) const
{
    return CPanelProperty(
            name, declared,
            showNames == WithShowNames ? m_block->getPropertyShowName(name) : QString(),
            m_block->property(name.toUtf8().constData()), readEditType(name), readItems(name));
}

QStringList CPropertyPanelModel::getUnofferedChoices() const
{
    QStringList names;
    for (const QString &name : getPropertyNames()) {
        // A choice without items is always listed, since an empty list contains no value.
        if (readEditType(name) == ValueEditChoice
            && !readItems(name).contains(m_block->property(name.toUtf8().constData()).toString()))
            names.append(name);
    }
    return names;
}

int CPropertyPanelModel::readEditType(const QString &name) const
{
    const QVariant editType = m_block->property(getEditTypeKey(name).constData());
    // A missing hint reads as an invalid QVariant and means a text editor; a hint that is there
    // but is not a number becomes 0.
    return editType.isValid() ? editType.toInt() : ValueEditText;
}

QStringList CPropertyPanelModel::readItems(const QString &name) const
{
    return m_block->property(getItemsKey(name).constData()).toStringList();
}
