#ifndef CPLAINOBJECT_H
#define CPLAINOBJECT_H

#include <QtCore/QObject>

// A plug-in object that is no block.
class CPlainObject : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE CPlainObject() = default;
};

#endif // CPLAINOBJECT_H
