#ifndef CTEXTREPORT_H
#define CTEXTREPORT_H

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

// The plain text layout of fbd-inspect's reports, for people. Only ASCII columns are aligned:
// labels and show names come last on their lines, where their width does not matter.
class CTextReport
{
public:
    static QString renderPlugins(const QJsonArray &plugins);
    static QString renderInspection(const QJsonObject &report);
    static QString renderCheck(const QJsonObject &report);
};

#endif // CTEXTREPORT_H
