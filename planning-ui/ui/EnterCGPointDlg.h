#pragma once
// "Enter Envelope Point": the weight and arm of one corner of the CG envelope.

#include "FormDlg.h"

class CCGPoint;

class CEnterCGPointDlg : public CFormDlg {
public:
    static constexpr UINT kTemplateId = 269;
    static constexpr int kWeightId = 1003;
    static constexpr int kArmId = 1119;

    explicit CEnterCGPointDlg(QWidget* parent = nullptr);
    // The corner to edit (not owned), before DoModal.
    void SetPoint(CCGPoint* point) { m_pPoint = point; }

protected:
    void ReadObject() override;
    void WriteObject() override;

private:
    CCGPoint* m_pPoint = nullptr;
    double m_dWeight = 0;
    double m_dArm = 0;
};
