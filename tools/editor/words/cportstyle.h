#ifndef CPORTSTYLE_H
#define CPORTSTYLE_H

#include <cport.h>

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

// How the editor marks a port's data type: a colour, and a word for the legend and tooltips.
class CPortStyle
{
public:
    static QColor getColor(EPortDataType dataType);
    static QString getDescription(EPortDataType dataType);
    static QVector<EPortDataType> getKnownTypes();
};

#endif // CPORTSTYLE_H
