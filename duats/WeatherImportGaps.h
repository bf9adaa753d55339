#pragma once
// What an Import Winds & METARs session did not bring home: the states whose
// answer held no winds aloft, or no METARs, because the host had none for
// them or the session ended before their answer came.

#include <string>
#include <vector>

class CProcessCommands;

class CWeatherImportGaps {
public:
    // Reads the answers of the ended session, whose requests are still there.
    explicit CWeatherImportGaps(const CProcessCommands& session);
    // The lines that tell the pilot what did not come; empty when all did.
    std::string Describe() const;

private:
    struct SGroup {
        // Blank-separated, as the request asked for them.
        std::string states;
        bool winds;
        bool metars;
    };
    template <class Missing>
    std::string StatesWhere(Missing missing) const;

    std::vector<SGroup> m_groups;
};
