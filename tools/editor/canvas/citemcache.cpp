#include "citemcache.h"

#include "cportnames.h"

#include <cblock.h>

#include <QtGui/QIcon>

namespace {

QFont getBold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

CItemCache::CItemCache()
    : m_labelMetrics(m_labelFont)
    , m_titleFont(getBold(QFont()))
    , m_titleMetrics(m_titleFont)
{ }

QPixmap CItemCache::getIcon(CBlock *block)
{
    const QString type = block->getBlockType();
    auto known = m_icons.constFind(type);
    if (known == m_icons.constEnd())
        known = m_icons.insert(type, block->getBlockIcon().pixmap(iconSize, iconSize));
    return *known;
}

CItemCache::SLabel CItemCache::getPortLabel(const QString &name, const QString &showName,
                                            bool repeated)
{
    QHash<QString, SLabel> &labels = m_portLabels[showName];
    const QString key = repeated ? name : QString();
    auto known = labels.find(key);
    if (known == labels.end()) {
        const QString text = CPortNames::getLabel(name, showName, repeated);
        known = labels.insert(
                key, SLabel{text, QSizeF(m_labelMetrics.width(text), m_labelMetrics.height())});
    }
    return *known;
}

QSizeF CItemCache::getTitleSize(const QString &text)
{
    auto known = m_titleWidths.constFind(text);
    if (known == m_titleWidths.constEnd())
        known = m_titleWidths.insert(text, m_titleMetrics.width(text));
    return QSizeF(*known, m_titleMetrics.height());
}
