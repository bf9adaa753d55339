/*
 * Edits a station through three members bound to the form's boxes: ReadObject fills them from the
 * station and WriteObject copies them back. Both use the station directly, so SetStation must come
 * first.
 */
#include "MomentArmDlg.h"

#include "FieldForm.h"
#include "MomentArm.h"

CMomentArmDlg::CMomentArmDlg(QWidget* parent) : CFormDlg(kTemplateId, "Moment Arm", parent)
{
    Form().AddText(kNameId, "Moment Arm", m_strName);
    Form().AddDouble(kDefaultWeightId, "Default Weight (lbs)", m_dDefaultWeight);
    Form().AddDouble(kArmId, "Arm (inches)", m_dArm);
}

void CMomentArmDlg::ReadObject()
{
    m_strName = m_pStation->GetName();
    m_dDefaultWeight = m_pStation->GetDefaultWeight();
    m_dArm = m_pStation->GetInches();
}

void CMomentArmDlg::WriteObject()
{
    m_pStation->SetName(m_strName);
    m_pStation->SetInches(m_dArm);
    m_pStation->InitWeight(m_dDefaultWeight);
}
