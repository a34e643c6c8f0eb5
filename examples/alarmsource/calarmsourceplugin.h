#ifndef CALARMSOURCEPLUGIN_H
#define CALARMSOURCEPLUGIN_H

#include <cblock.h>

// Where alarms enter a diagram: an alarm output and an enable output, nothing to edit.
class CAlarmSourcePlugin : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE CAlarmSourcePlugin();

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;
};

#endif // CALARMSOURCEPLUGIN_H
