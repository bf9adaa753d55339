#include "WeatherCommon.h"

#include "CloudLayer.h"
#include "ReportText.h"
#include "Token.h"
#include "ValueText.h"
#include "Waypoint.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

using namespace ReportText;

namespace {

struct SCode {
    const char* code;
    const char* word;
};

constexpr SCode kDescriptors[] = {
    {"MI", "shallow"}, {"PR", "partial"}, {"BC", "patches"},      {"DR", "low drifting"},
    {"BL", "blowing"}, {"SH", "showers"}, {"TS", "thunderstorm"}, {"FZ", "freezing"},
};
constexpr SCode kPrecipitation[] = {
    {"DZ", "drizzle"},      {"RA", "rain"},        {"SN", "snow"},
    {"SG", "snow grains"},  {"IC", "ice crystals"}, {"PL", "ice pellets"},
    {"GR", "hail"},         {"GS", "small hail and/or snow pellets"}, {"UP", "unknown precipitation"},
};
constexpr SCode kObscuration[] = {
    {"BR", "mist"}, {"FG", "fog"},  {"FU", "smoke"}, {"VA", "volcanic ash"},
    {"DU", "widespread dust"}, {"SA", "sand"}, {"HZ", "haze"}, {"PY", "spray"},
};
constexpr SCode kOther[] = {
    {"PO", "well developed dust/sand whirls"}, {"SQ", "squalls"}, {"FC", "funnel cloud/tornado/waterspout"},
    {"SS", "sandstorm"}, {"DS", "duststorm"},
};

template <std::size_t N>
const char* Lookup(const SCode (&table)[N], std::string_view code)
{
    for (const SCode& entry : table) {
        if (code == entry.code)
            return entry.word;
    }
    return nullptr;
}

// The real number at the start of the text as atof reads it; false when
// there is none.
bool ReadLeadingReal(std::string_view text, double& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return result.ec == std::errc();
}

// "a/b" of a visibility fraction; false when it cannot be read or b is 0.
bool ReadFraction(std::string_view text, double& value)
{
    const std::size_t slash = text.find('/');
    int numerator = 0;
    int denominator = 0;
    if (slash == std::string_view::npos || !ReadLeadingInt(Cut(text, slash + 1), denominator) || denominator == 0)
        return false;
    // A leading letter ("M1/4SM", less than a quarter mile) reads as 0.
    if (!ReadLeadingInt(text.substr(0, slash), numerator))
        numerator = 0;
    // Whole miles written against their fraction ("11/2SM" for 1 1/2): a
    // fraction is always below one, so the digits before the last are whole.
    int whole = 0;
    if (numerator >= denominator && numerator >= 10) {
        whole = numerator / 10;
        numerator %= 10;
    }
    value = whole + double(numerator) / denominator;
    return true;
}

// A temperature written with "M" for minus; false when no number is there.
bool ReadSignedTemperature(std::string_view text, double& value)
{
    const bool negative = StartsWith(text, "M");
    int number = 0;
    if (!ReadLeadingInt(negative ? text.substr(1) : text, number))
        return false;
    value = negative ? -number : number;
    return true;
}

bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return !text.empty();
}

// "15/08", "M02/M04", "15/" or "15///": a temperature and maybe a dew point,
// each M and one or two digits. Other groups with a slash (a forecast's
// TX25/1218Z or WS020/21045KT, a validity 1212/1312) are no temperature.
bool IsTemperatureGroup(std::string_view token)
{
    const auto isTemperature = [](std::string_view text) {
        if (StartsWith(text, "M"))
            text.remove_prefix(1);
        return text.size() >= 1 && text.size() <= 2 && AllDigits(text);
    };
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos || !isTemperature(token.substr(0, slash)))
        return false;
    const std::string_view dew = token.substr(slash + 1);
    return dew.empty() || dew == "//" || isTemperature(dew);
}

// Metric visibility: four digits of metres ("0800", "4000"), 9999 for ten
// kilometres or more, maybe with "NDV" (no directional variation) after.
bool IsMetricVisibility(std::string_view token)
{
    return (token.size() == 4 || (token.size() == 7 && EndsWith(token, "NDV"))) && AllDigits(token.substr(0, 4));
}

// Trend and change groups: what follows them is not the observed or
// forecast weather of the report or period itself.
bool IsChangeGroup(std::string_view token)
{
    return token == "TEMPO" || token == "BECMG" || token == "INTER"
        || (StartsWith(token, "PROB") && token.size() == 6 && AllDigits(token.substr(4)));
}

// Runway visual range ("R28L/2400FT"): a runway number follows the R, which
// no weather group ("RA") has.
bool IsRunwayVisualRange(std::string_view token)
{
    return token.size() > 2 && token[0] == 'R' && IsDigit(token[1]) && token.find('/') != std::string_view::npos;
}

void Append(std::string& text, const std::string& item, const char* separator)
{
    if (!text.empty())
        text += separator;
    text += item;
}

} // namespace

CWeatherCommon::~CWeatherCommon()
{
    m_cloudLayers.DeleteAll();
}

void CWeatherCommon::Reset(const std::string& text)
{
    m_nWindDirection = m_nWindSpeed = m_nGust = kMissing;
    m_dTemperature = m_dDewPoint = m_dVisibility = m_dAltimeter = kMissing;
    m_strWeather.clear();
    m_strWeatherCodes.clear();
    m_strSky.clear();
    m_cloudLayers.DeleteAll();
    m_nCeiling = kNoCeiling;
    m_strRawText = text;
    m_nFlightCategory = kCategoryUnknown;
    m_nModifier = kMissing;
}

void CWeatherCommon::Decode(const CTokenList& tokens, const std::string& text, bool period)
{
    Reset(text);
    const int elevationFt = m_pStation ? m_pStation->GetElevation() : 0;
    const int count = tokens.GetSize();
    int group = period ? kModifierGroup : kStationGroup;
    int i = 1;
    while (i < count) {
        const std::string& token = tokens.GetToken(i);
        const std::string_view next = i + 1 < count ? std::string_view(tokens.GetToken(i + 1)) : std::string_view();
        // Two blanks in a row leave an empty token that says nothing.
        if (token.empty()) {
            ++i;
            continue;
        }
        switch (group) {
        case kStationGroup:
            // A correction may stand before the station ("METAR COR KXYZ").
            if (token == "COR")
                m_nModifier = kCorrected;
            else
                group = kTimeGroup;
            ++i;
            break;
        case kTimeGroup:
            ++i;
            group = kModifierGroup;
            break;
        case kModifierGroup: {
            static constexpr const char* kModifiers[] = {"AUTO", "COR", "CCA", "RTD"};
            for (int m = 0; m < 4; ++m) {
                if (token == kModifiers[m]) {
                    m_nModifier = m + 1;
                    ++i;
                    break;
                }
            }
            group = kWindGroup;
            break;
        }
        case kRemarksGroup:
            if (token.size() == 9 && token[0] == 'T') {
                DecodeRemarkTemperatures(token);
                group = kEndGroup;
            }
            ++i;
            break;
        case kEndGroup:
            ++i;
            break;
        default:
            // Remarks, and the trend or change groups whose weather is not
            // the report's or the period's own, end the body.
            if (token == "RMK" || IsChangeGroup(token)) {
                group = kRemarksGroup;
                ++i;
                break;
            }
            if (const int used = DecodeBodyGroup(group, token, next, elevationFt)) {
                i += used;
                break;
            }
            // Groups this decoder does not know (a directional minimum
            // visibility, vicinity weather, "//", NSC, wind shear...) are
            // passed over; after the
            // temperature whatever is not a pressure group starts the remarks.
            if (group >= kPressureGroup)
                group = kRemarksGroup;
            else
                ++i;
            break;
        }
    }
    SetFlightCategory(1, 500, 3, 1000, 5, 3000);
}

int CWeatherCommon::DecodeBodyGroup(int& group, std::string_view token, std::string_view next, int elevationFt)
{
    for (int kind = group; kind <= kAltimeterGroup; ++kind) {
        const int used = DecodeGroup(kind, token, next, elevationFt);
        if (used == 0)
            continue;
        // Weather and sky groups repeat; every other kind is given once.
        group = kind == kWeatherGroup || kind == kSkyGroup ? kind : kind + 1;
        return used;
    }
    return 0;
}

int CWeatherCommon::DecodeGroup(int kind, std::string_view token, std::string_view next, int elevationFt)
{
    // Variable between two directions ("240V300") after the wind.
    const int variable = next.size() >= 4 && next[3] == 'V' ? 1 : 0;
    switch (kind) {
    case kWindGroup:
        if (token.size() >= 3 && EndsWith(token, "KT")) {
            DecodeWind(token);
            return 1 + variable;
        }
        if (token.size() >= 4 && EndsWith(token, "MPS")) {
            DecodeWind(token);
            return 1 + variable;
        }
        return 0;
    case kVisibilityGroup:
        if (token == "CAVOK") {
            m_dVisibility = kTenKilometresOrMore;
            return 1;
        }
        if (IsMetricVisibility(token)) {
            DecodeMetricVisibility(token);
            return 1;
        }
        // Whole miles stand alone before a fraction ("1 1/2SM"); other short
        // groups are weather ("RA") or sky and not visibility.
        if (token.size() >= 3 ? !EndsWith(token, "SM") : !IsDigit(token[0]))
            return 0;
        return DecodeVisibility(token, token.size() < 2 ? next : std::string_view()) ? 2 : 1;
    case kWeatherGroup:
        return IsRunwayVisualRange(token) || DecodeWeather(token) ? 1 : 0;
    case kSkyGroup:
        return DecodeSky(token, elevationFt) ? 1 : 0;
    case kTemperatureGroup:
        if (!IsTemperatureGroup(token))
            return 0;
        DecodeTemperature(token);
        return 1;
    case kPressureGroup:
        // Hectopascals ("Q1013"), kept only until an inch group replaces them.
        if (token.size() != 5 || token[0] != 'Q' || !AllDigits(token.substr(1)))
            return 0;
        DecodeHectopascals(token);
        return 1;
    case kAltimeterGroup:
        if (token.size() != 5 || token[0] != 'A')
            return 0;
        DecodeAltimeter(token);
        return 1;
    default:
        return 0;
    }
}

void CWeatherCommon::SetFlightCategory(int lifrVisibility, int lifrCeiling, int ifrVisibility, int ifrCeiling,
                                       int mvfrVisibility, int mvfrCeiling)
{
    if (m_dVisibility == kMissing)
        m_nFlightCategory = kCategoryUnknown;
    else if (m_dVisibility < lifrVisibility || m_nCeiling < lifrCeiling)
        m_nFlightCategory = kCategoryLIFR;
    else if (m_dVisibility < ifrVisibility || m_nCeiling < ifrCeiling)
        m_nFlightCategory = kCategoryIFR;
    else if (m_dVisibility <= mvfrVisibility || m_nCeiling <= mvfrCeiling)
        m_nFlightCategory = kCategoryMVFR;
    else
        m_nFlightCategory = kCategoryNone;
}

void CWeatherCommon::DecodeWind(std::string_view token)
{
    DecodeWindNumbers(token);
    if (!EndsWith(token, "MPS"))
        return;
    // Metres per second, given in knots as every other wind.
    constexpr double kKnotsPerMetrePerSecond = 3600.0 / 1852.0;
    if (m_nWindSpeed != kMissing)
        m_nWindSpeed = int(std::lround(m_nWindSpeed * kKnotsPerMetrePerSecond));
    if (m_nGust != kMissing)
        m_nGust = int(std::lround(m_nGust * kKnotsPerMetrePerSecond));
}

void CWeatherCommon::DecodeWindNumbers(std::string_view token)
{
    int number = 0;
    if (AllDigits(Cut(token, 0, 3)) && ReadLeadingInt(Cut(token, 0, 3), number))
        m_nWindDirection = number;
    else if (!token.empty() && std::isalpha(static_cast<unsigned char>(token[0])))
        m_nWindDirection = 0;   // variable ("VRB")
    if (token.size() > 3 && (token[3] == 'K' || token[3] == 'M'))
        return;   // direction without speed
    if (!AllDigits(Cut(token, 3, 2)) || !ReadLeadingInt(Cut(token, 3, 2), number))
        return;
    m_nWindSpeed = number;
    std::size_t after = 5;
    if (token.size() > 5 && token[5] != 'K' && token[5] != 'G' && IsDigit(token[5])) {
        m_nWindSpeed = number * 10 + (token[5] - '0');   // 100 kt and more
        after = 6;
    }
    if (token.size() > after && token[after] == 'G' && ReadLeadingInt(Cut(token, after + 1), number) && number >= 0)
        m_nGust = number;
}

bool CWeatherCommon::DecodeVisibility(std::string_view token, std::string_view next)
{
    if (StartsWith(token, "P"))
        token.remove_prefix(1);   // more than: P6SM reads 6
    double value = 0;
    bool read = ReadLeadingReal(token, value);
    if (token.find('/') != std::string_view::npos)
        read = ReadFraction(token, value) || read;
    bool usedNext = false;
    double fraction = 0;
    if (token.size() < 2 && next.find('/') != std::string_view::npos && ReadFraction(next, fraction)) {
        value += fraction;
        usedNext = true;
    }
    if (read)
        m_dVisibility = value;
    return usedNext;
}

void CWeatherCommon::DecodeMetricVisibility(std::string_view token)
{
    constexpr double kMetresPerStatuteMile = 1609.344;
    int metres = 0;
    if (!ReadLeadingInt(token.substr(0, 4), metres))
        return;
    m_dVisibility = metres == 9999 ? kTenKilometresOrMore : metres / kMetresPerStatuteMile;
}

void CWeatherCommon::DecodeTemperature(std::string_view token)
{
    const std::size_t slash = token.find('/');
    double value = 0;
    if (ReadSignedTemperature(token.substr(0, slash), value))
        m_dTemperature = value;
    m_dDewPoint = kMissing;
    const std::string_view dew = Cut(token, slash + 1);
    if (dew.size() >= 2 && ReadSignedTemperature(dew, value))
        m_dDewPoint = value;
}

void CWeatherCommon::DecodeAltimeter(std::string_view token)
{
    int hundredths = 0;
    if (ReadLeadingInt(Cut(token, 1), hundredths))
        m_dAltimeter = hundredths / 100.0;
}

void CWeatherCommon::DecodeHectopascals(std::string_view token)
{
    constexpr double kInchesPerHectopascal = 0.0295300;
    int hectopascals = 0;
    if (ReadLeadingInt(Cut(token, 1), hectopascals))
        m_dAltimeter = std::round(hectopascals * kInchesPerHectopascal * 100) / 100;
}

void CWeatherCommon::DecodeRemarkTemperatures(std::string_view token)
{
    // T1tttsddd: tenths of a degree, a 1 before the digits for below zero.
    int tenths = 0;
    if (AllDigits(token.substr(2, 3)) && ReadLeadingInt(token.substr(2, 3), tenths))
        m_dTemperature = (token[1] == '1' ? -tenths : tenths) / 10.0;
    if (AllDigits(token.substr(6, 3)) && ReadLeadingInt(token.substr(6, 3), tenths))
        m_dDewPoint = (token[5] == '1' ? -tenths : tenths) / 10.0;
}

bool CWeatherCommon::DecodeWeather(std::string_view token)
{
    if (m_strWeatherCodes.find(token) != std::string::npos)
        return false;   // already given
    std::string words;
    if (token == "VCTS") {
        words = "Thunderstorm in vicinity";
    } else {
        const char* intensity = nullptr;
        const char* descriptor = nullptr;
        const char* precipitation = nullptr;
        const char* obscuration = nullptr;
        const char* other = nullptr;
        std::size_t at = 0;
        if (StartsWith(token, "-"))
            intensity = "light";
        else if (StartsWith(token, "+"))
            intensity = "heavy";
        if (intensity)
            at = 1;
        if ((descriptor = Lookup(kDescriptors, Cut(token, at, 2))) != nullptr)
            at += 2;
        const std::string_view code = Cut(token, at, 2);
        if (!(precipitation = Lookup(kPrecipitation, code)) && !(obscuration = Lookup(kObscuration, code)))
            other = Lookup(kOther, code);
        for (const char* word : {intensity, descriptor, precipitation, obscuration, other}) {
            if (word)
                Append(words, word, " ");
        }
        if (words.empty())
            return false;
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    }
    Append(m_strWeatherCodes, std::string(token), " ");
    Append(m_strWeather, words, ", ");
    return true;
}

bool CWeatherCommon::DecodeSky(std::string_view token, int elevationFt)
{
    const std::string_view kind = Cut(token, 0, 3);
    if (kind == "SKC" || kind == "CLR") {
        AddSkyText("Clear");
        return true;
    }
    struct SCover {
        const char* code;
        const char* format;
        int cover;
    };
    static constexpr SCover kCovers[] = {
        {"FEW", "Few clouds at %d", CCloudLayer::kFew},
        {"SCT", "Scattered clouds at %d", CCloudLayer::kScattered},
        {"BKN", "Broken clouds at %d", CCloudLayer::kBroken},
        {"OVC", "Overcast at %d", CCloudLayer::kOvercast},
    };
    char text[64];
    int hundreds = 0;
    for (const SCover& cover : kCovers) {
        if (kind != cover.code)
            continue;
        // A layer of unknown height ("BKN///") is a sky group that says nothing.
        if (ReadLeadingInt(Cut(token, 3, 3), hundreds) && hundreds >= 0) {
            const int heightFt = hundreds * 100;
            std::snprintf(text, sizeof text, cover.format, heightFt);
            m_cloudLayers.Add(new CCloudLayer(cover.cover, elevationFt + heightFt, text));
            AddSkyText(text);
            if (cover.cover >= CCloudLayer::kBroken && heightFt < m_nCeiling)
                m_nCeiling = heightFt;
        }
        return true;
    }
    if (StartsWith(token, "VV")) {
        // The vertical visibility into an obscured sky is its ceiling.
        if (ReadLeadingInt(Cut(token, 2, 3), hundreds) && hundreds >= 0) {
            const int heightFt = hundreds * 100;
            std::snprintf(text, sizeof text, "Vertical visiblity at %d", heightFt);
            AddSkyText(text);
            if (heightFt < m_nCeiling)
                m_nCeiling = heightFt;
        }
        return true;
    }
    return false;
}

void CWeatherCommon::AddSkyText(const std::string& text)
{
    Append(m_strSky, text, ", ");
}

std::string CWeatherCommon::GetWindsText() const
{
    if (m_nWindSpeed == kMissing || m_nWindDirection == kMissing)
        return {};
    if (m_nGust < 1)
        return ValueText("Winds %d@%d", m_nWindDirection, m_nWindSpeed);
    return ValueText("Winds %d@%d G %d", m_nWindDirection, m_nWindSpeed, m_nGust);
}

std::string CWeatherCommon::GetCloudLayerText(int index) const
{
    if (index < 0 || index >= m_cloudLayers.GetSize())
        return std::string();
    return static_cast<CCloudLayer*>(m_cloudLayers.GetAt(index))->GetText();
}
