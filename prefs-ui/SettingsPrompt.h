#pragma once
// How a settings group talks to the user while it checks a value: a warning
// box with an exclamation icon, or a Yes/No question whose default is No.

#include <string>

class ISettingsPrompt {
public:
    virtual ~ISettingsPrompt() = default;
    virtual void Warn(const std::string& text) = 0;
    // True only when the user answered Yes.
    virtual bool Confirm(const std::string& text) = 0;
};
