#include "DrawSingleIcon.h"

CDrawSingleIcon::CDrawSingleIcon(CGDImage* icon, const CChartPoint& position, int kind, bool upright,
                                 double angleDeg)
    : m_pIcon(icon), m_position(position), m_kind(kind), m_angleDeg(angleDeg), m_upright(upright)
{
}

int COpenGLNavIconList::RemoveKind(int kind)
{
    int kept = 0;
    for (int i = 0; i < GetSize(); ++i) {
        auto* icon = static_cast<CDrawSingleIcon*>(GetAt(i));
        if (icon->GetKind() == kind)
            delete icon;
        else
            SetAt(kept++, icon);
    }
    SetSize(kept);
    return kept;
}
