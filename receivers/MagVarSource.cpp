#include "MagVarSource.h"

#include "AirportList.h"
#include "NavListGlobals.h"

#include <memory>
#include <mutex>

namespace {

std::mutex g_mutex;
std::shared_ptr<const NearestMagVarLookup> g_lookup;

} // namespace

void SetNearestMagVarLookup(NearestMagVarLookup lookup)
{
    auto next = lookup ? std::make_shared<const NearestMagVarLookup>(std::move(lookup)) : nullptr;
    std::lock_guard lock(g_mutex);
    g_lookup = std::move(next);
}

int GetNearestMagVar(const CChartPoint& point)
{
    std::shared_ptr<const NearestMagVarLookup> lookup;
    {
        std::lock_guard lock(g_mutex);
        lookup = g_lookup;
    }
    // Called outside the mutex: a slow lookup never holds up a replacement.
    if (lookup)
        return (*lookup)(point);
    const CAirportList* airports = theAirportList.load();
    return airports ? airports->GetNearestMagVar(point) : 0;
}

bool HasNearestMagVar()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_lookup)
            return true;
    }
    return theAirportList.load() != nullptr;
}
