#ifndef CPEERNODEMODEL_H
#define CPEERNODEMODEL_H

#include "cpeerstringhash.h"

#include <nodes/NodeDataModel>

#include <cportinfo.h>

#include <QtCore/QVector>

class CBlock;
class CPeerDataTypes;

// A peer node editor's model of one block type: the block's ports by name, caption and data
// type, as the host reads them. A type whose outputs follow each block's choices saves every
// node's outputs with the node and takes them back on restore.
class CPeerNodeModel : public QtNodes::NodeDataModel
{
public:
    struct SPort
    {
        QString name;
        QString caption;
        std::shared_ptr<QtNodes::NodeDataType> dataType;
    };

    // The model of block's type with the ports block has now.
    CPeerNodeModel(CBlock *block, bool savesOutputs, CPeerDataTypes *types);

    static QVector<SPort> toPorts(const QVector<CPortInfo> &ports, CPeerDataTypes *types);
    // Ports of another count are refused: the node editor sizes a node's connections once.
    bool setOutPorts(const QVector<SPort> &ports);
    // The index of the port of this side and name, or -1.
    int findPort(QtNodes::PortType side, const QString &name) const;
    std::unique_ptr<CPeerNodeModel> copy() const;

    QString caption() const override;
    QString name() const override;
    QString portCaption(QtNodes::PortType side, QtNodes::PortIndex index) const override;
    bool portCaptionVisible(QtNodes::PortType side, QtNodes::PortIndex index) const override;
    unsigned int nPorts(QtNodes::PortType side) const override;
    std::unique_ptr<QtNodes::NodeDataModel> clone() const override;
    std::shared_ptr<QtNodes::NodeDataType> dataType(QtNodes::PortType side,
                                                    QtNodes::PortIndex index) const override;
    void setInData(std::shared_ptr<QtNodes::NodeData> data, QtNodes::PortIndex index) override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    QWidget *embeddedWidget() override;
    QJsonObject save() const override;
    void restore(const QJsonObject &model) override;

private:
    CPeerNodeModel(const CPeerNodeModel &other);
    const QVector<SPort> &getPorts(QtNodes::PortType side) const;
    const SPort &getPort(QtNodes::PortType side, QtNodes::PortIndex index) const;

    QString m_name;
    QString m_caption;
    QVector<SPort> m_inPorts;
    QVector<SPort> m_outPorts;
    bool m_savesOutputs;
    CPeerDataTypes *m_types;
};

#endif // CPEERNODEMODEL_H
