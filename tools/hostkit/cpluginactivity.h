#ifndef CPLUGINACTIVITY_H
#define CPLUGINACTIVITY_H

#include <QtCore/QString>

// What a host is doing in which plug-in's code, while an object of this class lives, for the
// message of a host that an exception escaping that code ends. Scopes nest; the innermost one
// is told.
class CPluginActivity
{
public:
    // fileName: the plug-in's file, or empty when the code may be any plug-in's.
    // activity: what the host does, as "editing its block".
    CPluginActivity(const QString &fileName, const QString &activity);
    ~CPluginActivity();
    Q_DISABLE_COPY(CPluginActivity)

    // "the plug-in /path/libx.so while editing its block", or "a plug-in" outside any scope.
    static QString describe();

private:
    CPluginActivity *m_outer;
    QString m_fileName;
    QString m_activity;
};

#endif // CPLUGINACTIVITY_H
