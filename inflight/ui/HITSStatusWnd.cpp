/*
 * Runs the strip from one table that ties each button to its caption, the setting number it sends
 * and the test that lights it. A press only sends the number; the highlights change when a
 * settings report comes in through OnAppNotify. A new button therefore needs just a new row in the
 * table.
 */
#include "HITSStatusWnd.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "HitsPrefs.h"
#include "NotifyCodes.h"

#include <cstdint>

namespace {

// The id and the setting are separate numberings: Boxes is button 5006 but sends 12.
struct SViewButton {
    const char* caption;
    const char* secondLine;
    int id;
    int setting;   // what a press asks the 3-D view to change
    bool (*checked)(const CHitsPrefs&);
};

// The map type and View rows each test for one value, so at most one of each group is lit, while
// the other rows test a switch of their own. Map type 1 and level 3 with only the thumbnail on
// light TAWS, Thumbnail and the Medium view. A level outside 1 to 4 lights no View button.
constexpr SViewButton kViewButtons[] = {
    {"Vector", "", 5001, 0, [](const CHitsPrefs& s) { return s.GetMapType() == 0; }},
    {"TAWS", "", 5002, 1, [](const CHitsPrefs& s) { return s.GetMapType() == 1; }},
    {"LandSat", "", 5003, 2, [](const CHitsPrefs& s) { return s.GetMapType() == 2; }},
    {"Thumbnail", "", 5004, 3, [](const CHitsPrefs& s) { return s.GetThumbNail() != 0; }},
    {"Boxes", "", 5006, 12, [](const CHitsPrefs& s) { return s.GetShowBoxes() != 0; }},
    {"Instruments", "", 5007, 9, [](const CHitsPrefs& s) { return s.GetShowInstruments() != 0; }},
    {"Airspace", "", 5012, 10, [](const CHitsPrefs& s) { return s.GetShowAirspace() != 0; }},
    {"Obstructions", "", 5013, 11, [](const CHitsPrefs& s) { return s.GetShowObstructions() != 0; }},
    {"Manual", "", 5005, 4, [](const CHitsPrefs& s) { return s.GetManual() != 0; }},
    {"View", "Very Distant", 5008, 5, [](const CHitsPrefs& s) { return s.GetLevel() == 1; }},
    {"View", "Distant", 5009, 6, [](const CHitsPrefs& s) { return s.GetLevel() == 2; }},
    {"View", "Medium", 5010, 7, [](const CHitsPrefs& s) { return s.GetLevel() == 3; }},
    {"View", "Near", 5011, 8, [](const CHitsPrefs& s) { return s.GetLevel() == 4; }},
};

const SViewButton* FindButton(int id)
{
    for (const SViewButton& button : kViewButtons) {
        if (button.id == id)
            return &button;
    }
    return nullptr;
}

}  // namespace

CHITSStatusWnd::CHITSStatusWnd(QWidget* parent) : CBaseStatusWnd(parent)
{
    setObjectName("HITSStatusWnd");
    // The buttons must exist before the notification at the end of the constructor, as the report
    // it asks for sets their highlights.
    for (const SViewButton& button : kViewButtons)
        AddButton(button.id, button.caption, button.secondLine, true);
    SetCommandHandler([this](int id) { OnCommand(id); });
    RecalcButtons(height());
    // The 3-D views draw again and report their settings.
    NotifyApp(NOTIFY_TERRAIN_RESET);
}

void CHITSStatusWnd::UpdateChecks(const CHitsPrefs* settings)
{
    for (const SViewButton& button : kViewButtons)
        GetButtons()->SetButtonHighlight(button.id, settings && button.checked(*settings));
}

void CHITSStatusWnd::OnAppNotify(int code, void* data)
{
    // Only with this code is the data taken as settings; for other codes it may point to something
    // else.
    if (code == NOTIFY_TERRAIN_STATUS_CHANGED)
        UpdateChecks(static_cast<const CHitsPrefs*>(data));
}

void CHITSStatusWnd::OnCommand(int id)
{
    // The number itself travels in the pointer argument, so a receiver converts it back and must
    // not dereference it. Vector sends 0, which looks like a null pointer, so null is a real value
    // here. An unknown id sends nothing.
    if (const SViewButton* button = FindButton(id))
        NotifyApp(NOTIFY_TERRAIN_STATUS_SETTINGS, reinterpret_cast<void*>(static_cast<std::intptr_t>(button->setting)));
}

void CHITSStatusWnd::resizeEvent(QResizeEvent*)
{
    RecalcButtons(height());
}
