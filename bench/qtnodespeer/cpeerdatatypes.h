#ifndef CPEERDATATYPES_H
#define CPEERDATATYPES_H

#include "cpeerstringhash.h"

#include <nodes/NodeData>

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

// The data types of a peer diagram, one shared object per type, the way a node editor's
// models share their types: the host's name of a port data type is the type's id.
class CPeerDataTypes
{
public:
    std::shared_ptr<QtNodes::NodeDataType> get(const QString &id);

private:
    QHash<QString, std::shared_ptr<QtNodes::NodeDataType>> m_types;
};

#endif // CPEERDATATYPES_H
