/*
 * Looks up icons, port labels and text widths in hash tables, and makes an entry only when a
 * lookup misses. Entries are not dropped or refreshed here, so each stays as first made. Callers
 * get copies, which later insertions cannot invalidate.
 */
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

QFont getSmall(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.8);
    return font;
}

} // namespace

// Each metrics object is built from the font declared just before it in the class; members are
// initialised in that order, so keep it.
CItemCache::CItemCache()
    : m_labelMetrics(m_labelFont)
    , m_titleFont(getBold(QFont()))
    , m_titleMetrics(m_titleFont)
    , m_numberFont(getSmall(QFont()))
    , m_numberMetrics(m_numberFont)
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
    // While the display name is not repeated, ports of all names share one entry, which relies on
    // getLabel giving them the same text.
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
    // Only the width is kept per text; the height is the font's.
    return QSizeF(*known, m_titleMetrics.height());
}

QSizeF CItemCache::getNumberSize(int number)
{
    // By the count of digits: a diagram numbers thousands of blocks, and digits share one width
    // in the fonts desktops use.
    const int digits = QString::number(number).size();
    // 1234 and 5678 both have four digits and share the width of #8888.
    auto known = m_numberWidths.constFind(digits);
    if (known == m_numberWidths.constEnd())
        known = m_numberWidths.insert(
                digits,
                m_numberMetrics.width(QLatin1Char('#') + QString(digits, QLatin1Char('8'))));
    return QSizeF(*known, m_numberMetrics.height());
}

QString CItemCache::getNumberText(int number)
{
    // 12 gives #12; zero and below give no text.
    return number > 0 ? QStringLiteral("#%1").arg(number) : QString();
}
