#pragma once
// One weather product an abbreviated briefing can ask for. Its selection is
// kept in the application profile ("Settings", "Selected" + code), so each
// new request starts with the pilot's last choice.

#include "CoreObject.h"

#include <string>

class CRegistryProfile;

class CSelectedWeatherItem : public CCoreObject {
public:
    // Reads the selection from the profile; a null profile selects nothing.
    CSelectedWeatherItem(std::string description, std::string code, CRegistryProfile* profile);

    const std::string& GetDescription() const { return m_strDescription; }
    const std::string& GetCode() const { return m_strCode; }
    bool IsSelected() const { return m_bSelected; }
    // With save, the choice is also written to the profile.
    void SetSelected(bool selected, bool save);

private:
    std::string ProfileKey() const { return "Selected" + m_strCode; }

    std::string m_strDescription;
    std::string m_strCode;
    bool m_bSelected = false;
    CRegistryProfile* m_pProfile;
};
