#pragma once
// The settings groups' warnings and questions through the application's
// message box.

#include "SettingsPrompt.h"

class CMessageBoxPrompt : public ISettingsPrompt {
public:
    void Warn(const std::string& text) override;
    bool Confirm(const std::string& text) override;
};
