#pragma once
// A DUATS request dialog as a table: its controls, each bound to a field of
// the request by the field's element, and the checks OK runs in order. The
// request dialogs differ only in these tables.

#include "Types.h"

#include <string>
#include <vector>

struct SDuatsControl {
    enum EKind {
        kText,        // stored as typed
        kUpper,       // stored upper-cased
        kAltitude,    // stored in hundreds of feet (a value typed in feet is converted)
        kMultiLine,   // several lines, stored as typed
        kAircraft,    // editable list of the aircraft's registrations, stored upper-cased
        kInteger,     // a number field
        kCheck,       // a number field, 1 when ticked
        kRadio,       // a number field: the index of the chosen button, -1 for none
        kChoice,      // a number field: the index of the chosen entry of a list, -1 for none
        kNote,        // text only
    };
    int id;
    EKind kind;
    // A radio group's buttons are separated by '|' and take consecutive ids
    // from id; a list's label is followed by its entries, each after a '|'.
    const char* label;
    const char* element = nullptr;
    // Never shown: the control carries its field through the dialog.
    bool hidden = false;
    // The id of a radio group's last button where it breaks the run.
    int lastButtonId = 0;
};

// Controls enabled only while a check box is ticked.
struct SDuatsSwitch {
    int checkId;
    std::vector<int> controlIds;
};

struct SDuatsCheck {
    // The control whose text (a radio group's index, a check box's 0 or 1) is tested.
    int controlId;
    bool (*passes)(const std::string& text);
    const char* message;
    // Tested only while the winds-aloft ("FD") product is chosen.
    bool onlyWithWinds = false;
    // Where the focus goes when the check fails; 0 for the tested control.
    int focusId = 0;
};

struct SDuatsDialogTable {
    UINT templateId;
    const char* title;
    std::vector<SDuatsControl> controls;
    std::vector<SDuatsCheck> checks;
    // The "Selected Weather" product list of the abbreviated briefings.
    bool products = false;
    // The "Plain Language Time Zone" button of the briefings.
    bool timeZone = false;
    // Controls enabled only while the winds-aloft product is chosen.
    std::vector<int> windsControls = {};
    std::vector<SDuatsSwitch> switches = {};
};

// The id of a radio group's button.
int RadioButtonId(const SDuatsControl& control, int index, int count);

// The dialog of a request kind (its type id); null for a kind with a dialog of its own.
const SDuatsDialogTable* FindDuatsDialogTable(int typeId);
