#ifndef FLOORBLOCK_H
#define FLOORBLOCK_H

#include <cblock.h>

// What the module is measured against: a host block given directly the ports, labels and
// dynamic properties that the module gives its blocks, with every name, label and item list
// made once in advance. Its one addition to CBlock is that it declines the change events of
// its own per-output writes at once, the least any block can do with the events Qt sends
// from inside setProperty.
class FloorBlock : public CBlock
{
public:
    FloorBlock();

    void setOutputCount(int n);
    // The host library's part of a field choice for data output k.
    void chooseField(int k, const QString &label, EPortDataType dataType, const QString &showName);

protected:
    bool event(QEvent *e) override;

private:
    void addOutput(int k);
    void removeOutput(int k);

    int m_outputCount;
    bool m_quiet;
};

#endif // FLOORBLOCK_H
