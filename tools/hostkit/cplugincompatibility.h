#ifndef CPLUGINCOMPATIBILITY_H
#define CPLUGINCOMPATIBILITY_H

#include "chostreason.h"

// Whether Qt's plug-in loader in this host takes a plug-in, judged before anything of the
// plug-in is loaded from the Qt version and the build that its metadata records. Qt refuses a
// plug-in built against a newer minor release or another major one, and on Windows one built
// in debug for a release Qt or the reverse; the host says which, and what to do.
class CPluginCompatibility
{
public:
    // The Qt this host runs.
    CPluginCompatibility();
    // A host on Qt qtVersion (0xMMNNPP, as QT_VERSION), a debug build if debug, whose loader
    // refuses a mix of debug and release builds if mixRefused.
    CPluginCompatibility(int qtVersion, bool debug, bool mixRefused);

    // None when the loader takes a plug-in built against Qt pluginQtVersion, in debug if
    // pluginDebug; otherwise why not, and what to do.
    CHostReason getRefusal(int pluginQtVersion, bool pluginDebug) const;
    // The two halves of that: the Qt version alone, and the build alone.
    CHostReason getVersionRefusal(int pluginQtVersion) const;
    CHostReason getBuildRefusal(bool pluginDebug) const;

    int getQtVersion() const;
    bool isMixRefused() const;

    // "5.9.2" for 0x050902.
    static QString getVersionName(int version);
    // "debug" or "release".
    static QString getBuildName(bool debug);

private:
    int m_qtVersion;
    bool m_debug;
    bool m_mixRefused;
};

#endif // CPLUGINCOMPATIBILITY_H
