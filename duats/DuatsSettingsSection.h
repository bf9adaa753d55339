#pragma once
// The section of the application profile that keeps the pilot's last
// choices for the next DUATS request.

inline constexpr char kSettingsSection[] = "Settings";
