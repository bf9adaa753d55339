/*
 * Keeps the shell's shared objects in one function-local static, built on first use.
 */
#include "ShellGlobals.h"

#include "IconList.h"

SShellGlobals& ShellGlobals()
{
    static SShellGlobals globals;
    return globals;
}

const CGDImage* FindShellIcon(const char* name)
{
    const CIconList* icons = ShellGlobals().icons;
    return icons ? icons->FindImage(name) : nullptr;
}
