#include "NmeaSentence.h"

#include "NmeaNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

// Characters from offset on, at most count of them; empty past the end.
std::string_view Slice(std::string_view text, size_t offset, size_t count)
{
    return offset < text.size() ? text.substr(offset, count) : std::string_view();
}

bool IsAddressCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What each byte may be between the "$" and the "*": printable ASCII other
// than the two framing characters, the comma among them separating fields.
enum class Kind : std::uint8_t { Forbidden, Body, Comma };

constexpr std::array<Kind, 256> KindsOfBytes()
{
    std::array<Kind, 256> kinds{};
    for (int c = 0x20; c <= 0x7E; ++c)
        kinds[static_cast<size_t>(c)] = c == '$' || c == '*' ? Kind::Forbidden : Kind::Body;
    kinds[','] = Kind::Comma;
    return kinds;
}

constexpr std::array<Kind, 256> kKinds = KindsOfBytes();

char HexDigit(unsigned value)
{
    return "0123456789ABCDEF"[value & 0xF];
}

} // namespace

CNmeaSentence::CNmeaSentence(const std::string& text) : m_text(text)
{
    const Framing framing = Parse();
    m_checked = framing == Framing::Valid;
    m_valid = m_checked;
    m_tooLong = framing == Framing::TooLong;
}

CNmeaSentence::CNmeaSentence(const CNmeaSentence& other)
    : CObject(), m_text(other.m_text), m_fieldBegin(other.m_fieldBegin), m_fieldEnd(other.m_fieldEnd),
      m_fieldCount(other.m_fieldCount), m_checked(other.m_checked), m_valid(other.m_checked),
      m_tooLong(other.m_tooLong)
{
}

CNmeaSentence::CNmeaSentence(CNmeaSentence&& other) noexcept
    : CObject(), m_text(std::move(other.m_text)), m_fieldBegin(other.m_fieldBegin), m_fieldEnd(other.m_fieldEnd),
      m_fieldCount(other.m_fieldCount), m_checked(other.m_checked), m_valid(other.m_checked),
      m_tooLong(other.m_tooLong)
{
}

bool CNmeaSentence::IsValidSentence() const
{
    return CNmeaSentence(m_text).m_checked;
}

size_t CNmeaSentence::ChecksumStar() const
{
    // Devices end their lines in CR LF, in LF alone or in CR CR LF.
    const std::string& t = m_text;
    if (t.empty() || t.back() != '\n')
        return std::string::npos;
    size_t end = t.size() - 1;
    for (int i = 0; i < 2 && end > 0 && t[end - 1] == '\r'; ++i)
        --end;
    // "$", five address characters, then "*hh".
    return end >= 9 ? end - 3 : std::string::npos;
}

CNmeaSentence::Framing CNmeaSentence::Parse()
{
    const std::string& t = m_text;
    const size_t star = ChecksumStar();
    if (star == std::string::npos || t[0] != '$' || t[star] != '*')
        return Framing::Invalid;
    for (size_t i = 1; i <= 5; ++i)
        if (!IsAddressCharacter(t[i]))
            return Framing::Invalid;
    // Counted as if it ended in CR LF. Only a sentence within the length
    // has its commas noted, so every offset fits a byte and every field a
    // slot.
    const bool withinLength = star + 5 <= kLongestSentence;
    std::array<std::uint8_t, kMaxFields> commas;
    size_t commaCount = 0;
    unsigned char sum = 0;
    for (size_t i = 1; i < star; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        const Kind kind = kKinds[c];
        if (kind == Kind::Forbidden)
            return Framing::Invalid;
        sum ^= c;
        // Written for every byte and kept for a comma: no branch to guess.
        commas[commaCount] = static_cast<std::uint8_t>(i);
        commaCount += kind == Kind::Comma && withinLength;
    }
    // Some devices write the checksum digits in lower case.
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    if (upper(t[star + 1]) != HexDigit(sum >> 4) || upper(t[star + 2]) != HexDigit(sum))
        return Framing::Invalid;
    if (!withinLength)
        return Framing::TooLong;
    Split(commas.data(), commaCount, star);
    return Framing::Valid;
}

void CNmeaSentence::Split(const std::uint8_t* commas, size_t commaCount, size_t star)
{
    const auto add = [this](size_t begin, size_t end) {
        m_fieldBegin[m_fieldCount] = static_cast<std::uint8_t>(begin);
        m_fieldEnd[m_fieldCount] = static_cast<std::uint8_t>(end);
        ++m_fieldCount;
    };
    add(1, 6);
    // Without a comma, one field holds all after the "$".
    if (commaCount == 0) {
        add(1, star);
        return;
    }
    for (size_t i = 0; i < commaCount; ++i)
        add(commas[i] + 1U, i + 1 < commaCount ? commas[i + 1] : star);
}

std::string_view CNmeaSentence::GetTalker() const
{
    if (!m_valid)
        return {};
    const std::string_view address = Field(0);
    return address.substr(0, address[0] == 'P' ? 1 : 2);
}

std::string_view CNmeaSentence::GetType() const
{
    if (!m_valid)
        return {};
    const std::string_view address = Field(0);
    return address.substr(address[0] == 'P' ? 1 : 2);
}

void CNmeaSentence::RequireLayout(const char* type, int lastField)
{
    if (m_valid && (GetType() != type || GetFieldCount() <= lastField))
        m_valid = false;
}

std::string_view CNmeaSentence::Field(int index) const
{
    if (!m_valid || index < 0 || index >= m_fieldCount)
        return {};
    const size_t begin = m_fieldBegin[static_cast<size_t>(index)];
    return std::string_view(m_text).substr(begin, m_fieldEnd[static_cast<size_t>(index)] - begin);
}

int CNmeaSentence::FieldInteger(int index) const
{
    return ReadNmeaInteger(Field(index));
}

double CNmeaSentence::FieldReal(int index) const
{
    return ReadNmeaReal(Field(index));
}

double CNmeaSentence::FieldAngle(int value, int hemisphere, size_t degreeDigits, const char* positive) const
{
    const std::string_view text = Field(value);
    const std::string_view side = Field(hemisphere);
    if (text.empty() || side.empty())
        return 0.0;
    // Minutes are the seven characters after the degrees (mm.mmmm); any
    // further precision is ignored.
    const double degrees = ReadNmeaReal(Slice(text, 0, degreeDigits));
    const double minutes = ReadNmeaReal(Slice(text, degreeDigits, 7));
    const double angle = degrees + minutes / 60.0;
    return side == positive ? angle : -angle;
}

double CNmeaSentence::FieldLatitude(int value, int hemisphere) const
{
    return FieldAngle(value, hemisphere, 2, "N");
}

double CNmeaSentence::FieldLongitude(int value, int hemisphere) const
{
    return FieldAngle(value, hemisphere, 3, "E");
}

bool CNmeaSentence::FieldsHoldPosition(int first) const
{
    for (int index = first; index < first + 4; ++index)
        if (Field(index).empty())
            return false;
    return true;
}

int CNmeaSentence::FieldTimeOfDay(int index) const
{
    const std::string_view text = Field(index);
    if (text.empty())
        return 0;
    const int hours = ReadNmeaInteger(Slice(text, 0, 2));
    const int minutes = ReadNmeaInteger(Slice(text, 2, 2));
    const int seconds = ReadNmeaInteger(Slice(text, 4, 2));
    return hours * 3600 + minutes * 60 + seconds;
}

int CNmeaSentence::FieldMilliseconds(int index) const
{
    const std::string_view fraction = Slice(Field(index), 6, std::string_view::npos);
    if (fraction.empty() || fraction[0] != '.')
        return 0;
    return std::clamp(static_cast<int>(std::lround(ReadNmeaReal(fraction) * 1000)), 0, 999);
}
