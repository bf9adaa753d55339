/*
 * Holds the one set, made empty on the first call.
 */
#include "MapGlobals.h"

SMapGlobals& MapGlobals()
{
    static SMapGlobals globals;
    return globals;
}
