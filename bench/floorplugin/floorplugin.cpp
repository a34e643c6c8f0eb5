/*
 * Defines the plug-in's constructor, which adds nothing to the base's.
 */
#include "floorplugin.h"

FloorPlugin::FloorPlugin() = default;
