#include "GarminSimpleTextReceiver.h"

#include "AppMessages.h"
#include "ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kKmhPerMps = 3.6;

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

double Decimal(const std::string& text, size_t column, size_t width)
{
    return std::atof(Field(text, column, width).c_str());
}

char At(const std::string& text, size_t column)
{
    return column < text.size() ? text[column] : '\0';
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
    SetPositionValid(status != '_');
    SetTime(CCoreTime(Whole(text, 7, 2) * 3600 + Whole(text, 9, 2) * 60 + Whole(text, 11, 2)));

    const double latitude = Decimal(text, 16, 5) / 1000 / 60 + Decimal(text, 14, 2);
    const double longitude = Decimal(text, 25, 5) / 1000 / 60 + Decimal(text, 22, 3);
    SetPosition(CChartPoint(At(text, 13) == 'N' ? latitude : -latitude, At(text, 21) == 'E' ? longitude : -longitude));

    const double eastMps = (At(text, 40) == 'E' ? 1 : -1) * Decimal(text, 41, 4) / 10;
    const double northMps = (At(text, 45) == 'N' ? 1 : -1) * Decimal(text, 46, 4) / 10;
    SetSpeed(CSpeed(std::sqrt(eastMps * eastMps + northMps * northMps) * kKmhPerMps, CSpeed::KilometresPerHour));
    double courseDeg = std::atan2(eastMps, northMps) * kDegreesPerRadian;
    if (courseDeg < 0)
        courseDeg += 360;
    SetCourse(CCourse(courseDeg, 0, CCourse::TrueCourse));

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
