#ifndef CREPORTTEXT_H
#define CREPORTTEXT_H

#include <QtCore/QStringList>

class QIcon;
class QVariant;

// How the hosts' reports write what they read of a block.
class CReportText
{
public:
    static QString quoted(const QString &text);
    // A property's value as text, a list as "[a, b]"; what has no text is named by its type.
    static QString describeValue(const QVariant &value);
    // What a null getErrorInfo() means, as every report says it: the block has not answered,
    // where "" would say that it has no problem.
    static QString getNullErrorInfo();
    // Each size the icon lists, as "30x30".
    static QStringList getIconSizes(const QIcon &icon);
};

#endif // CREPORTTEXT_H
