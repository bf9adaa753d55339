#pragma once
// What the GPS and traffic banner of the cockpit knows and decides: the GPS
// state, the traffic state, whether it wants to be seen (a change shows it,
// a bad GPS state keeps it up, a valid 3-D fix lets it go after 20 quiet
// updates) and what it shows in which colours.

#include <string>
#include <vector>

class CGpsWarnState {
public:
    enum Gps { kNoReceiver = 1, kSimulation = 2, kNoFix = 3, kFix2D = 4, kFix3D = 5 };
    enum Traffic { kNoTrafficReceiver = -1, kAlert = 1, kAdvisory = 2, kDetected = 3, kNoTarget = 4 };
    static constexpr int kQuietUpdates = 20;

    // The traffic state of the targets' alert levels (2 alert, 1 advisory,
    // 0 detected); the most severe target decides. An empty list: no target.
    int TrafficFrom(const std::vector<int>& alertLevels);

    // One update with the receivers' new states; true when the banner's wish
    // to be seen changed or must be told again (the window then shows or
    // hides it).
    bool Update(int gps, int traffic, bool warnings);

    int GetGps() const { return m_gps; }
    int GetTraffic() const { return m_traffic; }
    bool IsWanted() const { return m_wanted; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    struct SLook {
        bool coloured = false;
        unsigned background = 0;   // 0xRRGGBB
        unsigned text = 0;
        std::string line1;
        std::string line2;   // empty for a single line
    };
    SLook Look(bool warnings) const;

private:
    int m_gps = 0;
    int m_traffic = 0;
    int m_countdown = 10;
    bool m_wanted = true;
    bool m_shown = false;
};
