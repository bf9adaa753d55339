/*
 * Fills the cockpit page with one profile window, given the trip when made.
 */
#include "PageProfileWnd.h"

CPageProfileWnd::CPageProfileWnd(CEntireRouteList* trip, QWidget* parent)
    : CSingleWindowPage(parent, [trip](QWidget* page) {
          auto* profile = new CProfileWnd(page);
          profile->SetRoute(trip);
          return profile;
      })
{
}
