#ifndef CPEERDIAGRAM_H
#define CPEERDIAGRAM_H

#include <cportinfo.h>

#include <QtCore/QJsonArray>
#include <QtCore/QPointF>

#include <map>
#include <memory>
#include <vector>

class CBlock;
class CPeerDataTypes;
class CPeerNodeModel;
class QGraphicsScene;

namespace QtNodes {
class DataModelRegistry;
}

// A diagram of blocks as a peer node editor saves and opens it: each block type a node model
// with the block's ports, the diagram written once in the peer's own save format and opened
// from it into a new scene of the peer's, with a graphics item per node and per connection.
class CPeerDiagram
{
public:
    CPeerDiagram();
    ~CPeerDiagram();
    Q_DISABLE_COPY(CPeerDiagram)

    // The model of block's type, with the ports block has now; savesOutputs, each node of
    // the type keeps its own outputs. False when the peer's registry does not give it back.
    bool addModel(CBlock *block, bool savesOutputs);
    // A node of blockType's model at position, with outputs in place of the model's where
    // given; -1 for a type without a model or outputs of another count.
    int addNode(const QString &blockType, const QPointF &position,
                const QVector<CPortInfo> &outputs = QVector<CPortInfo>());
    bool addConnection(int fromNode, const QString &fromPort, int toNode, const QString &toPort);
    // The save that open() reads, written after the last node and connection.
    void write();

    int getNodeCount() const;
    int getConnectionCount() const;
    // A new empty scene of the peer's, to open the diagram into.
    std::unique_ptr<QGraphicsScene> createScene() const;
    bool open(QGraphicsScene *scene) const;
    // Whether scene holds one graphics item per node and per connection, and each node's
    // model saves itself as it was written.
    bool check(QGraphicsScene *scene, QString *problem) const;

private:
    std::unique_ptr<CPeerDataTypes> m_types;
    std::shared_ptr<QtNodes::DataModelRegistry> m_registry;
    std::map<QString, std::unique_ptr<CPeerNodeModel>> m_models;
    // Each node's model, for the indices of its ports, and its id, by place.
    std::vector<const CPeerNodeModel *> m_nodeModels;
    std::vector<QString> m_nodeIds;
    QJsonArray m_nodes;
    QJsonArray m_connections;
    QByteArray m_save;
};

#endif // CPEERDIAGRAM_H
