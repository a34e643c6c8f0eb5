#ifndef LOADEDMODULE_H
#define LOADEDMODULE_H

#include "blocktestsupport.h"

// The module loaded for one benchmark and unloaded after it, so that the load benchmark
// meets it unloaded, whatever ran before.
class LoadedModule
{
public:
    LoadedModule() { m_factory.loader().setLoadHints(QLibrary::LoadHints()); }
    ~LoadedModule() { m_factory.loader().unload(); }

    // A new block, owned by the caller, with n data outputs.
    CBlock *create(int n = 0)
    {
        CBlock *block = m_factory.create();
        if (block && n > 0)
            block->setProperty("OutputNum", n);
        return block;
    }

private:
    BlockFactory m_factory;
};

#endif // LOADEDMODULE_H
