#ifndef CCHECKREPORT_H
#define CCHECKREPORT_H

#include <cpluginverdict.h>

#include <QtCore/QJsonObject>

// What fbd-inspect --check reports, as one JSON object; the text layout is drawn from it.
class CCheckReport
{
public:
    static QJsonObject toJson(const QVector<CPluginVerdict> &verdicts, int editCount, quint32 seed);
    static QJsonObject describeVerdict(const CPluginVerdict &verdict);
};

#endif // CCHECKREPORT_H
