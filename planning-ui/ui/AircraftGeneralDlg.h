#pragma once
// "General": the profile's identity, fuel, equipment suffix code and colours.
// The code follows the two radio groups (navigation equipment, transponder)
// and can also be typed; the colours follow the check boxes in the order they
// are ticked.

#include "AircraftEditorPage.h"

#include <string>

class CFieldForm;
class QButtonGroup;
class QLabel;
class QLineEdit;

class CAircraftGeneralDlg : public CAircraftEditorPage {
public:
    static constexpr UINT kTemplateId = 171;
    static constexpr int kEquipmentCodeId = 1176;
    static constexpr int kColorCodeId = 1177;
    static constexpr const char* kBadRegistration =
        "Invalid aircraft registration number.\nThe aircraft registration number must begin with a letter.";

    CAircraftGeneralDlg(CAircraft* workingCopy, QWidget* parent);

    void InitPage() override;
    // Recomputes the code from the radio groups.
    void UpdateEquipmentCode();
    // The colour text after that code's box changed to ticked or cleared.
    void ToggleColorCode(const std::string& code, bool ticked);
    // 1 when the page's values are stored in the working copy and acceptable.
    int SaveToAircraft();

private:
    QButtonGroup* MakeRadioGroup(QWidget* box, const int* ids, const char* const* labels, int count);
    QWidget* MakeColorBox();

    CFieldForm* m_pForm;
    QButtonGroup* m_pNavigation;
    QButtonGroup* m_pTransponder;
    QLineEdit* m_pEquipmentCode = nullptr;
    QLabel* m_pColorCode = nullptr;

    std::string m_strManufacturer;
    std::string m_strModel;
    int m_nYear = 0;
    std::string m_strDescription;
    std::string m_strRegistration;
    std::string m_strHomeBase;
    std::string m_strACType;
    double m_dFuelOnBoard = 0;
    double m_dStartupFuel = 0;
    std::string m_strEquipment;
    std::string m_strColor;
};
