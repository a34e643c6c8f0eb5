#ifndef CHOSTPATHS_H
#define CHOSTPATHS_H

#include <QtCore/QString>

// The folders a host looks in by default. An installed host uses the installed folders beside
// its own bin folder (../lib/fbd/plugins and ../share/fbd/translations); a host run from the
// build tree, where those do not exist, uses the build's plug-in and translation folders.
class CHostPaths
{
public:
    static QString getPluginDirectory();
    static QString getTranslationDirectory();
};

#endif // CHOSTPATHS_H
