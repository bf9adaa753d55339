/*
 * Binds a weight and an arm to two number rows; CFormDlg fills them from the point on opening and
 * writes them back on OK. Neither step tests the point for null.
 */
#include "EnterCGPointDlg.h"

#include "CGPoint.h"
#include "FieldForm.h"

CEnterCGPointDlg::CEnterCGPointDlg(QWidget* parent) : CFormDlg(kTemplateId, "Enter Envelope Point", parent)
{
    Form().AddDouble(kWeightId, "Weight (lbs)", m_dWeight);
    Form().AddDouble(kArmId, "inches", m_dArm);
}

void CEnterCGPointDlg::ReadObject()
{
    m_dWeight = m_pPoint->GetWeight();
    m_dArm = m_pPoint->GetInches();
}

void CEnterCGPointDlg::WriteObject()
{
    m_pPoint->SetInches(m_dArm);
    m_pPoint->SetWeight(m_dWeight);
}
