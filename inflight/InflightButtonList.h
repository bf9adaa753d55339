#pragma once
// The touch buttons of one host window, in the order they were added (the
// first button holding a point wins a hit test), and the one press in
// progress: a press counts only when released over the button it started on.

#include "CockpitRect.h"
#include "CoreList.h"

#include <string>

class CInflightButton;

class CInflightButtonList : public CCoreList {
public:
    CInflightButtonList() = default;
    ~CInflightButtonList() override;
    CInflightButtonList(const CInflightButtonList&) = delete;
    CInflightButtonList& operator=(const CInflightButtonList&) = delete;

    // Appends a button with that id and returns its index.
    int AddButton(int id);
    CInflightButton* GetButton(int index) const;
    // The first button with that id, null when none.
    CInflightButton* Find(int id) const;

    void SetButtonCaption(int id, unsigned colour, const std::string& line1, int size1, const std::string& line2,
                          int size2);
    void SetButtonImage(int id, const std::string& name);
    void SetButtonHighlightable(int id, int flag);
    void SetButtonRect(int id, const SCockpitRect& rect);
    void EnableButton(int id, int flag);
    void SetButtonHighlight(int id, int flag);
    void SetButtonPressed(int id, int flag);
    int IsButtonEnabled(int id) const;
    int IsButtonPressed(int id) const;

    // The id of the first button under the point, -1 when none.
    int HitTest(int x, int y) const;
    // 1 when a press starts on an enabled button with an id of 1 or more.
    int PressAt(int x, int y);
    // 1 when the pressed button's look changed: it looks pressed exactly
    // while the pointer is over it.
    int TrackMouseAt(int x, int y);
    // The id of the completed press, or -1 when released elsewhere.
    int ReleaseAt(int x, int y);
    int GetPressedId() const { return m_pressedId; }

private:
    int m_pressedId = -1;
};
