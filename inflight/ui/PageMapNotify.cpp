/*
 * Passes a notification to a map, except a page switch whose status says the page is kept.
 */
#include "PageMapNotify.h"

#include "InflightCodes.h"
#include "InflightStatus.h"
#include "MapBaseWnd.h"

void NotifyPageMap(CMapBaseWnd& map, int code, void* data)
{
    const bool pageSwitch = code == inflight::kPageLeft || code == inflight::kPageShown;
    if (pageSwitch && data && static_cast<const CInflightStatus*>(data)->IsPageKept())
        return;
    map.OnAppNotify(code, data);
}
