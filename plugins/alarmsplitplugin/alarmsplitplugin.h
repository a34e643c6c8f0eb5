/*
 * A block that splits an alarm record over up to 32 outputs. Writing OutputNum adds or removes
 * ports and their dynamic properties; a later write to an OutputData property arrives in event(),
 * which looks up the field and updates that port's type and display name.
 */
#ifndef ALARMSPLITPLUGIN_H
#define ALARMSPLITPLUGIN_H

#include <cblock.h>

struct AlarmField;

class AlarmSplitPlugin : public CBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)
    Q_PROPERTY(int OutputNum READ outputNum WRITE setOutputNum USER true)

public:
    Q_INVOKABLE AlarmSplitPlugin();
    ~AlarmSplitPlugin() override;

    QString getBlockType() override;
    QString getBlockShowName() override;
    QString getPropertyShowName(QString name) override;
    QString getErrorInfo() override;
    QIcon getBlockIcon() override;

    int outputNum() const;
    void setOutputNum(int n);

protected:
    bool event(QEvent *e) override;

private:
    // k counts from 1, so output k sits at port index k - 1, ahead of OL.
    void addOutput(int k, const QStringList &items, const QString &showName);
    void removeOutput(int k);
    void applyFieldChoice(const QString &name);
    const AlarmField *recognizeField(const QString &value) const;

    int m_outputNum;
    bool m_handleEvents;
    bool m_changingCount;
};

#endif // ALARMSPLITPLUGIN_H
