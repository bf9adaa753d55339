/*
 * Turns a dialog into a plain child widget that other windows can embed.
 */
#include "AircraftPage.h"

CAircraftPage::CAircraftPage(UINT templateId, CAircraft* workingCopy, QWidget* parent)
    : CDialog(templateId, "", parent), m_pAircraft(workingCopy)
{
    setWindowFlags(Qt::Widget);
}
