#pragma once
// A message box for tests: records every box and answers in the user's place.
// Boxes may be shown from any thread.

#include "IMessageBox.h"

#include <deque>
#include <mutex>

class CFakeMessageBox : public IMessageBox {
public:
    struct SShown {
        std::string text;
        std::string caption;
        UINT type = MB_OK;
    };

    // The answer to the next box; a box with no answer waiting gets its default button.
    void Answer(int button);
    int Show(const std::string& text, const std::string& caption, UINT type) override;
    // Every box shown so far, oldest first.
    std::vector<SShown> Shown() const;

private:
    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<SShown> m_shown;
};
