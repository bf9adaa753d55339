#pragma once
// The question a two-tile page asks its tiles (659) after a press: which of
// them holds the pressed window. The first window that recognises it answers;
// later ones leave the answer alone.

#include "CoreObject.h"

class CDetermineActiveWindow : public CCoreObject {
public:
    explicit CDetermineActiveWindow(const void* window = nullptr) : m_pWindow(window) {}

    bool IsFound() const { return m_found != 0; }
    const void* GetWindow() const { return m_pWindow; }
    // Answers the probe when it is still open and candidate is the pressed
    // window; true when this call answered it.
    bool Answer(const void* candidate)
    {
        if (m_found || candidate != m_pWindow)
            return false;
        m_found = 1;
        return true;
    }

private:
    int m_found = 0;
    const void* m_pWindow;
};
