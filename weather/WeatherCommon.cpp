#include "WeatherCommon.h"

#include "CloudLayer.h"
#include "ReportText.h"
#include "Token.h"
#include "Waypoint.h"

#include <cctype>
#include <charconv>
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
    value = double(numerator) / denominator;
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
    int state = 0;
    int i = 1;
    while (i < count) {
        const std::string& token = tokens.GetToken(i);
        const std::string_view next = i + 1 < count ? std::string_view(tokens.GetToken(i + 1)) : std::string_view();
        // Two blanks in a row leave an empty token that says nothing.
        if (token.empty()) {
            ++i;
            continue;
        }
        switch (state) {
        case 0:   // station
        case 1:   // time
            if (!period)
                ++i;
            ++state;
            break;
        case 2: {
            static constexpr const char* kModifiers[] = {"AUTO", "COR", "CCA", "RTD"};
            for (int m = 0; m < 4; ++m) {
                if (token == kModifiers[m]) {
                    m_nModifier = m + 1;
                    ++i;
                    break;
                }
            }
            state = 3;
            break;
        }
        case 3:
            if (token.size() >= 3 && EndsWith(token, "KT")) {
                DecodeWind(token);
                ++i;
                if (next.size() >= 4 && next[3] == 'V')   // variable between two directions
                    ++i;
            } else if (token.size() >= 4 && EndsWith(token, "MPS") && IsDigit(token[0])) {
                ++i;   // metres per second: passed over, so the groups after it still decode
            }
            state = 4;
            break;
        case 4:
            state = 5;
            if (token.size() == 4 && AllDigits(token)) {
                ++i;   // metres: no visibility in statute miles
                break;
            }
            // Whole miles stand alone before a fraction ("1 1/2SM"); other
            // short groups are weather ("RA") or sky and not visibility.
            if (token.size() >= 3 ? !EndsWith(token, "SM") : !IsDigit(token[0]))
                break;
            i += DecodeVisibility(token, token.size() < 2 ? next : std::string_view()) ? 2 : 1;
            break;
        case 5:
            if (IsRunwayVisualRange(token) || DecodeWeather(token))
                ++i;
            else
                state = 6;
            break;
        case 6:
            if (DecodeSky(token, elevationFt))
                ++i;
            else
                state = 7;
            break;
        case 7: {
            const std::size_t slash = token.find('/');
            if (slash != std::string::npos && slash > 0) {
                DecodeTemperature(token);
                ++i;
            }
            state = 8;
            break;
        }
        case 8:
            if (token[0] == 'A') {
                DecodeAltimeter(token);
                ++i;
            }
            state = 9;
            break;
        case 9:
            if (token.size() == 9 && token[0] == 'T') {
                DecodeRemarkTemperatures(token);
                state = 10;
            }
            ++i;
            break;
        default:
            ++i;
            break;
        }
    }
    SetFlightCategory(1, 500, 3, 1000, 5, 3000);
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
    else if (m_dVisibility < mvfrVisibility || m_nCeiling < mvfrCeiling)
        m_nFlightCategory = kCategoryMVFR;
    else
        m_nFlightCategory = kCategoryNone;
}

void CWeatherCommon::DecodeWind(std::string_view token)
{
    int number = 0;
    if (AllDigits(Cut(token, 0, 3)) && ReadLeadingInt(Cut(token, 0, 3), number))
        m_nWindDirection = number;
    else if (!token.empty() && std::isalpha(static_cast<unsigned char>(token[0])))
        m_nWindDirection = 0;   // variable ("VRB")
    if (token.size() > 3 && token[3] == 'K')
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
        if (ReadLeadingInt(Cut(token, 2, 3), hundreds) && hundreds >= 0) {
            std::snprintf(text, sizeof text, "Vertical visiblity at %d", hundreds * 100);
            AddSkyText(text);
        }
        return true;
    }
    return false;
}

void CWeatherCommon::AddSkyText(const std::string& text)
{
    Append(m_strSky, text, ", ");
}

std::string CWeatherCommon::GetCloudLayerText(int index) const
{
    if (index < 0 || index >= m_cloudLayers.GetSize())
        return std::string();
    return static_cast<CCloudLayer*>(m_cloudLayers.GetAt(index))->GetText();
}
