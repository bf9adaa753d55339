/*
 * Supplies the moment arm page with its list, the text of a line, a new station and the dialog
 * that edits one, for CObjectListPage to work with.
 */
#include "AircraftArmDlg.h"

#include "Aircraft.h"
#include "MomentArm.h"
#include "MomentArmDlg.h"
#include "QtText.h"

CAircraftArmDlg::CAircraftArmDlg(CAircraft* workingCopy, QWidget* parent)
    : CObjectListPage(kTemplateId, kListId, workingCopy, parent)
{
}

CCoreList& CAircraftArmDlg::List() const
{
    return m_pAircraft->GetMomentArms();
}

QString CAircraftArmDlg::LineText(CObject* object) const
{
    const auto* station = static_cast<CMomentArm*>(object);
    // The name is joined on outside the format, so a percent sign in it stays plain text.
    return ToQString(station->GetName()) +
           QString::asprintf(" (%.1f @ %.2f)", station->GetDefaultWeight(), station->GetInches());
}

CObject* CAircraftArmDlg::NewObject() const
{
    return new CMomentArm;
}

int CAircraftArmDlg::EditObject(CObject* object)
{
    CMomentArmDlg dialog(this);
    dialog.SetStation(static_cast<CMomentArm*>(object));
    return dialog.DoModal();
}
