#ifndef EXPECTEDFIELDS_H
#define EXPECTEDFIELDS_H

#include <cport.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

// The alarm field catalogue as a host sees it with no translator installed.
struct ExpectedField
{
    QString label;
    QString showName;
    EPortDataType dataType;
};

const ExpectedField &expectedField(int row);
int expectedFieldCount();
QStringList expectedFieldLabels();

// The row a chosen text leads to, or -1 when it begins with no row's index.
int recognisedRow(const QString &text);

#endif // EXPECTEDFIELDS_H
