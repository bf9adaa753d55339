#pragma once
// What a command's update handler may change of its menu entry before the
// menu shows: enabled, checked and its text. Entries nobody updates stay
// enabled, unchecked and with their own text.

#include "Types.h"

#include <optional>
#include <string>

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    UINT GetID() const { return m_nID; }
    void Enable(bool enable = true) { m_bEnabled = enable; }
    void SetCheck(int check = 1) { m_nCheck = check; }
    void SetText(const std::string& text) { m_text = text; }

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    // The new text, when a handler set one.
    const std::optional<std::string>& GetText() const { return m_text; }

private:
    UINT m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
    std::optional<std::string> m_text;
};
