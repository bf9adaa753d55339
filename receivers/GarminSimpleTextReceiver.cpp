#include "GarminSimpleTextReceiver.h"

#include "AppMessages.h"
#include "EarthPosition.h"
#include "GreatCircle.h"
#include "Speed.h"
#include "ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A sentence too short for its fields ends the reading like any fault the
// loop did not foresee.
struct SShortSentence {};

// The field's text; what runs past the end is simply not there.
std::string Field(const std::string& text, size_t column, size_t width)
{
    return column < text.size() ? text.substr(column, width) : std::string();
}

int Whole(const std::string& text, size_t column, size_t width)
{
    return std::atoi(Field(text, column, width).c_str());
}

char At(const std::string& text, size_t column)
{
    return column < text.size() ? text[column] : '\0';
}

// The field's number when it is all digits and as wide as it should be.
std::optional<double> Digits(const std::string& text, size_t column, size_t width)
{
    const std::string field = Field(text, column, width);
    if (field.size() != width || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::atof(field.c_str());
}

// Degrees and thousandths of minutes; nothing when either is not digits or
// the minutes reach 60.
std::optional<double> Angle(const std::string& text, size_t column, size_t degreeDigits)
{
    const std::optional<double> degrees = Digits(text, column, degreeDigits);
    const std::optional<double> minutes = Digits(text, column + degreeDigits, 5);
    if (!degrees || !minutes || *minutes >= 60000)
        return std::nullopt;
    return *degrees + *minutes / 1000 / 60;
}

// Velocity in m/s from a sign letter and tenths; nothing unless digits.
std::optional<double> Velocity(const std::string& text, size_t column, char positive)
{
    const std::optional<double> tenths = Digits(text, column + 1, 4);
    if (!tenths)
        return std::nullopt;
    return (At(text, column) == positive ? 1 : -1) * *tenths / 10;
}

const char* FixText(char status)
{
    switch (status) {
    case 'd': return "2D Differential Fix\n";
    case 'D': return "3D Differential Fix\n";
    case 'g': return "2D Fix\n";
    case 'G': return "3D Fix\n";
    default: return "";
    }
}

} // namespace

CGarminSimpleTextReceiver::CGarminSimpleTextReceiver(const SComSettings& settings)
    : m_port(*this, RECEIVER_ERROR_GARMIN_TEXT)
{
    if (!m_port.OpenPort(settings))
        return;
    SetRunning(true);
    Start();
}

CGarminSimpleTextReceiver::~CGarminSimpleTextReceiver()
{
    Stop();
    m_port.ClosePort();
}

void CGarminSimpleTextReceiver::Run()
{
    std::string pending;
    m_port.ReadUntilStopped([&](const std::uint8_t* bytes, size_t count) {
        // The text ends at a zero byte, if the read brought one.
        const char* text = reinterpret_cast<const char*>(bytes);
        pending.append(text, std::find(text, text + count, '\0'));
        ParseWhole(pending);
    });
}

void CGarminSimpleTextReceiver::ParseWhole(std::string& pending)
{
    for (;;) {
        const size_t first = pending.find('@');
        const size_t end = first == std::string::npos ? first : pending.find('\n', first);
        if (end == std::string::npos)
            break;
        // Noise holding an "@" of its own does not become part of the sentence.
        const size_t start = pending.rfind('@', end);
        const std::string sentence = pending.substr(start, end - start + 1);
        pending.erase(0, end + 1);
        ParseSentence(sentence);
    }
    // Without a start, nothing held can become a sentence; a start that
    // never ends is dropped once it outgrows any sentence.
    const size_t start = pending.rfind('@');
    pending.erase(0, start == std::string::npos ? pending.size() : start);
    if (pending.size() > kMaxPending)
        pending.clear();
}

void CGarminSimpleTextReceiver::ParseSentence(const std::string& sentence)
{
    const size_t end = sentence.find_last_not_of("\r\n");
    const std::string text = end == std::string::npos ? std::string() : sentence.substr(0, end + 1);
    if (text.size() < kMinimumSentence)
        throw SShortSentence{};

    const char status = At(text, 30);
    SetTime(CCoreTime(Whole(text, 7, 2) * 3600 + Whole(text, 9, 2) * 60 + Whole(text, 11, 2)));

    // A position or velocity field that is not its digits, or a position off
    // the earth, makes the whole fix unusable.
    const std::optional<double> latitude = Angle(text, 14, 2);
    const std::optional<double> longitude = Angle(text, 22, 3);
    const std::optional<double> eastMps = Velocity(text, 40, 'E');
    const std::optional<double> northMps = Velocity(text, 45, 'N');
    const bool read = latitude && longitude && eastMps && northMps;
    const CChartPoint position = read ? CChartPoint(At(text, 13) == 'N' ? *latitude : -*latitude,
                                                      At(text, 21) == 'E' ? *longitude : -*longitude)
                                        : CChartPoint();
    const bool usable = read && IsOnEarth(position);
    SetPositionValid(usable && status != '_');
    if (usable) {
        SetPosition(position);
        SetSpeed(CSpeed(std::hypot(*eastMps, *northMps) * kKmhPerMps, CSpeed::KilometresPerHour));
        double courseDeg = std::atan2(*eastMps, *northMps) * kDegreesPerRadian;
        if (courseDeg < 0)
            courseDeg += 360;
        SetCourse(CCourse(courseDeg, 0, CCourse::TrueCourse));
    }

    const CCoreTime time = GetTime();
    std::string summary = ValueText("%02d:%02d:%02d\t", time.GetHours(), time.GetMinutes(), time.GetSeconds());
    if (IsPositionValid()) {
        summary += "Valid Position\t";
        summary += FixText(status);
        summary += status == 'S' ? "Simulated\n" : "\n";
        summary += ValueText("Horizontal Error: %i", Whole(text, 31, 3));
    } else {
        summary += "Invalid Position\nAcquiring information...";
    }
    SetStatusText(summary);
    PushRawMessage(text);
}
