#ifndef CATALOGSUPPORT_H
#define CATALOGSUPPORT_H

#include <cblockplugin.h>
#include <cplugincatalog.h>

#include <QtTest/QTest>

#include <initializer_list>

// Adds the plug-in files to the catalog and loads each, as a host does before it makes blocks.
inline void addPlugins(CPluginCatalog *catalog, std::initializer_list<const char *> files)
{
    CHostReason refusal;
    CHostReason error;
    for (const char *file : files) {
        QVERIFY2(catalog->addFile(QString::fromUtf8(file), &refusal),
                 qPrintable(refusal.describe()));
        QVERIFY2(catalog->getPlugins().last()->load(&error), qPrintable(error.describe()));
    }
}

#endif // CATALOGSUPPORT_H
