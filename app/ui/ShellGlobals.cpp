#include "ShellGlobals.h"

SShellGlobals& ShellGlobals()
{
    static SShellGlobals globals;
    return globals;
}
