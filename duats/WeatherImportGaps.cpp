#include "WeatherImportGaps.h"

#include "DAbState.h"
#include "MasterWindList.h"
#include "MetarList.h"
#include "ProcessCommands.h"
#include "ProcessDuats.h"

#include <algorithm>
#include <sstream>

CWeatherImportGaps::CWeatherImportGaps(const CProcessCommands& session)
{
    for (CProcessCommands::SAnswer& answer : session.GetAnswers()) {
        const auto* byState = dynamic_cast<const CDAbState*>(answer.request);
        SGroup group{byState ? byState->Fields().Text("State") : answer.request->GetName(), false, false};
        // An answer cut off before the host's next prompt never reached the
        // decoded text, so it counts as missing whatever part of it came.
        if (answer.complete) {
            const CProcessDuats reply(answer.text.data());
            CMasterWindList winds;
            winds.ParseDuatsReply(reply);
            group.winds = winds.GetSize() > 0;
            winds.DeleteAll();
            // A report counts as come even for a station the airport data
            // does not hold: the host did send it.
            CMetarList::ForEachDuatsReport(reply, [&group](const std::string&) { group.metars = true; });
        }
        m_groups.push_back(group);
    }
}

template <class Missing>
std::string CWeatherImportGaps::StatesWhere(Missing missing) const
{
    std::string states;
    for (const SGroup& group : m_groups) {
        if (!missing(group))
            continue;
        std::istringstream words(group.states);
        for (std::string state; words >> state;)
            states += (states.empty() ? "" : ", ") + state;
    }
    return states;
}

std::string CWeatherImportGaps::Describe() const
{
    const bool noWinds = std::none_of(m_groups.begin(), m_groups.end(), [](const SGroup& g) { return g.winds; });
    const bool noMetars = std::none_of(m_groups.begin(), m_groups.end(), [](const SGroup& g) { return g.metars; });
    std::string lines;
    const auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    const auto addFor = [&add](const char* what, const std::string& states) {
        if (!states.empty())
            add(std::string(what) + " came for " + states + ".");
    };
    if (noWinds)
        add("No winds aloft came; the program keeps the winds it had.");
    if (noMetars)
        add("No METARs came; the program keeps the METARs it had.");
    // A state that lacks both is named once.
    const bool bothApart = !noWinds && !noMetars;
    if (bothApart)
        addFor("Neither winds aloft nor METARs", StatesWhere([](const SGroup& g) { return !g.winds && !g.metars; }));
    if (!noWinds)
        addFor("No winds aloft", StatesWhere([&](const SGroup& g) { return !g.winds && (!bothApart || g.metars); }));
    if (!noMetars)
        addFor("No METARs", StatesWhere([&](const SGroup& g) { return !g.metars && (!bothApart || g.winds); }));
    return lines;
}
