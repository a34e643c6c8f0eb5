#ifndef CCHECKCHANNEL_H
#define CCHECKCHANNEL_H

#include <cpluginverdict.h>

#include <QtCore/QFile>

// What a child fbd-inspect --check tells its parent, never on stdout, which the plug-in's code
// may write to, but in a file of the parent's private temporary folder that the child is
// named on its command line: one JSON object per line, the verdict so far and the step it is
// about to take, each line flushed before that step, and last a line saying it is done.
class CCheckChannel
{
public:
    // What the last whole line said.
    struct SReading
    {
        CPluginVerdict verdict;
        QString rule;
        QString activity;
        bool done = false;
    };

    explicit CCheckChannel(const QString &fileName);

    bool open(QString *error);
    // Each false, with the reason, when the line was not written whole.
    bool writeStep(const CPluginVerdict &verdict, const QString &rule, const QString &activity,
                   QString *error);
    bool writeDone(const CPluginVerdict &verdict, QString *error);

    static SReading read(const QString &fileName);

private:
    bool writeLine(const QJsonObject &line, QString *error);

    QFile m_file;
};

#endif // CCHECKCHANNEL_H
