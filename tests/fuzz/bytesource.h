#ifndef BYTESOURCE_H
#define BYTESOURCE_H

#include "choicesource.h"

#include <cstddef>
#include <cstdint>

// Decisions read from a fuzzer's input, one byte for every choice among up to 256; once the
// bytes are used up every choice is 0.
class ByteSource : public ChoiceSource
{
public:
    ByteSource(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
        , m_at(0)
    { }

    int pick(int bound) override
    {
        std::uint64_t value = 0;
        for (std::uint64_t range = 1; range < std::uint64_t(bound); range *= 256)
            value = value * 256 + (m_at < m_size ? m_data[m_at++] : 0);
        return int(value % std::uint64_t(bound));
    }

    bool atEnd() const override { return m_at >= m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at;
};

#endif // BYTESOURCE_H
