#pragma once
// What a command's update handler may change of its menu entry before the
// menu shows: enabled (with the reason when greyed), checked and its text.
// Entries nobody updates stay enabled, unchecked and with their own text.

#include "Types.h"

#include <optional>
#include <string>

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    UINT GetID() const { return m_nID; }
    void Enable(bool enable = true)
    {
        m_bEnabled = enable;
        if (enable)
            m_reason.clear();
    }
    // Enabled, or greyed for the reason given, which the menu shows the pilot.
    void Enable(bool enable, const std::string& reasonWhenGreyed)
    {
        m_bEnabled = enable;
        m_reason = enable ? std::string() : reasonWhenGreyed;
    }
    void SetCheck(int check = 1) { m_nCheck = check; }
    void SetText(const std::string& text) { m_text = text; }

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    // Why the entry is greyed; empty when it is enabled or no reason was given.
    const std::string& GetReason() const { return m_reason; }
    // The new text, when a handler set one.
    const std::optional<std::string>& GetText() const { return m_text; }

private:
    UINT m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
    std::optional<std::string> m_text;
    std::string m_reason;
};
