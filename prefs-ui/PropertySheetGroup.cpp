/*
 * Finds rows by id anywhere in a group's tree and holds typed numbers to a range for the groups
 * built on this class.
 */
#include "PropertySheetGroup.h"

#include "SettingsPrompt.h"

#include <algorithm>

namespace {

// Searches depth first, testing a child before its own subtree. The first match wins, so an id
// must not repeat within a group.
CMFCPropertyGridProperty* FindBelow(const CMFCPropertyGridProperty& parent, unsigned id)
{
    for (int i = 0; i < parent.GetSubItemsCount(); ++i) {
        CMFCPropertyGridProperty* child = parent.GetSubItem(i);
        if (child->GetData() == id)
            return child;
        if (CMFCPropertyGridProperty* found = FindBelow(*child, id))
            return found;
    }
    return nullptr;
}

} // namespace

CMFCPropertyGridProperty* CPropertySheetGroup::FindRow(unsigned id) const
{
    return FindBelow(*this, id);
}

int CPropertySheetGroup::HoldToRange(CMFCPropertyGridPropertyEx& row, int least, int most,
                                     const std::string& belowLeast, const std::string& aboveMost)
{
    const int typed = row.GetIntValue();
    // std::clamp needs least to be no greater than most. With 25..100, a typed 10 becomes 25 and
    // 140 becomes 100.
    const int held = std::clamp(typed, least, most);
    if (held == typed)
        return held;
    const std::string& warning = typed < least ? belowLeast : aboveMost;
    if (!warning.empty())
        m_prompt.Warn(warning);
    row.SetIntValue(held);
    return held;
}
