/*
 * Keeps a window's buttons and turns pointer positions into completed presses. PressAt remembers
 * the id of the button hit, TrackMouseAt changes its look as the pointer leaves and returns, and
 * ReleaseAt reports the id and ends the press. The setters find their button by id and do nothing
 * for an unknown one. Where two buttons share an id, the first added is the one they change.
 */
#include "InflightButtonList.h"

#include "InflightButton.h"

CInflightButtonList::~CInflightButtonList()
{
    DeleteAll();
}

int CInflightButtonList::AddButton(int id)
{
    return Add(new CInflightButton(id));
}

CInflightButton* CInflightButtonList::GetButton(int index) const
{
    return index >= 0 && index < GetSize() ? static_cast<CInflightButton*>(GetAt(index)) : nullptr;
}

CInflightButton* CInflightButtonList::Find(int id) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetButton(i)->m_id == id)
            return GetButton(i);
    }
    return nullptr;
}

void CInflightButtonList::SetButtonCaption(int id, unsigned colour, const std::string& line1, int size1,
                                           const std::string& line2, int size2)
{
    if (CInflightButton* button = Find(id)) {
        button->m_colour = colour;
        button->m_strLine1 = line1;
        button->m_size1 = size1;
        button->m_strLine2 = line2;
        button->m_size2 = size2;
    }
}

void CInflightButtonList::SetButtonImage(int id, const std::string& name)
{
    if (CInflightButton* button = Find(id))
        button->m_strImage = name;
}

void CInflightButtonList::SetButtonHighlightable(int id, int flag)
{
    if (CInflightButton* button = Find(id))
        button->m_highlightable = flag;
}

void CInflightButtonList::SetButtonRect(int id, const SCockpitRect& rect)
{
    if (CInflightButton* button = Find(id))
        button->m_rect = rect;
}

void CInflightButtonList::EnableButton(int id, int flag)
{
    if (CInflightButton* button = Find(id))
        button->m_enabled = flag;
}

void CInflightButtonList::SetButtonHighlight(int id, int flag)
{
    if (CInflightButton* button = Find(id))
        button->m_highlighted = flag;
}

void CInflightButtonList::SetButtonPressed(int id, int flag)
{
    if (CInflightButton* button = Find(id))
        button->m_pressed = flag;
}

int CInflightButtonList::IsButtonEnabled(int id) const
{
    const CInflightButton* button = Find(id);
    // An unknown id reads as disabled, so callers need no check of their own.
    return button ? button->m_enabled : 0;
}

int CInflightButtonList::IsButtonPressed(int id) const
{
    const CInflightButton* button = Find(id);
    return button ? button->m_pressed : 0;
}

int CInflightButtonList::HitTest(int x, int y) const
{
    // Disabled buttons are hit as well, so one lying over another hides it from the pointer.
    for (int i = 0; i < GetSize(); ++i) {
        if (GetButton(i)->m_rect.Contains(x, y))
            return GetButton(i)->m_id;
    }
    return -1;
}

int CInflightButtonList::PressAt(int x, int y)
{
    const int id = HitTest(x, y);
    // The -1 of a miss and ids below 1 fail the same test. A refused press leaves m_pressedId as
    // it was.
    CInflightButton* button = id >= 1 ? Find(id) : nullptr;
    if (!button || !button->m_enabled)
        return 0;
    m_pressedId = id;
    button->m_pressed = 1;
    return 1;
}

int CInflightButtonList::TrackMouseAt(int x, int y)
{
    CInflightButton* button = m_pressedId >= 1 ? Find(m_pressedId) : nullptr;
    if (!button)
        return 0;
    // Answering 1 just on a change spares needless redraws: sliding off a pressed button gives
    // over 0 against m_pressed 1 and answers 1, and further moves outside answer 0.
    const int over = HitTest(x, y) == m_pressedId ? 1 : 0;
    if (button->m_pressed == over)
        return 0;
    button->m_pressed = over;
    return 1;
}

int CInflightButtonList::ReleaseAt(int x, int y)
{
    // The result has to be worked out before m_pressedId is cleared below. Sliding off and back
    // before the release still completes the press.
    const int result = m_pressedId >= 1 && HitTest(x, y) == m_pressedId ? m_pressedId : -1;
    if (CInflightButton* button = m_pressedId >= 1 ? Find(m_pressedId) : nullptr)
        button->m_pressed = 0;
    m_pressedId = -1;
    return result;
}
