#ifndef RANDOMSOURCE_H
#define RANDOMSOURCE_H

#include "choicesource.h"

#include <cstdint>
#include <random>

// Decisions from a seeded Mersenne Twister. Its output is fixed by the C++ standard, and a
// plain modulus keeps the mapping the same on every library, so a seed replays anywhere.
class RandomSource : public ChoiceSource
{
public:
    explicit RandomSource(std::uint64_t seed)
        : m_generator(seed)
    { }

    int pick(int bound) override { return int(m_generator() % std::uint64_t(bound)); }
    bool atEnd() const override { return false; }

private:
    std::mt19937_64 m_generator;
};

#endif // RANDOMSOURCE_H
