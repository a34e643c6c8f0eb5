#ifndef CCHECKCHANNEL_H
#define CCHECKCHANNEL_H

#include <cpluginverdict.h>

#include <QtCore/QFile>

// What a child fbd-inspect --check tells its parent: one JSON object per line, the verdict so
// far and the step it is about to take, each line flushed before that step, and last a line
// saying it is done. The channel is the pipe the parent gave the child as its stdout; the
// child moves it to a descriptor of its own and puts the null device in its place, since the
// plug-in's code may write to stdout. Each line carries the secret the parent wrote to the
// child's stdin, taken before any plug-in code runs, so that a line a plug-in writes to the
// pipe is told apart. A plug-in's code that reads this process's memory can still forge: the
// check is one of buggy plug-ins, not a sandbox against malicious ones.
class CCheckChannel
{
public:
    // What the child's genuine lines said, up to the last whole one.
    struct SReading
    {
        CPluginVerdict verdict;
        QString rule;
        QString activity;
        bool done = false;
        // Why the lines after the last genuine one are not the child's own: one without the
        // secret, or one about another file or another type than the child named before.
        QString forgery;
    };

    CCheckChannel();

    // In the child: takes stdout as the channel and reads the secret from stdin.
    bool open(QString *error);
    // Each false, with the reason, when the line was not written whole.
    bool writeStep(const CPluginVerdict &verdict, const QString &rule, const QString &activity,
                   QString *error);
    bool writeDone(const CPluginVerdict &verdict, QString *error);

    // In the parent: a new secret for a child, and what the child wrote about fileName.
    static QByteArray makeSecret();
    static SReading read(const QByteArray &lines, const QByteArray &secret,
                         const QString &fileName);

private:
    bool writeLine(QJsonObject line, QString *error);

    QFile m_file;
    QByteArray m_secret;
};

#endif // CCHECKCHANNEL_H
