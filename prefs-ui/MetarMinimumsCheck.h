#pragma once
// The plausibility checks of the METAR minimums: each of the six limits must
// lie between those of its neighbouring categories, and one below its
// recommended value is kept only when the pilot confirms it. The settings
// group shows the message this answers with and stores the value.

#include <string>

// The names of the categories, LIFR, IFR, MVFR.
inline constexpr const char* kFlightCategoryNames[3] = {
    "Low Instrument Flight Rules (LIFR)", "Instrument Flight Rules (IFR)", "Marginal Visual Flight Rules (MVFR)"};

// Visibility (miles) and ceiling (feet) limits by category: LIFR, IFR, MVFR.
struct SMetarMinimums {
    int visibilityMi[3];
    int ceilingFt[3];
};

struct SMetarMinimumsCheck {
    // The value to store: the one entered, or the one a failed check sets.
    int value;
    // The warning shown, or the question asked; empty when every check passed.
    std::string message;
    // A Yes/No question: any answer but Yes stores fallback instead.
    bool confirm = false;
    int fallback = 0;
};

class CMetarMinimumsCheck {
public:
    // The row ids of the six limits.
    static constexpr unsigned kLifrVisibility = 25, kLifrCeiling = 26, kIfrVisibility = 28, kIfrCeiling = 29,
                              kMvfrVisibility = 31, kMvfrCeiling = 32;

    // The checks of the row for the entered value against the limits as they
    // stand; at most one of them fires. An unknown row passes.
    static SMetarMinimumsCheck Check(unsigned rowId, int value, const SMetarMinimums& limits);
};
