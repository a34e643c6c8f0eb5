#ifndef CPLUGINCOMPATIBILITY_H
#define CPLUGINCOMPATIBILITY_H

#include <QtCore/QString>

// Whether Qt's plug-in loader in this process would load a plug-in, judged from its record
// before anything of it is loaded. Qt refuses a plug-in built against a newer minor release or
// another major one; where Qt comes in separate debug and release builds (Windows with MSVC)
// it also refuses a plug-in of the other build.
class CPluginCompatibility
{
public:
    // version as the record writes it, 0xMMNNPP.
    static bool checkVersion(int version, QString *reason);
    // Whether Qt compares the record's "debug" with its own build on this platform.
    static bool isDebugChecked();
    static bool checkDebug(bool debug, QString *reason);

    static int getRunningVersion();
    static QString getVersionName(int version);
};

#endif // CPLUGINCOMPATIBILITY_H
