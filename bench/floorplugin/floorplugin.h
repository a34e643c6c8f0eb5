#ifndef FLOORPLUGIN_H
#define FLOORPLUGIN_H

#include <floorblock.h>

// The floor of a plug-in load: the floor block, loadable, with the same icon resource.
class FloorPlugin : public FloorBlock
{
    Q_OBJECT
    Q_INTERFACES(CBlock)

public:
    Q_INVOKABLE FloorPlugin();
};

#endif // FLOORPLUGIN_H
