/*
 * Builds a diagram as JSON without a scene and later loads it into one. addModel fills both the
 * table of models and the registry from which a scene creates its nodes; addNode and addConnection
 * read ports from those models and append to the JSON arrays. write turns the arrays into the
 * bytes that open loads, so whatever is added later stays out of them until write runs again.
 * check compares a loaded scene with the arrays, not with the bytes.
 */
#include "cpeerdiagram.h"

#include "cpeerdatatypes.h"
#include "cpeernodemodel.h"
#include "cpeerstringhash.h"

#include <nodes/DataModelRegistry>
#include <nodes/FlowScene>
#include <nodes/Node>
#include <nodes/internal/ConnectionGraphicsObject.hpp>
#include <nodes/internal/NodeGraphicsObject.hpp>

#include <cblock.h>

#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QUuid>

namespace {

QJsonObject positionObject(const QPointF &position)
{
    return QJsonObject{{QStringLiteral("x"), position.x()}, {QStringLiteral("y"), position.y()}};
}

} // namespace

// m_types is the first member and so is destroyed last, after the models that hold a plain pointer
// to it.
CPeerDiagram::CPeerDiagram()
    : m_types(new CPeerDataTypes)
    , m_registry(std::make_shared<QtNodes::DataModelRegistry>())
{ }

// Defined here because the header only forward-declares the types its unique_ptr members delete.
CPeerDiagram::~CPeerDiagram() = default;

// To be called once per type and before the type's nodes: m_nodeModels and the registry's creator
// keep plain pointers to the model, which a second call for the same type would destroy.
bool CPeerDiagram::addModel(CBlock *block, bool savesOutputs)
{
    const QString type = block->getBlockType();
    std::unique_ptr<CPeerNodeModel> &model = m_models[type];
    model.reset(new CPeerNodeModel(block, savesOutputs, m_types.get()));
    const CPeerNodeModel *prototype = model.get();
    m_registry->registerModel<CPeerNodeModel>([prototype] { return prototype->clone(); },
                                              QStringLiteral("Blocks"));
    return m_registry->create(type) != nullptr;
}

int CPeerDiagram::addNode(const QString &blockType, const QPointF &position,
                          const QVector<CPortInfo> &outputs)
{
    const auto found = m_models.find(blockType);
    if (found == m_models.end())
        return -1;
    // Outputs are set on a copy, so that the type's model, which later nodes copy too, keeps its
    // own.
    std::unique_ptr<CPeerNodeModel> model = found->second->copy();
    if (!outputs.isEmpty() && !model->setOutPorts(CPeerNodeModel::toPorts(outputs, m_types.get())))
        return -1;
    const QString id = QUuid::createUuid().toString();
    m_nodes.append(QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("model"), model->save()},
                               {QStringLiteral("position"), positionObject(position)}});
    // The model, id and JSON lists grow together, and a node's place in them is its number: the
    // first node gets 0, the second 1. Both refusals above return before anything is appended, so
    // the lists stay in step.
    m_nodeModels.push_back(found->second.get());
    m_nodeIds.push_back(id);
    return int(m_nodeModels.size()) - 1;
}

bool CPeerDiagram::addConnection(int fromNode, const QString &fromPort, int toNode,
                                 const QString &toPort)
{
    const int count = getNodeCount();
    if (fromNode < 0 || fromNode >= count || toNode < 0 || toNode >= count)
        return false;
    // Names are looked up in the type's model, not in the outputs given to addNode, so a
    // connection uses the model's port names even where a node has outputs of its own.
    const int out = m_nodeModels.at(fromNode)->findPort(QtNodes::PortType::Out, fromPort);
    const int in = m_nodeModels.at(toNode)->findPort(QtNodes::PortType::In, toPort);
    if (out < 0 || in < 0)
        return false;
    m_connections.append(QJsonObject{{QStringLiteral("in_id"), m_nodeIds.at(toNode)},
                                     {QStringLiteral("in_index"), in},
                                     {QStringLiteral("out_id"), m_nodeIds.at(fromNode)},
                                     {QStringLiteral("out_index"), out}});
    return true;
}

void CPeerDiagram::write()
{
    m_save = QJsonDocument(QJsonObject{{QStringLiteral("nodes"), m_nodes},
                                       {QStringLiteral("connections"), m_connections}})
                     .toJson();
}

int CPeerDiagram::getNodeCount() const
{
    return int(m_nodeModels.size());
}

int CPeerDiagram::getConnectionCount() const
{
    return m_connections.size();
}

// The scene shares the registry, whose creators point to this diagram's models, so the diagram
// must outlive any loading into the scene.
std::unique_ptr<QGraphicsScene> CPeerDiagram::createScene() const
{
    return std::unique_ptr<QGraphicsScene>(new QtNodes::FlowScene(m_registry));
}

// True says only that scene is of the peer's kind; whether its content arrived is for check to
// find out.
bool CPeerDiagram::open(QGraphicsScene *scene) const
{
    QtNodes::FlowScene *flowScene = qobject_cast<QtNodes::FlowScene *>(scene);
    if (!flowScene)
        return false;
    flowScene->loadFromMemory(m_save);
    return true;
}

bool CPeerDiagram::check(QGraphicsScene *scene, QString *problem) const
{
    QtNodes::FlowScene *flowScene = qobject_cast<QtNodes::FlowScene *>(scene);
    if (!flowScene) {
        *problem = QStringLiteral("not a scene of the peer's");
        return false;
    }
    int nodeItems = 0;
    int connectionItems = 0;
    for (QGraphicsItem *item : flowScene->items()) {
        nodeItems += dynamic_cast<QtNodes::NodeGraphicsObject *>(item) != nullptr;
        connectionItems += dynamic_cast<QtNodes::ConnectionGraphicsObject *>(item) != nullptr;
    }
    // Graphics items and the scene's own tables are counted apart, as either could be short: 3
    // nodes and 2 connections pass only with 3 and 2 in both.
    if (nodeItems != getNodeCount() || int(flowScene->nodes().size()) != getNodeCount()
        || connectionItems != getConnectionCount()
        || int(flowScene->connections().size()) != getConnectionCount()) {
        *problem = QStringLiteral("%1 node items and %2 connection items for %3 nodes and %4 "
                                  "connections")
                           .arg(nodeItems)
                           .arg(connectionItems)
                           .arg(getNodeCount())
                           .arg(getConnectionCount());
        return false;
    }
    // Keyed by id, because the scene's table of nodes does not follow the order of m_nodes.
    QHash<QString, QJsonObject> saved;
    for (const QJsonValue &node : m_nodes) {
        const QJsonObject object = node.toObject();
        saved.insert(object.value(QStringLiteral("id")).toString(),
                     object.value(QStringLiteral("model")).toObject());
    }
    for (const auto &node : flowScene->nodes()) {
        if (node.second->nodeDataModel()->save() != saved.value(node.first.toString())) {
            *problem = QStringLiteral("node %1 does not restore as saved")
                               .arg(node.first.toString());
            return false;
        }
    }
    return true;
}
