/*
 * Fills the cockpit page with one plate window, made without scroll bars.
 */
#include "PagePlatesViewWnd.h"

CPagePlatesViewWnd::CPagePlatesViewWnd(QWidget* parent)
    : CSingleWindowPage(parent, [](QWidget* page) {
          auto* plate = new CPlateWnd(page);
          plate->setObjectName("Approach");
          plate->SetShowScrollBars(false);
          return plate;
      })
{
}
