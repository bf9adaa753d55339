#pragma once
// The registry profile that preference groups read their seeds from and
// write the map centre back to when nobody hands them another: the
// application sets it to its own profile at start and clears it at the end.
// Null until then, and groups made meanwhile take their defaults and write
// nothing.

class CRegistryProfile;

CRegistryProfile* GetPrefsProfile();
void SetPrefsProfile(CRegistryProfile* profile);
