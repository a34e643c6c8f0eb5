#ifndef CQTNODES3DIAGRAM_H
#define CQTNODES3DIAGRAM_H

#include <cblock.h>
#include <cportinfo.h>

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class CQtNodes3DiagramPrivate;
class QGraphicsItem;
class QGraphicsView;

// A diagram of blocks in QtNodes 3's data flow graph model, scene and view: each block type a
// node delegate model with the block's ports, each block a node and each wire a connection.
// QtNodes 3 is linked into this library alone and nothing of it is exported, so a program that
// loads QtNodes 2 as well finds each library's classes apart; the block's ports are read here,
// inline, in the program that reads blocks.
class Q_DECL_EXPORT CQtNodes3Diagram
{
public:
    struct SPort
    {
        QString name;
        QString caption;
        QString dataType;
    };

    CQtNodes3Diagram();
    ~CQtNodes3Diagram();
    Q_DISABLE_COPY(CQtNodes3Diagram)

    // The model of block's type, with the ports block has now; ownOutputs, each node of the
    // type has outputs of its own and a count of them shown, which can be edited.
    bool addModel(CBlock *block, bool ownOutputs)
    {
        return addModel(block->getBlockType(), block->getBlockShowName(),
                        toPorts(CPortInfo::getInPorts(block)),
                        toPorts(CPortInfo::getOutPorts(block)), ownOutputs);
    }
    // A node of blockType's model at position, with outputs in place of the model's where
    // given; -1 for a type without a model or outputs of another count.
    int addNode(const QString &blockType, const QPointF &position,
                const QVector<CPortInfo> &outputs = QVector<CPortInfo>())
    {
        return addNode(blockType, position, toPorts(outputs));
    }
    // False unless both ports exist and are of one data type; QtNodes' own check would look
    // at every connection.
    bool addConnection(int fromNode, const QString &fromPort, int toNode, const QString &toPort);

    int getNodeCount() const;
    int getConnectionCount() const;
    // Whether QtNodes 3 reads its own default style: QtNodes 2 has one of the same resource
    // name, and the library registered first is read.
    bool readsOwnStyle() const;
    // The diagram in a view of QtNodes' own, of size, shown.
    QGraphicsView *show(const QSize &size);
    QGraphicsItem *getNodeItem(int node) const;

    int getShownOutputs(int node) const;
    // The node shows its first count outputs; the connections of the others go, as QtNodes
    // has a model remove ports. False for a node without outputs of its own, or fewer.
    bool setShownOutputs(int node, int count);
    // Adds back the connections added before that the model lost since; how many.
    int restoreConnections();

private:
    static QVector<SPort> toPorts(const QVector<CPortInfo> &ports)
    {
        QVector<SPort> result;
        result.reserve(ports.size());
        for (const CPortInfo &port : ports) {
            const QString typeName = CPortInfo::getDataTypeName(port.getDataType());
            result.append({port.getName(), port.getShowName(),
                           typeName.isEmpty() ? QString::number(port.getDataType()) : typeName});
        }
        return result;
    }

    bool addModel(const QString &type, const QString &caption, const QVector<SPort> &inputs,
                  const QVector<SPort> &outputs, bool ownOutputs);
    int addNode(const QString &type, const QPointF &position, const QVector<SPort> &outputs);

    std::unique_ptr<CQtNodes3DiagramPrivate> m_d;
};

#endif // CQTNODES3DIAGRAM_H
