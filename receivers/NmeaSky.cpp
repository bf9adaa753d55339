#include "NmeaSky.h"

#include "NmeaGSA.h"
#include "NmeaGSV.h"

#include <algorithm>
#include <utility>

namespace {

// Complete series of another talker after which a talker that sent none is
// taken to be off: receivers send every talker's series each second or so.
constexpr int kSeriesUntilGone = 3;

// BeiDou and QZSS have two talkers each, an older and a newer one.
std::string_view Constellation(std::string_view talker)
{
    if (talker == "BD")
        return "GB";
    if (talker == "QZ")
        return "GQ";
    return talker;
}

// The GPS and combined talkers of receivers that name no system list
// GLONASS satellites as 65 to 96 among their own.
std::string_view SatelliteConstellation(std::string_view constellation, int prn)
{
    if ((constellation == "GP" || constellation == "GN") && prn >= 65 && prn <= 96)
        return "GL";
    return constellation == "GN" ? "GP" : constellation;
}

// The constellation a combined GSA names in its system field; empty without one.
std::string_view SystemConstellation(int system)
{
    static const char* const kSystems[] = {"GP", "GL", "GA", "GB", "GQ", "GI"};
    return system >= 1 && system <= 6 ? kSystems[system - 1] : std::string_view();
}

} // namespace

CNmeaSky::CNmeaSky(size_t capacity) : m_capacity(capacity) {}

bool CNmeaSky::AddGsv(const CNmeaGSV& gsv)
{
    STalkerSky& sky = TalkerSky(gsv.GetTalker(), gsv.GetSignalId());
    const int number = gsv.GetMessageNumber();
    const int count = gsv.GetMessageCount();
    if (number == 1) {
        sky.pending.clear();
        sky.nextMessage = 1;
        sky.messageCount = count;
    }
    if (count < 1 || number != sky.nextMessage || count != sky.messageCount) {
        sky.nextMessage = 0;
        return false;
    }
    for (int i = 0; i < CNmeaGSV::kSatellitesPerMessage && sky.pending.size() < m_capacity; ++i) {
        const int prn = gsv.GetPRN(i);
        if (prn > 0)
            sky.pending.push_back(
                SSatelliteInfo{false, prn, gsv.GetElevation(i), gsv.GetAzimuth(i), gsv.GetSNR(i), sky.talker});
    }
    if (number < count) {
        ++sky.nextMessage;
        return false;
    }
    sky.nextMessage = 0;
    Complete(sky);
    return true;
}

bool CNmeaSky::AddGsa(const CNmeaGSA& gsa)
{
    // A GSA reports the use of its own constellation's satellites (a
    // combined one's of the system it names, or of those its numbers tell),
    // and of GLONASS too when it lists GLONASS numbers.
    const std::string_view system = SystemConstellation(gsa.GetSystemId());
    const std::string_view constellation = system.empty() ? Constellation(gsa.GetTalker()) : system;
    if (constellation == "GL")
        m_glonassHasOwnGsa = true;
    const bool numbered = system.empty() && (constellation == "GP" || constellation == "GN");
    std::map<std::string, std::vector<int>, std::less<>> reported;
    if (numbered && m_inNumberedRun) {
        for (const char* name : {"GP", "GL"})
            reported[name] = m_used[name];
    } else if (numbered) {
        reported["GP"];
        if (!m_glonassHasOwnGsa)
            reported["GL"];
    } else if (constellation != "GN") {
        reported[std::string(constellation)];
    }
    m_inNumberedRun = numbered;
    for (int i = 0; i < CNmeaGSA::kSatelliteIds; ++i) {
        const int id = gsa.GetSatelliteId(i);
        if (id > 0)
            reported[std::string(system.empty() ? SatelliteConstellation(constellation, id) : system)].push_back(id);
    }
    for (auto& [name, ids] : reported)
        m_used[name] = std::move(ids);
    return !reported.empty();
}

std::vector<SSatelliteInfo> CNmeaSky::GetSatellites() const
{
    std::vector<SSatelliteInfo> satellites;
    for (const STalkerSky& sky : m_talkers) {
        for (SSatelliteInfo satellite : sky.shown) {
            if (satellites.size() == m_capacity)
                return satellites;
            const std::string_view constellation = SatelliteConstellation(Constellation(sky.talker), satellite.prn);
            const bool listed = std::any_of(satellites.begin(), satellites.end(), [&](const SSatelliteInfo& other) {
                return other.prn == satellite.prn
                    && SatelliteConstellation(Constellation(other.talker), other.prn) == constellation;
            });
            if (listed)
                continue;
            const auto used = m_used.find(constellation);
            satellite.used = used != m_used.end()
                && std::find(used->second.begin(), used->second.end(), satellite.prn) != used->second.end();
            satellites.push_back(std::move(satellite));
        }
    }
    return satellites;
}

CNmeaSky::STalkerSky& CNmeaSky::TalkerSky(std::string_view talker, int signal)
{
    for (STalkerSky& sky : m_talkers) {
        if (sky.talker == talker && sky.signal == signal)
            return sky;
    }
    m_talkers.push_back(STalkerSky{std::string(talker), signal});
    return m_talkers.back();
}

void CNmeaSky::Complete(STalkerSky& sky)
{
    sky.shown = std::move(sky.pending);
    sky.pending.clear();
    sky.othersSinceOwn.clear();
    const std::pair<std::string, int> series{sky.talker, sky.signal};
    for (STalkerSky& other : m_talkers) {
        if (&other != &sky)
            ++other.othersSinceOwn[series];
    }
    std::erase_if(m_talkers, [](const STalkerSky& other) {
        return std::any_of(other.othersSinceOwn.begin(), other.othersSinceOwn.end(),
                           [](const auto& count) { return count.second >= kSeriesUntilGone; });
    });
}
