#pragma once
// The sky an NMEA receiver reports: each talker's satellites from its latest
// complete GSV series of each signal, each satellite once, marked used when
// the GSAs of the latest fix name it. A series cut short or sent
// out of order changes nothing; a talker or signal that has sent no complete
// series while another sent several is gone from the sky.

#include "SatelliteInfo.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CNmeaGSA;
class CNmeaGSV;

class CNmeaSky {
public:
    // Each talker lists at most capacity satellites, and so does the sky.
    explicit CNmeaSky(size_t capacity);

    // True when the sentence completed a series and so changed the sky.
    bool AddGsv(const CNmeaGSV& gsv);
    // True when the sentence said whose use it reports.
    bool AddGsa(const CNmeaGSA& gsa);
    // Any other sentence: the GSAs of one fix have all come.
    void EndGsaRun() { m_inNumberedRun = false; }
    // Talker by talker in the order they first came.
    std::vector<SSatelliteInfo> GetSatellites() const;

private:
    struct STalkerSky {
        std::string talker;
        // A receiver of several bands sends a series per signal, each its
        // own; a satellite seen on several is shown once, as the series
        // that came first gives it.
        int signal = 0;
        std::vector<SSatelliteInfo> shown{};
        std::vector<SSatelliteInfo> pending{};
        // The next message of the series being read; 0 when none is.
        int nextMessage = 0;
        int messageCount = 0;
        // Complete series of every other talker and signal since this
        // one's last.
        std::map<std::pair<std::string, int>, int> othersSinceOwn{};
    };

    STalkerSky& TalkerSky(std::string_view talker, int signal);
    void Complete(STalkerSky& sky);

    size_t m_capacity;
    std::vector<STalkerSky> m_talkers;
    // The satellites the fix uses, by constellation.
    std::map<std::string, std::vector<int>, std::less<>> m_used;
    // A GPS or combined GSA that names no system tells GPS and GLONASS
    // satellites apart only by their numbers, and a receiver sends several
    // of them for one fix, one of them empty when a constellation is not
    // used: together they are the use of both, until GLONASS has GSAs of its
    // own talker.
    bool m_inNumberedRun = false;
    bool m_glonassHasOwnGsa = false;
};
