/*
 * Builds a dialog that sits inside its parent, not a window.
 */
#include "AircraftEditorPage.h"

CAircraftEditorPage::CAircraftEditorPage(UINT templateId, CAircraft* workingCopy, QWidget* parent)
    : CDialog(templateId, "", parent), m_pAircraft(workingCopy)
{
    setWindowFlags(Qt::Widget);
}
