#ifndef CHOSTPATHS_H
#define CHOSTPATHS_H

#include <QtCore/QString>

// The folders a host looks in by default. The build's hosts, run where the build put them, use
// the build's plug-in and translation folders; any other program uses the folders beside its
// own bin folder (../lib/fbd/plugins and ../share/fbd/translations), whether they exist or not.
class CHostPaths
{
public:
    static QString getPluginDirectory();
    static QString getTranslationDirectory();
};

#endif // CHOSTPATHS_H
