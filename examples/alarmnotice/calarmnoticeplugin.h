#ifndef CALARMNOTICEPLUGIN_H
#define CALARMNOTICEPLUGIN_H

#include <cblock.h>

// Where alarm fields leave a diagram: an identifier, a text and an enable input, nothing to
// edit.
class CAlarmNoticePlugin : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE CAlarmNoticePlugin();

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;
};

#endif // CALARMNOTICEPLUGIN_H
