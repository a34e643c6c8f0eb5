#ifndef CITEMCACHE_H
#define CITEMCACHE_H

#include <QtCore/QHash>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPixmap>

class CBlock;

// What the canvas's items draw the same way on many blocks, made once: a diagram of thousands
// of blocks has a few types and a few dozen distinct labels, and shaping a text and rendering an
// icon are what a block's item costs most to make.
class CItemCache
{
public:
    CItemCache();

    // The block type's icon at the size a block's header shows it. Blocks of one type share
    // their plug-in's icon.
    QPixmap getIcon(CBlock *block);
    QFont getLabelFont() const { return m_labelFont; }
    // A port's label and its size in the label font, made once for each name and display
    // name: the blocks of a diagram share a few hundred labels at most.
    struct SLabel
    {
        QString text;
        QSizeF size;
    };
    SLabel getPortLabel(const QString &name, const QString &showName, bool repeated);
    QFont getTitleFont() const { return m_titleFont; }
    QSizeF getTitleSize(const QString &text);
    // The block's number beside its title, smaller.
    QFont getNumberFont() const { return m_numberFont; }
    QSizeF getNumberSize(int number);
    static QString getNumberText(int number);

    static const int iconSize = 20;
    // Below this scale items draw only where they are, without text, ports or curves.
    static constexpr qreal farDetail = 0.25;

private:
    QHash<QString, QPixmap> m_icons;
    QFont m_labelFont;
    QFontMetricsF m_labelMetrics;
    // By display name, then by name, or by no name while the display name is not repeated.
    QHash<QString, QHash<QString, SLabel>> m_portLabels;
    QFont m_titleFont;
    QFontMetricsF m_titleMetrics;
    QHash<QString, qreal> m_titleWidths;
    QFont m_numberFont;
    QFontMetricsF m_numberMetrics;
    // By the count of digits.
    QHash<int, qreal> m_numberWidths;
};

#endif // CITEMCACHE_H
