#ifndef CPORTNAMES_H
#define CPORTNAMES_H

#include <QtCore/QString>
#include <QtCore/QStringList>

class CBlock;
class CDiagram;

// How the editor names blocks and ports to the user: a block by its display name, numbered in
// the diagram's order when other blocks there share its type ("告警拆分 #2"), and a port by its
// label, with its name beside it while another port of its side shows the same label
// ("时间 (O2)", as every new output of the alarm split block reads "时间").
class CPortNames
{
public:
    static QString describeBlock(const CDiagram &diagram, int id);
    // "告警拆分 #2 优先级ID"; a port the block no longer has by its name.
    static QString describePort(const CDiagram &diagram, int id, const QString &portName);
    // "告警拆分 优先级ID", for a block that is not in a diagram yet.
    static QString describePort(CBlock *block, const QString &portName);
    // The label of a port among the labels of all the ports on its side.
    static QString getLabel(const QString &name, const QString &showName,
                            const QStringList &sideShowNames);
};

#endif // CPORTNAMES_H
