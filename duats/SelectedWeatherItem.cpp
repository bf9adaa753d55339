/*
 * Holds one product's choice in memory and, when asked to save, in the profile too.
 */
#include "SelectedWeatherItem.h"

#include "DuatsSettingsSection.h"
#include "RegistryProfile.h"

CSelectedWeatherItem::CSelectedWeatherItem(std::string description, std::string code, CRegistryProfile* profile)
    : m_strDescription(std::move(description)), m_strCode(std::move(code)), m_pProfile(profile)
{
    // A missing entry reads as 0, so a product never chosen starts unselected.
    m_bSelected = m_pProfile && m_pProfile->GetProfileInt(kSettingsSection, ProfileKey(), 0) == 1;
}

void CSelectedWeatherItem::SetSelected(bool selected, bool save)
{
    m_bSelected = selected;
    if (save && m_pProfile)
        m_pProfile->WriteProfileInt(kSettingsSection, ProfileKey(), selected ? 1 : 0);
}
