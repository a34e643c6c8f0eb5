#ifndef CQTNODES3NODEMODEL_H
#define CQTNODES3NODEMODEL_H

#include "cqtnodes3diagram.h"

#include <QtNodes/NodeDelegateModel>

// QtNodes 3's delegate model of one block type, or of one node of a type whose nodes have
// outputs of their own: the ports by name, caption and data type, of which the outputs shown
// can be fewer.
class CQtNodes3NodeModel : public QtNodes::NodeDelegateModel
{
public:
    using SPort = CQtNodes3Diagram::SPort;

    CQtNodes3NodeModel(const QString &name, const QString &caption, const QVector<SPort> &inputs,
                       const QVector<SPort> &outputs, bool ownOutputs);

    std::unique_ptr<CQtNodes3NodeModel> copy() const;
    bool hasOwnOutputs() const;
    // Outputs of another count are refused: they would not match the node's connections.
    bool setOutPorts(const QVector<SPort> &ports);
    int getShownOutputs() const;
    // Tells the graph model of the ports that go or come, as QtNodes asks.
    bool setShownOutputs(int count);
    // The index of the port of this side and name, or -1.
    int findPort(QtNodes::PortType side, const QString &name) const;

    QString caption() const override;
    QString name() const override;
    QString portCaption(QtNodes::PortType side, QtNodes::PortIndex index) const override;
    bool portCaptionVisible(QtNodes::PortType side, QtNodes::PortIndex index) const override;
    unsigned int nPorts(QtNodes::PortType side) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType side, QtNodes::PortIndex index) const override;
    void setInData(std::shared_ptr<QtNodes::NodeData> data, QtNodes::PortIndex index) override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    QWidget *embeddedWidget() override;

private:
    const SPort &getPort(QtNodes::PortType side, QtNodes::PortIndex index) const;

    QString m_name;
    QString m_caption;
    QVector<SPort> m_inPorts;
    QVector<SPort> m_outPorts;
    int m_shownOutputs;
    bool m_ownOutputs;
};

#endif // CQTNODES3NODEMODEL_H
