#ifndef CHOICESOURCE_H
#define CHOICESOURCE_H

// Where an edit session takes its decisions from: a seeded generator or a fuzzer's bytes.
class ChoiceSource
{
public:
    virtual ~ChoiceSource() = default;

    // A number from 0 to bound - 1; bound is at least 1.
    virtual int pick(int bound) = 0;
    // True once the source has nothing more to give.
    virtual bool atEnd() const = 0;
};

#endif // CHOICESOURCE_H
