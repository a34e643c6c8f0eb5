#ifndef CPORTNAMES_H
#define CPORTNAMES_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CBlock;
class CDiagram;

// How the editor names blocks and ports to the user: a block by its display name and the number
// the diagram gave it among the blocks of its type ("告警拆分 #2"), and a port by its
// label, with its name beside it while another port of its side shows the same label
// ("时间 (O2)", as every new output of the alarm split block reads "时间").
class CPortNames
{
public:
    static QString describeBlock(const CDiagram &diagram, int id);
    // A type name as it can be shown, control characters written as \uXXXX.
    static QString getShownType(const QString &type);
    // The display name, then the type name the files and plug-ins know the block by.
    static QString getBlockToolTip(CBlock *block);
    // A block of that title that goes by number among the blocks of its type.
    static QString describeBlock(const QString &title, int number);
    // "告警拆分 #2 优先级ID"; a port the block no longer has by its name.
    static QString describePort(const CDiagram &diagram, int id, const QString &portName);
    // The port of a block so named, for a block that is not in a diagram yet.
    static QString describePort(const QString &blockName, CBlock *block, const QString &portName);
    // A port's label: its display name, with its name beside it while another port of its
    // side shows the same one.
    static QString getLabel(const QString &name, const QString &showName, bool repeated);
    // For each display name of a side's ports, whether another of them is the same.
    static QVector<bool> getRepeated(const QStringList &showNames);
};

#endif // CPORTNAMES_H
