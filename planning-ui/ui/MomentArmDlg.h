#pragma once
// "Moment Arm": the name, default weight and arm of one loading station. OK
// also loads the station with its default weight.

#include "FormDlg.h"

#include <string>

class CMomentArm;

class CMomentArmDlg : public CFormDlg {
public:
    static constexpr UINT kTemplateId = 267;
    static constexpr int kNameId = 1266;
    static constexpr int kDefaultWeightId = 1003;
    static constexpr int kArmId = 1119;

    explicit CMomentArmDlg(QWidget* parent = nullptr);
    // The station to edit (not owned), before DoModal.
    void SetStation(CMomentArm* station) { m_pStation = station; }

protected:
    void ReadObject() override;
    void WriteObject() override;

private:
    CMomentArm* m_pStation = nullptr;
    std::string m_strName;
    double m_dDefaultWeight = 0;
    double m_dArm = 0;
};
