#ifndef CRANDOMEDITS_H
#define CRANDOMEDITS_H

#include "cedit.h"
#include "cpanelproperty.h"

#include <QtCore/QVector>

#include <random>

// Random property edits drawn from what a block's panel offers: mostly what the panel itself
// would write, mixed with what a careless file or script might: integers outside any range,
// items not in a choice's list and empty text. The same seed draws the same edits on every
// platform, since the Mersenne Twister's output is fixed and a plain modulus maps it.
class CRandomEdits
{
public:
    explicit CRandomEdits(quint32 seed);

    // An edit of one of properties, which must not be empty.
    CEdit draw(const QVector<CPanelProperty> &properties);

private:
    int pick(int bound);
    QString drawInteger(const QVariant &current);
    QString drawChoice(const QStringList &items);
    QString drawText();

    std::mt19937 m_generator;
};

#endif // CRANDOMEDITS_H
