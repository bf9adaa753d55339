/*
 * Judges one entered limit without changing the stored ones. The row id selects a category and a
 * kind of limit, then the checks run in a fixed order: the lower bound, the neighbouring
 * categories, the upper bound and last the recommended value. The first that fires decides the
 * answer, so the caller must store the returned value, or the fallback after a refused question.
 */
#include "MetarMinimumsCheck.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// What differs between visibility and ceiling. Each number stands beside its wording for the
// messages, so the two must be changed together.
struct SLimitKind {
    const char* field;
    const char* unit;                // as the confirmation ends
    int recommended[3];              // by category
    const char* recommendedText[3];  // as the messages write them
    int highest;                     // for MVFR
    const char* highestText;
};

const SLimitKind kVisibility = {
    "Visibility", "mile(s)", {1, 3, 5}, {"1 mile", "3 miles", "5 miles"}, 100, "100 miles"};
const SLimitKind kCeiling = {"Ceiling",
                             "feet AGL",
                             {500, 1000, 3000},
                             {"500 feet AGL", "1,000 feet AGL", "3,000 feet AGL"},
                             60000,
                             "FL600"};

std::string Subject(int category, const SLimitKind& kind)
{
    return std::string(kFlightCategoryNames[category]) + " " + kind.field;
}

std::string Warning(int category, const SLimitKind& kind, const std::string& rule)
{
    return "The " + Subject(category, kind) + " must be " + rule + ".  The recommended value is " +
           kind.recommendedText[category] + ".";
}

} // namespace

SMetarMinimumsCheck CMetarMinimumsCheck::Check(unsigned rowId, int value, const SMetarMinimums& limits)
{
    struct SRow {
        unsigned id;
        int category;
        bool visibility;
    };
    static constexpr SRow kRows[] = {{kLifrVisibility, 0, true}, {kLifrCeiling, 0, false},
                                     {kIfrVisibility, 1, true},  {kIfrCeiling, 1, false},
                                     {kMvfrVisibility, 2, true}, {kMvfrCeiling, 2, false}};
    const SRow* row = std::find_if(std::begin(kRows), std::end(kRows), [&](const SRow& r) { return r.id == rowId; });
    if (row == std::end(kRows))
        return {value, {}};
    const int category = row->category;
    const bool visibility = row->visibility;
    const SLimitKind& kind = visibility ? kVisibility : kCeiling;
    const int* stored = visibility ? limits.visibilityMi : limits.ceilingFt;
    const int recommended = kind.recommended[category];
    // A neighbour's limit, unless it lies below this category's recommendation.
    const auto atLeastRecommended = [&](int limit) { return limit >= recommended ? limit : recommended; };

    if (category == 0 && value < 0)
        return {recommended, Warning(0, kind, std::string("at least 0 ") + (visibility ? "miles" : "feet AGL"))};
    // An equal limit passes. With a LIFR visibility of 2, entering 1 for IFR gives 3: the
    // neighbour's 2 lies below the IFR recommendation.
    if (category > 0 && value < stored[category - 1])
        return {atLeastRecommended(stored[category - 1]),
                Warning(category, kind, "greater than the " + Subject(category - 1, kind))};
    if (category < 2 && value > stored[category + 1]) {
        // The LIFR ceiling takes the IFR one as it stands.
        const int next = stored[category + 1];
        // With an IFR ceiling of 400, a LIFR ceiling of 900 becomes 400, not the recommended 500.
        return {category == 0 && !visibility ? next : atLeastRecommended(next),
                Warning(category, kind, "less than the " + Subject(category + 1, kind))};
    }
    if (category == 2 && value > kind.highest)
        return {kind.highest, Warning(2, kind, std::string("less than ") + kind.highestText)};
    // Reached only when the value fits its neighbours. An MVFR ceiling of 2000 over an IFR one of
    // 1000 is kept on Yes and becomes 3000 otherwise.
    if (value < recommended) {
        char question[512];
        std::snprintf(question, sizeof question,
                      "The %s is below the recommended value of %s.  This is not advised and could provide "
                      "misleading weather information.  Are you sure you want to set the %s to %i %s?",
                      Subject(category, kind).c_str(), kind.recommendedText[category],
                      Subject(category, kind).c_str(), value, kind.unit);
        return {value, question, true, recommended};
    }
    return {value, {}};
}
