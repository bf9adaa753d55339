#pragma once
// The decoded surface weather of a METAR report or a TAF period: wind,
// visibility, present weather, sky, temperature and dew point, altimeter,
// ceiling and flight category. Reports are walked group by group in the
// order the formats put them; a group that does not fit where it stands is
// passed on to the next kind, a group of no known kind is passed over, and
// "RMK", a change group or an unknown group after the temperature starts the
// remarks.
//
// Absent numbers read -999; an absent ceiling 99999 ft.

#include "CoreList.h"
#include "CoreObject.h"

#include <string>
#include <string_view>

class CTokenList;
class CWaypoint;

class CWeatherCommon : public CCoreObject {
public:
    static constexpr int kMissing = -999;
    static constexpr int kNoCeiling = 99999;
    // Flight categories.
    static constexpr int kCategoryUnknown = -1;
    static constexpr int kCategoryNone = 0;
    static constexpr int kCategoryMVFR = 1;
    static constexpr int kCategoryIFR = 2;
    static constexpr int kCategoryLIFR = 3;
    // Report modifiers.
    static constexpr int kAuto = 1;
    static constexpr int kCorrected = 2;
    static constexpr int kCorrectedA = 3;
    static constexpr int kRetarded = 4;
    // CAVOK and 9999 metres: ten kilometres or more, in statute miles.
    static constexpr double kTenKilometresOrMore = 10000 / 1609.344;

    ~CWeatherCommon() override;
    CWeatherCommon(const CWeatherCommon&) = delete;
    CWeatherCommon& operator=(const CWeatherCommon&) = delete;

    // Decodes the tokens of one report (period false: the station and time
    // come first) or of one forecast period (period true). Token 0 is never
    // read. Everything decoded before is reset first.
    void Decode(const CTokenList& tokens, const std::string& text, bool period);
    // The category by the given limits (statute miles and feet): below a
    // LIFR or IFR limit is that category, while the MVFR limits are the
    // highest values still marginal (1,000 to 3,000 ft and 3 to 5 SM by the
    // defaults, both ends included); unknown without a visibility.
    void SetFlightCategory(int lifrVisibility, int lifrCeiling, int ifrVisibility, int ifrCeiling,
                           int mvfrVisibility, int mvfrCeiling);

    // Knots, metres per second ("MPS") converted.
    void DecodeWind(std::string_view token);
    // Returns whether the next token (a fraction after a whole number) was used.
    bool DecodeVisibility(std::string_view token, std::string_view next);
    void DecodeTemperature(std::string_view token);
    void DecodeAltimeter(std::string_view token);
    bool DecodeWeather(std::string_view token);
    bool DecodeSky(std::string_view token, int elevationFt);

    std::string GetCloudLayerText(int index) const;
    // "Winds ddd@ss", with " G gg" when it gusts; empty when the report gives
    // no wind.
    std::string GetWindsText() const;
    const CCoreList& GetCloudLayers() const { return m_cloudLayers; }
    const CWaypoint* GetStationWaypoint() const { return m_pStation; }

    int m_nWindDirection = kMissing;
    int m_nWindSpeed = kMissing;
    int m_nGust = kMissing;
    double m_dTemperature = kMissing;
    double m_dDewPoint = kMissing;
    double m_dVisibility = kMissing;
    double m_dAltimeter = kMissing;
    std::string m_strWeather;
    std::string m_strWeatherCodes;
    std::string m_strSky;
    int m_nCeiling = kNoCeiling;
    std::string m_strRawText;
    int m_nFlightCategory = kCategoryUnknown;
    int m_nModifier = kMissing;

protected:
    // station: the airport of the report; its elevation places the cloud
    // bases. A METAR owns it, a TAF period borrows it.
    explicit CWeatherCommon(CWaypoint* station) : m_pStation(station) {}

    CWaypoint* m_pStation;

private:
    // The groups of a report in the order they stand.
    enum EGroup {
        kStationGroup,
        kTimeGroup,
        kModifierGroup,
        kWindGroup,
        kVisibilityGroup,
        kWeatherGroup,
        kSkyGroup,
        kTemperatureGroup,
        kPressureGroup,
        kAltimeterGroup,
        kRemarksGroup,
        kEndGroup,
    };

    void Reset(const std::string& text);
    // Tries the token as each kind from group on; on success moves group on
    // and returns the tokens used, else 0.
    int DecodeBodyGroup(int& group, std::string_view token, std::string_view next, int elevationFt);
    int DecodeGroup(int kind, std::string_view token, std::string_view next, int elevationFt);
    void DecodeWindNumbers(std::string_view token);
    void DecodeMetricVisibility(std::string_view token);
    void DecodeHectopascals(std::string_view token);
    void AddSkyText(const std::string& text);
    void DecodeRemarkTemperatures(std::string_view token);

    CCoreList m_cloudLayers;
};
