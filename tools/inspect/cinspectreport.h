#ifndef CINSPECTREPORT_H
#define CINSPECTREPORT_H

#include <ceditscript.h>

#include <QtCore/QJsonObject>

class CBlock;
class CBlockPlugin;
class CNotification;

// What fbd-inspect reports of a plug-in and of a block, as one JSON object; the text layout
// is drawn from the same object. Port identifiers are random per run, so a notification
// names the port its identifier stood for, which keeps the report stable to diff.
class CInspectReport
{
public:
    static QJsonObject describePlugin(const CBlockPlugin &plugin);

    void setPlugin(const CBlockPlugin &plugin);
    void setBlock(CBlock *block, bool isPluginObject);
    void setEdits(const QVector<CEdit> &edits, CEditScript::EResult result, int appliedCount);
    void setNotifications(const QVector<CNotification> &notifications);

    QJsonObject toJson() const;

private:
    QJsonObject m_report;
};

#endif // CINSPECTREPORT_H
