#include "NmeaReceiver.h"

#include "AppMessages.h"
#include "NmeaGGA.h"
#include "NmeaGLL.h"
#include "NmeaGSA.h"
#include "NmeaGSV.h"
#include "NmeaLineAssembler.h"
#include "NmeaRMC.h"
#include "NmeaSentence.h"
#include "NmeaVTG.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace {

// Below this ground speed a sentence's course is not even offered.
constexpr double kCourseOfferKnots = 2.0;

std::string_view WithoutLineEnd(std::string_view text)
{
    const size_t end = text.find_last_not_of("\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// As printf's "%02d".
void AppendTwoDigits(std::string& text, int value)
{
    if (value >= 0 && value < 10)
        text += '0';
    char digits[16];
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

// As printf's "%.2f", which to_chars matches digit for digit without
// printf's format parsing.
void AppendHundredths(std::string& text, double value)
{
    // Room for the largest double written out in full.
    char digits[400];
    text.append(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 2).ptr);
}

} // namespace

// This receiver has always shown the write-timeouts step without its final
// full stop.
CNmeaReceiver::CNmeaReceiver(const SComSettings& settings, CReceiverPort::PauseFunction idlePause)
    : m_port(*this, RECEIVER_ERROR_NMEA, "Could not write COM port timeouts. Check connection and power to device",
             std::move(idlePause))
{
    if (!m_port.OpenPort(settings))
        return;
    SetRunning(true);
    Start();
}

CNmeaReceiver::~CNmeaReceiver()
{
    Stop();
    m_port.ClosePort();
}

void CNmeaReceiver::Run()
{
    CNmeaLineAssembler assembler;
    m_port.ReadUntilStopped([&](const std::uint8_t* bytes, size_t count) {
        assembler.Append(bytes, count);
        std::string sentence;
        while (assembler.Next(sentence))
            ProcessSentence(sentence);
    });
}

void CNmeaReceiver::ProcessSentence(const std::string& text)
{
    CNmeaSentence sentence(text);
    if (!sentence.IsValid() && !sentence.IsTooLong())
        return;
    // One lock for all a sentence changes: readers see the sentence whole,
    // and the setters' own locks cost no more than a count.
    auto held = Hold();
    if (sentence.IsTooLong()) {
        ++m_tooLongSentences;
        SetStatusComposed();
        return;
    }
    if (!Apply(std::move(sentence)))
        return;
    SetStatusComposed();
    PushRawMessage(WithoutLineEnd(text));
}

bool CNmeaReceiver::Apply(CNmeaSentence&& sentence)
{
    // Every talker (GPS, GLONASS, Galileo, BeiDou, QZSS or the combined
    // solution) sends the same sentences.
    const std::string_view type = sentence.GetType();
    if (type != "GSA")
        m_sky.EndGsaRun();
    if (type == "RMC")
        return ApplyRMC(CNmeaRMC(std::move(sentence)));
    if (type == "GGA")
        return ApplyGGA(CNmeaGGA(std::move(sentence)));
    if (type == "GLL")
        return ApplyGLL(CNmeaGLL(std::move(sentence)));
    if (type == "VTG")
        return ApplyVTG(CNmeaVTG(std::move(sentence)));
    if (type == "GSA")
        return ApplyGSA(CNmeaGSA(std::move(sentence)));
    if (type == "GSV")
        return ApplyGSV(CNmeaGSV(std::move(sentence)));
    return true;
}

bool CNmeaReceiver::ApplyRMC(const CNmeaRMC& rmc)
{
    if (!rmc.IsValid())
        return false;
    SetTime(CCoreTime(rmc.GetTime(), rmc.GetMilliseconds()));
    // A void fix carries no position, speed or course, only empty fields;
    // a fix claimed without its position counts as void too.
    if (!rmc.IsStatusValid() || !rmc.HasPosition()) {
        SetPositionValid(false);
        return true;
    }
    SetPosition(CChartPoint(rmc.GetLatitude(), rmc.GetLongitude()));
    const double speedKt = rmc.GetSpeedKnots();
    SetSpeed(CSpeed(speedKt, CSpeed::Knots));
    if (speedKt > kCourseOfferKnots)
        SetCourse(CCourse(rmc.GetCourse(), rmc.GetMagneticVariation(), CCourse::TrueCourse));
    // Called valid last, so that no reader sees a valid fix with the values
    // of the fix before.
    SetPositionValid(true);
    return true;
}

bool CNmeaReceiver::ApplyGGA(const CNmeaGGA& gga)
{
    if (!gga.IsValid())
        return false;
    SetTime(CCoreTime(gga.GetTime(), gga.GetMilliseconds()));
    const int quality = gga.HasPosition() ? gga.GetFixQuality() : 0;
    if (quality > 0)
        SetPosition(CChartPoint(gga.GetLatitude(), gga.GetLongitude()));
    SetPositionValid(quality > 0);
    // The altitude counts only in a three-dimensional fix, which only GSA tells.
    if (quality < 1 || m_fixType < 3) {
        SetAltitude(CElevation(0, CElevation::Feet));
        SetAltitudeValid(false);
    } else {
        SetAltitude(CElevation(gga.GetAltitude(), CElevation::Metres));
        SetAltitudeValid(true);
    }
    auto held = Hold();
    m_hdop = gga.GetHDOP();
    return true;
}

bool CNmeaReceiver::ApplyGLL(const CNmeaGLL& gll)
{
    if (!gll.IsValid())
        return false;
    const bool fixed = gll.IsStatusValid() && gll.HasPosition();
    if (fixed)
        SetPosition(CChartPoint(gll.GetLatitude(), gll.GetLongitude()));
    SetTime(CCoreTime(gll.GetTime(), gll.GetMilliseconds()));
    SetPositionValid(fixed);
    return true;
}

bool CNmeaReceiver::ApplyVTG(const CNmeaVTG& vtg)
{
    if (!vtg.IsValid())
        return false;
    const double speedKt = vtg.GetSpeedKnots();
    SetSpeed(CSpeed(speedKt, CSpeed::Knots));
    if (speedKt > kCourseOfferKnots) {
        const double trueTrack = vtg.GetTrueTrack();
        SetCourse(CCourse(trueTrack, trueTrack - vtg.GetMagneticTrack(), CCourse::TrueCourse));
    }
    return true;
}

bool CNmeaReceiver::ApplyGSA(const CNmeaGSA& gsa)
{
    if (!gsa.IsValid())
        return false;
    auto held = Hold();
    m_fixMode = gsa.GetMode();
    m_fixType = gsa.GetFixType();
    m_pdop = gsa.GetPDOP();
    m_hdop = gsa.GetHDOP();
    m_vdop = gsa.GetVDOP();
    if (m_sky.AddGsa(gsa))
        ShowSky();
    return true;
}

bool CNmeaReceiver::ApplyGSV(const CNmeaGSV& gsv)
{
    if (!gsv.IsValid())
        return false;
    if (m_sky.AddGsv(gsv))
        ShowSky();
    return true;
}

void CNmeaReceiver::ShowSky()
{
    const std::vector<SSatelliteInfo> satellites = m_sky.GetSatellites();
    auto held = Hold();
    for (int slot = 0; slot < kSatelliteSlots; ++slot)
        HeldSatellite(slot) = static_cast<size_t>(slot) < satellites.size() ? satellites[slot] : SSatelliteInfo{};
}

std::string CNmeaReceiver::ComposeStatusText() const
{
    if (m_tooLongSentences == 0)
        return FixText();
    return FixText() + "\nOverlong sentences dropped: " + std::to_string(m_tooLongSentences);
}

std::string CNmeaReceiver::FixText() const
{
    // Asked for by the status window every second, and so built without
    // printf.
    const CCoreTime time = GetTime();
    std::string text;
    text.reserve(96);
    AppendTwoDigits(text, time.GetHours());
    text += ':';
    AppendTwoDigits(text, time.GetMinutes());
    text += ':';
    AppendTwoDigits(text, time.GetSeconds());
    text += '\t';
    if (!IsPositionValid())
        return text + "Invalid Position\nAcquiring information...";
    text += "Valid Position\t";
    text += m_fixMode == 'A' ? "Auto " : "Forced ";
    switch (m_fixType) {
    case 1: text += "No Fix\n"; break;
    case 2: text += "2D\n"; break;
    case 3: text += "3D\n"; break;
    default: text += "\n"; break;
    }
    text += "PDOP: ";
    AppendHundredths(text, m_pdop);
    text += "\tHDOP: ";
    AppendHundredths(text, m_hdop);
    text += "\tVDOP: ";
    AppendHundredths(text, m_vdop);
    return text;
}
