/*
 * Picks a property, then a text suited to its edit type. Every choice takes numbers from the one
 * generator, so adding, dropping or reordering a draw changes the later edits of a seed.
 */
#include "crandomedits.h"

#include <limits>

CRandomEdits::CRandomEdits(quint32 seed)
    : m_generator(seed)
{ }

CEdit CRandomEdits::draw(const QVector<CPanelProperty> &properties)
{
    const CPanelProperty &property = properties.at(pick(properties.size()));
    QString text;
    switch (property.getEditType()) {
    case ValueEditInteger:
        text = drawInteger(property.getValue());
        break;
    case ValueEditChoice:
        text = drawChoice(property.getItems());
        break;
    default:
        text = drawText();
        break;
    }
    return CEdit(property.getName(), text, QString());
}

int CRandomEdits::pick(int bound)
{
    // bound must be above 0, or the modulus divides by zero.
    return int(m_generator() % quint32(bound));
}

QString CRandomEdits::drawInteger(const QVariant &current)
{
    const int extremes[]
            = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
    switch (pick(8)) {
    case 0:
        return QString::number(extremes[pick(4)]);
    case 1:
        return QString::number(qint32(m_generator()));
    case 2:
        return QString::number(pick(70) - 4);
    // Five draws in eight come here: a present value of 10 gives 7 to 13. The 64-bit sum lets a
    // step from the largest int leave the range instead of overflowing.
    default:
        // Small steps from the present value reach every count of a small range.
        return QString::number(qint64(current.toInt()) + pick(7) - 3);
    }
}

QString CRandomEdits::drawChoice(const QStringList &items)
{
    const int draw = pick(8);
    // An empty list has to leave here, before pick() is given a bound of 0.
    if (draw == 0 || items.isEmpty())
        return QString();
    if (draw == 1)
        return items.at(pick(items.size())) + QStringLiteral("x");
    return items.at(pick(items.size()));
}

QString CRandomEdits::drawText()
{
    const QString texts[] = {QString(),           QStringLiteral(" "),
                             QStringLiteral("a"), QStringLiteral("测试"),
                             QStringLiteral("="), QString(200, QChar(0x957f))};
    // The bound must match the number of texts above.
    return texts[pick(6)];
}
