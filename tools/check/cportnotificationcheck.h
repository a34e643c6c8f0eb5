#ifndef CPORTNOTIFICATIONCHECK_H
#define CPORTNOTIFICATIONCHECK_H

#include "cruleresult.h"

#include <cnotificationrecorder.h>
#include <cportinfo.h>

#include <QtCore/QVector>

class CBlock;

// What one edit did to a block's ports against what the block told its host about it. A host
// redraws the ports on signalPortSizeChanged, so ports added or removed need it; a port
// retyped or relabelled needs signalPortRemoved of its identifier, on which a host drops the
// port's wires while the identifier still names the port, and then signalPortChanged, on which
// it reads the port again.
class CPortNotificationCheck
{
public:
    // Reads the ports and records the notifications from now on, until check().
    explicit CPortNotificationCheck(CBlock *block);

    // The rule port-notifications once the edit, described as edit, is over.
    CRuleResult check(const QString &edit) const;

private:
    QString findMissing(const char *direction, const QVector<CPortInfo> &before,
                        const QVector<CPortInfo> &after) const;
    QString findUnannounced(const char *direction, const CPortInfo &before,
                            const CPortInfo &after) const;

    CBlock *m_block;
    QVector<CPortInfo> m_inputs, m_outputs;
    CNotificationRecorder m_recorder;
};

#endif // CPORTNOTIFICATIONCHECK_H
