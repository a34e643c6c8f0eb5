#ifndef ALARMPLUGINS_H
#define ALARMPLUGINS_H

#include "catalogsupport.h"

// The module and the example blocks wired to it: an alarm source feeds the alarm split block,
// whose outputs feed alarm notices. A suite gets their paths from fbd_add_alarm_plugins().
inline void addAlarmPlugins(CPluginCatalog *catalog)
{
    addPlugins(catalog, {ALARMSPLIT_PLUGIN_PATH, ALARMSOURCE_PLUGIN_PATH, ALARMNOTICE_PLUGIN_PATH});
}

#endif // ALARMPLUGINS_H
