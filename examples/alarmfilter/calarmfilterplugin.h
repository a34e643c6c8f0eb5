#ifndef CALARMFILTERPLUGIN_H
#define CALARMFILTERPLUGIN_H

#include <cblock.h>

#include <QtCore/QStringList>

// Passes on the alarms of at least a priority, whole or as their content text: a block with
// settings, an integer property of its own and a choice held as a dynamic property.
class CAlarmFilterPlugin : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)
    Q_PROPERTY(int MinPriority READ minPriority WRITE setMinPriority)

public:
    Q_INVOKABLE CAlarmFilterPlugin();

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getPropertyShowName(QString name) override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;

    int minPriority() const;
    void setMinPriority(int priority);

protected:
    bool event(QEvent *e) override;

private:
    bool applyOutputChoice();
    void writeOutputChoice();

    QStringList m_outputItems;
    int m_minPriority;
    int m_output;
    bool m_handleEvents;
};

#endif // CALARMFILTERPLUGIN_H
