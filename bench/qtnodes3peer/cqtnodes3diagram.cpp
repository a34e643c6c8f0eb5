/*
 * Builds a QtNodes 3 diagram behind a private class that holds the registry, graph model, scene
 * and view. A type is registered first, then nodes are made from it, then ports are wired by name.
 * Callers know a node by its number, the place of its id in nodeIds. The diagram also records each
 * connection it accepts, so that those the model drops when outputs are hidden can be counted as
 * gone and added back later.
 */
#include "cqtnodes3diagram.h"

#include "cqtnodes3nodemodel.h"

#include <QtNodes/DataFlowGraphModel>
#include <QtNodes/DataFlowGraphicsScene>
#include <QtNodes/GraphicsView>
#include <QtNodes/NodeDelegateModelRegistry>
#include <QtNodes/internal/NodeGraphicsObject.hpp>

#include <QtCore/QFile>

#include <map>
#include <vector>

// The scene follows the graph model from the start: one made for a model already filled
// would look up every node's connections among all of them.
class CQtNodes3DiagramPrivate
{
public:
    CQtNodes3DiagramPrivate()
        : registry(std::make_shared<QtNodes::NodeDelegateModelRegistry>())
        , model(registry)
        , scene(model)
    { }

    // A number out of range gives null, which the callers test instead of checking the range
    // themselves.
    CQtNodes3NodeModel *getModel(int node)
    {
        return node >= 0 && node < int(nodeIds.size())
                ? model.delegateModel<CQtNodes3NodeModel>(nodeIds.at(std::size_t(node)))
                : nullptr;
    }

    // Declared in the order they build on each other: the model takes the registry, the scene the
    // model, and the view shows the scene. Destruction runs in reverse, so the view goes before
    // its scene and the scene before its model.
    std::shared_ptr<QtNodes::NodeDelegateModelRegistry> registry;
    QtNodes::DataFlowGraphModel model;
    QtNodes::DataFlowGraphicsScene scene;
    std::unique_ptr<QtNodes::GraphicsView> view;
    std::map<QString, std::unique_ptr<CQtNodes3NodeModel>> prototypes;
    std::vector<QtNodes::NodeId> nodeIds;
    // Holds accepted connections even after the model has lost them; restoreConnections works from
    // this list.
    std::vector<QtNodes::ConnectionId> connections;
};

CQtNodes3Diagram::CQtNodes3Diagram()
    : m_d(new CQtNodes3DiagramPrivate)
{ }

CQtNodes3Diagram::~CQtNodes3Diagram() = default;

bool CQtNodes3Diagram::addModel(const QString &type, const QString &caption,
                                const QVector<SPort> &inputs, const QVector<SPort> &outputs,
                                bool ownOutputs)
{
    std::unique_ptr<CQtNodes3NodeModel> &prototype = m_d->prototypes[type];
    prototype.reset(new CQtNodes3NodeModel(type, caption, inputs, outputs, ownOutputs));
    const CQtNodes3NodeModel *made = prototype.get();
    // The registry makes each node's model by copying the prototype, which the map owns and the
    // creator reaches by bare pointer.
    m_d->registry->registerModel<CQtNodes3NodeModel>(
            [made]() -> std::unique_ptr<QtNodes::NodeDelegateModel> { return made->copy(); },
            QStringLiteral("Blocks"));
    return m_d->registry->create(type) != nullptr;
}

int CQtNodes3Diagram::addNode(const QString &type, const QPointF &position,
                              const QVector<SPort> &outputs)
{
    const QtNodes::NodeId id = m_d->model.addNode(type);
    if (id == QtNodes::InvalidNodeId)
        return -1;
    m_d->nodeIds.push_back(id);
    const int node = int(m_d->nodeIds.size()) - 1;
    CQtNodes3NodeModel *model = m_d->getModel(node);
    // Without outputs given, the node keeps those copied from the prototype. Given ones need a
    // type with outputs of its own and must match the prototype's count.
    if (!outputs.isEmpty() && !(model->hasOwnOutputs() && model->setOutPorts(outputs)))
        return -1;
    m_d->model.setNodeData(id, QtNodes::NodeRole::Position, position);
    return node;
}

bool CQtNodes3Diagram::addConnection(int fromNode, const QString &fromPort, int toNode,
                                     const QString &toPort)
{
    CQtNodes3NodeModel *from = m_d->getModel(fromNode);
    CQtNodes3NodeModel *to = m_d->getModel(toNode);
    if (!from || !to)
        return false;
    const int out = from->findPort(QtNodes::PortType::Out, fromPort);
    const int in = to->findPort(QtNodes::PortType::In, toPort);
    if (out < 0 || in < 0)
        return false;
    const QtNodes::ConnectionId connection{
            m_d->nodeIds.at(std::size_t(fromNode)), QtNodes::PortIndex(out),
            m_d->nodeIds.at(std::size_t(toNode)), QtNodes::PortIndex(in)};
    // This also turns away hidden outputs: findPort searches them too, but dataType gives them an
    // empty id. With 3 of 5 outputs shown, the output at index 4 is found, and then refused by any
    // input whose type id is not empty.
    if (from->dataType(QtNodes::PortType::Out, connection.outPortIndex).id
        != to->dataType(QtNodes::PortType::In, connection.inPortIndex).id)
        return false;
    m_d->model.addConnection(connection);
    m_d->connections.push_back(connection);
    return true;
}

int CQtNodes3Diagram::getNodeCount() const
{
    return int(m_d->model.allNodeIds().size());
}

int CQtNodes3Diagram::getConnectionCount() const
{
    // Asks the model about each recorded connection, so one lost with a hidden output is not
    // counted.
    int count = 0;
    for (const QtNodes::ConnectionId &connection : m_d->connections)
        count += m_d->model.connectionExists(connection);
    return count;
}

bool CQtNodes3Diagram::readsOwnStyle() const
{
    QFile style(QStringLiteral(":DefaultStyle.json"));
    return style.open(QIODevice::ReadOnly) && style.readAll().contains("\"GraphicsViewStyle\"");
}

QGraphicsView *CQtNodes3Diagram::show(const QSize &size)
{
    // The diagram owns the view; the pointer returned by an earlier call dies here.
    m_d->view.reset(new QtNodes::GraphicsView(&m_d->scene));
    m_d->view->resize(size);
    m_d->view->show();
    return m_d->view.get();
}

QGraphicsItem *CQtNodes3Diagram::getNodeItem(int node) const
{
    return node >= 0 && node < int(m_d->nodeIds.size())
            ? m_d->scene.nodeGraphicsObject(m_d->nodeIds.at(std::size_t(node)))
            : nullptr;
}

int CQtNodes3Diagram::getShownOutputs(int node) const
{
    const CQtNodes3NodeModel *model = m_d->getModel(node);
    return model ? model->getShownOutputs() : -1;
}

bool CQtNodes3Diagram::setShownOutputs(int node, int count)
{
    CQtNodes3NodeModel *model = m_d->getModel(node);
    return model && model->setShownOutputs(count);
}

int CQtNodes3Diagram::restoreConnections()
{
    int restored = 0;
    for (const QtNodes::ConnectionId &connection : m_d->connections) {
        if (m_d->model.connectionExists(connection))
            continue;
        const CQtNodes3NodeModel *from
                = m_d->model.delegateModel<CQtNodes3NodeModel>(connection.outNodeId);
        // Only shown outputs can be wired again. If outputs 0 to 4 were wired, 2 were left shown
        // and now 4 are, the connections at 2 and 3 come back; the one at 4 stays recorded for a
        // later call.
        if (connection.outPortIndex < from->nPorts(QtNodes::PortType::Out)) {
            m_d->model.addConnection(connection);
            ++restored;
        }
    }
    return restored;
}
