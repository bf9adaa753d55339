#include "PropertySheetGroup.h"

namespace {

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
