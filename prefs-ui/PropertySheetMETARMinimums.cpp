/*
 * Presents a visibility and a ceiling limit for each of three flight categories as nested rows
 * over the DUATS map preferences. One table ties each row id to its category and kind, and
 * building, loading and storing all work from it. An edit is checked against the stored limits
 * first; the value that comes out of the check goes into both the row and the preferences.
 */
#include "PropertySheetMETARMinimums.h"

#include "AllPrefs.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "MetarMinimumsCheck.h"
#include "SettingsPrompt.h"

#include <iterator>
#include <memory>

namespace {

using Check = CMetarMinimumsCheck;

struct SLimitRow {
    unsigned id;
    int category;   // 0 LIFR, 1 IFR, 2 MVFR
    // True for a visibility in miles, false for a ceiling in feet.
    bool visibility;
};
constexpr SLimitRow kLimitRows[] = {{Check::kLifrVisibility, 0, true}, {Check::kLifrCeiling, 0, false},
                                    {Check::kIfrVisibility, 1, true},  {Check::kIfrCeiling, 1, false},
                                    {Check::kMvfrVisibility, 2, true}, {Check::kMvfrCeiling, 2, false}};

// By category, in the order of kFlightCategoryNames.
struct SCategoryGroup {
    unsigned groupId;
    const char* abbreviation;
};
// The ids repeat kLifrGroup, kIfrGroup and kMvfrGroup from the class, which the Expand methods
// look up, so both places have to change together.
constexpr SCategoryGroup kCategoryGroups[] = {{24, "LIFR"}, {27, "IFR"}, {30, "MVFR"}};

// Fills both arrays in category order, so index 1 is the IFR limit in each. The overcast layer
// preferences serve as the ceilings.
SMetarMinimums ReadLimits(const CDuatsMapPrefs& overlays)
{
    return {{overlays.GetLIFRVisibility(), overlays.GetIFRVisibility(), overlays.GetMVFRVisibility()},
            {overlays.GetLIFROvercastLayer(), overlays.GetIFROvercastLayer(), overlays.GetMVFROvercastLayer()}};
}

void StoreLimit(CDuatsMapPrefs& overlays, const SLimitRow& row, int value)
{
    using Setter = void (CDuatsMapPrefs::*)(int);
    // Both setter tables are indexed by category and must keep the order LIFR, IFR, MVFR. The IFR
    // ceiling row has category 1 and visibility false, so it picks kCeiling[1], which is
    // SetIFROvercastLayer.
    static constexpr Setter kVisibility[] = {&CDuatsMapPrefs::SetLIFRVisibility, &CDuatsMapPrefs::SetIFRVisibility,
                                             &CDuatsMapPrefs::SetMVFRVisibility};
    static constexpr Setter kCeiling[] = {&CDuatsMapPrefs::SetLIFROvercastLayer,
                                          &CDuatsMapPrefs::SetIFROvercastLayer,
                                          &CDuatsMapPrefs::SetMVFROvercastLayer};
    (overlays.*(row.visibility ? kVisibility : kCeiling)[row.category])(value);
}

} // namespace

CPropertySheetMETARMinimums::CPropertySheetMETARMinimums(CAllPrefs& prefs, ISettingsPrompt& prompt)
    : CPropertySheetGroup("METAR Minimums", kId, prefs, prompt)
{
    const SMetarMinimums limits = ReadLimits(*prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs());
    for (int index = 0; index < static_cast<int>(std::size(kCategoryGroups)); ++index) {
        const SCategoryGroup& category = kCategoryGroups[index];
        // The limit rows go below this category row rather than directly below the group. Row
        // still finds them because its search covers every depth.
        auto* group = static_cast<CMFCPropertyGridPropertyEx*>(
            AddSubItem(std::make_unique<CMFCPropertyGridPropertyEx>(kFlightCategoryNames[index], category.groupId)));
        for (const SLimitRow& row : kLimitRows) {
            if (row.category != index)
                continue;
            const std::string prefix = std::string("Display ") + category.abbreviation + " METAR if ";
            // The marginal limits are the highest values still marginal.
            const bool marginal = index == 2;
            const std::string description =
                row.visibility ? prefix + (marginal ? "visibility is at or below" : "visibility is less than") +
                                     " specified miles."
                               : prefix + (marginal ? "ceiling is at or below" : "ceiling is below") +
                                     " specified feet AGL.";
            const int value = row.visibility ? limits.visibilityMi[row.category] : limits.ceilingFt[row.category];
            group->AddValueRow(row.visibility ? "Visibility (miles)" : "Ceiling (feet AGL)", value, description,
                               row.id, true, "0123456789");
        }
    }
}

void CPropertySheetMETARMinimums::LoadValues()
{
    const SMetarMinimums limits = ReadLimits(*m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs());
    for (const SLimitRow& row : kLimitRows)
        Row(row.id)->SetIntValue(row.visibility ? limits.visibilityMi[row.category] : limits.ceilingFt[row.category]);
}

void CPropertySheetMETARMinimums::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDuatsMapPrefs& overlays = *m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs();
    for (const SLimitRow& limit : kLimitRows) {
        if (limit.id != row.GetData())
            continue;
        // ReadLimits still returns the old limits here, since the edit reaches the preferences
        // only through StoreLimit below.
        const SMetarMinimumsCheck check = Check::Check(limit.id, row.GetIntValue(), ReadLimits(overlays));
        int value = check.value;
        // The check ends in one of two ways when it has something to say. A question that is
        // declined swaps in the fallback, while a plain message is only shown and check.value
        // stands.
        if (check.confirm) {
            if (!m_prompt.Confirm(check.message))
                value = check.fallback;
        } else if (!check.message.empty()) {
            m_prompt.Warn(check.message);
        }
        // The row is rewritten because the value may differ from what was typed, after a
        // correction or a declined question.
        row.SetIntValue(value);
        StoreLimit(overlays, limit, value);
    }
}

void CPropertySheetMETARMinimums::RestoreDefaults()
{
    // This resets the whole DUATS overlay object, so the wind barbs and the weather type return to
    // their defaults too.
    m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs()->RestoreDefaults();
    LoadValues();
}
