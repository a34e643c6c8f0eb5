/*
 * Hands out one shared type object per id, made on first request.
 */
#include "cpeerdatatypes.h"

std::shared_ptr<QtNodes::NodeDataType> CPeerDataTypes::get(const QString &id)
{
    std::shared_ptr<QtNodes::NodeDataType> &type = m_types[id];
    if (!type)
        type = std::make_shared<QtNodes::NodeDataType>(id, id);
    return type;
}
