#pragma once
// The dialog in which the pilot checks and completes a DUATS request before
// it is kept or sent, laid out from its kind's table. OK runs the table's
// checks in order: the first that fails names its field in a message box and
// puts the focus back there, and the request stays as it was. Only when every
// check passes does the request (and, for the briefings, the pilot's
// defaults in the profile) take the dialog's values.

#include "Dialog.h"
#include "DuatsDialogTable.h"
#include "TimeZone.h"
#include "TypedTextCheck.h"

#include <map>
#include <vector>

class CAircraftList;
class CDuatsFieldRequest;
class CSelectedWeatherBox;

class CDuatsRequestDlg : public CDialog {
public:
    static constexpr int kProductListId = 1076;
    static constexpr int kSelectAllId = 1088;
    static constexpr int kClearAllId = 1089;
    static constexpr int kTimeZoneButtonId = 1110;

    // aircraftList fills the registration list; it may be null.
    CDuatsRequestDlg(const SDuatsDialogTable& table, const CAircraftList* aircraftList, QWidget* parent = nullptr);

    // The request to edit, not owned; set before DoModal.
    void SetRequest(CDuatsFieldRequest* request) { m_pRequest = request; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    QWidget* AddControl(const SDuatsControl& control);
    QWidget* AddRadioGroup(const SDuatsControl& control);
    void AddProductList();
    void AddTimeZoneButton();
    // Opens at the size the form asks for where the screen has room; a
    // lower screen gets a scrolling form, its buttons still on the screen.
    void FitToScreen();

    // What the control shows, as its check reads it.
    std::string ControlText(const SDuatsControl& control) const;
    // The texts typed into the fields the request keeps, with their labels.
    std::vector<STypedText> TypedTexts() const;
    void ShowControl(const SDuatsControl& control);
    void StoreControl(const SDuatsControl& control);

    bool WindsChosen() const;
    void UpdateWindsControls();
    // The controls each switch box enables.
    void UpdateSwitchedControls();
    void ChooseTimeZone();

    const SDuatsDialogTable& m_table;
    const CAircraftList* m_pAircraftList;
    CDuatsFieldRequest* m_pRequest = nullptr;
    CTimeZone m_timeZone;
    CSelectedWeatherBox* m_pProducts = nullptr;
    // The row of the winds-aloft product; -1 when the product file has none.
    int m_nWindsRow = -1;
};
