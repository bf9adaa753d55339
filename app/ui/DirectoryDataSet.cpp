/*
 * Fills a hook whose build step returns a newly loaded set, which goes into the global pointer
 * when publish is called with it.
 */
#include "DirectoryDataSet.h"

#include "ZuriraZaruvStateList.h"

SDirectoryDataHook MakeDirectoryDataHook()
{
    SDirectoryDataHook hook;
    hook.build = [](const std::string& folder) -> CObject* {
        auto* set = new CZuriraZaruvStateList;
        set->LoadAllStates(folder);
        return set;
    };
    // The cast holds only for a set that came from build.
    hook.publish = [](CObject* set) { g_pZuriraZaruvData = static_cast<CZuriraZaruvStateList*>(set); };
    hook.published = []() -> CObject* { return g_pZuriraZaruvData; };
    hook.release = [] { DeleteZuriraZaruvData(); };
    return hook;
}
