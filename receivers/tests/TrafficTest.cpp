#include "AppMessages.h"
#include "FakeApplication.h"
#include "GPSPrefs.h"
#include "MovingMapCtrl.h"
#include "PtyDevice.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "TrafficPrefs.h"
#include "WaitFor.h"
#include "ZaonFrame.h"
#include "ZaonXRX.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Payload = std::array<std::uint8_t, 21>;

// A frame as the device sends it: the plain payload (offsets 1 to 21 of the
// frame) scrambled, then summed.
std::string FramedMessage(const Payload& plain)
{
    std::string frame = "$";
    std::uint8_t sum = 0;
    for (std::uint8_t byte : plain) {
        const std::uint8_t sent = byte == 0 || byte == kZaonScrambleKey ? byte : byte ^ kZaonScrambleKey;
        frame += static_cast<char>(sent);
        sum = static_cast<std::uint8_t>(sum + sent);
    }
    return frame + static_cast<char>(sum);
}

const std::uint8_t* BytesOf(const std::string& text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Payload index of frame offset n.
constexpr size_t At(size_t offset)
{
    return offset - 1;
}

// Own altitude 4500 ft; target 1 at 0.5 nm, 300 ft above and descending,
// bearing 120; target 3 at 4.2 nm with unknown altitude, climbing.
Payload BusyPayload()
{
    Payload p{};
    p[At(1)] = 45;
    p[At(2)] = 5, p[At(3)] = 12, p[At(4)] = 3, p[At(5)] = 12;
    p[At(10)] = 42, p[At(11)] = 90, p[At(12)] = 255, p[At(13)] = 33;
    p[At(14)] = 0b001;
    p[At(15)] = 0b01'00'10;
    p[At(16)] = 1, p[At(17)] = 20, p[At(18)] = 0, p[At(19)] = 255;
    return p;
}

// Target 2 alone, with only its bearing.
Payload QuietPayload()
{
    Payload p{};
    p[At(1)] = 30;
    p[At(9)] = 27;
    return p;
}

struct SExpected {
    double rangeNm;
    int bearingDeg;
    int relativeAltitudeFt;
    int dAltFt;
    int trend;
    bool altitudeKnown = true;
};

void ExpectTargets(const CTrafficList& list, const std::vector<SExpected>& expected)
{
    ASSERT_EQ(list.GetCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const CTraffic* target = list.GetAt(static_cast<int>(i));
        ASSERT_NE(target, nullptr);
        EXPECT_DOUBLE_EQ(target->GetRange(), expected[i].rangeNm) << i;
        EXPECT_EQ(target->GetBearing(), expected[i].bearingDeg) << i;
        EXPECT_EQ(target->GetRelativeAltitude(), expected[i].relativeAltitudeFt) << i;
        EXPECT_EQ(target->GetDAlt(), expected[i].dAltFt) << i;
        EXPECT_EQ(target->GetVerticalTrend(), expected[i].trend) << i;
        EXPECT_EQ(target->IsAltitudeKnown(), expected[i].altitudeKnown) << i;
    }
}

const std::vector<SExpected> kBusyTargets = {
    {0.5, 120, 300, 1200, CTraffic::Descending},
    {4.2, 330, 0, 9000, CTraffic::Climbing, false},
};
const std::vector<SExpected> kQuietTargets = {{0.0, 270, 0, 0, CTraffic::Level}};

TEST(ZaonFrame, ChecksumIsOverThePayloadAsSent)
{
    const std::string frame = FramedMessage(BusyPayload());
    ASSERT_EQ(frame.size(), kZaonFrameSize);
    EXPECT_TRUE(IsZaonFrame(BytesOf(frame)));

    std::string wrongSum = frame;
    wrongSum.back() = static_cast<char>(wrongSum.back() + 1);
    std::string noStart = frame;
    noStart[0] = '#';
    std::string changed = frame;
    changed[5] = static_cast<char>(changed[5] ^ 1);
    for (const std::string& bad : {wrongSum, noStart, changed})
        EXPECT_FALSE(IsZaonFrame(BytesOf(bad)));
}

TEST(ZaonFrame, DecodesOwnAltitudeHostAndPresentTargets)
{
    const CRootTime time(2024, 5, 6, 7, 8, 9);
    const SZaonFrame busy = DecodeZaonFrame(BytesOf(FramedMessage(BusyPayload())), time);
    EXPECT_EQ(busy.pressureAltitudeFt, 4500);
    EXPECT_EQ(busy.host, "1200255");
    ExpectTargets(busy.targets, kBusyTargets);
    EXPECT_EQ(busy.targets.GetAt(0)->GetTime(), time);

    const SZaonFrame quiet = DecodeZaonFrame(BytesOf(FramedMessage(QuietPayload())), time);
    EXPECT_EQ(quiet.pressureAltitudeFt, 3000);
    ExpectTargets(quiet.targets, kQuietTargets);

    // A payload byte equal to the key is sent as it is.
    Payload keyed{};
    keyed[At(1)] = kZaonScrambleKey;
    keyed[At(16)] = kZaonScrambleKey;
    const SZaonFrame key = DecodeZaonFrame(BytesOf(FramedMessage(keyed)), time);
    EXPECT_EQ(key.pressureAltitudeFt, kZaonScrambleKey * 100);
    EXPECT_EQ(key.host, std::to_string(kZaonScrambleKey) + "000");
    EXPECT_TRUE(key.targets.IsEmpty());
}

TEST(Traffic, AlertLevelAndColour)
{
    struct Case {
        double rangeNm;
        int relativeAltitudeFt;
        int trend;
        int level;
        bool closing;
        std::uint32_t simple, steady, flashing;
    };
    const Case cases[] = {
        {0.7, -700, CTraffic::Level, 2, false, 0xFFFF00, 0xFF7C80, 0xFF7C80},
        {0.5, -300, CTraffic::Climbing, 2, true, 0xFFFF00, 0xFF7C80, 0xFF0000},
        {0.71, 0, CTraffic::Level, 1, true, 0xFFFFFF, 0xFFCC00, 0xFFFF00},
        {2.0, 1000, CTraffic::Descending, 1, true, 0xFFFFFF, 0xFFCC00, 0xFFFF00},
        {1.0, 1000, CTraffic::Climbing, 1, false, 0xFFFFFF, 0xFFCC00, 0xFFCC00},
        {0.5, 701, CTraffic::Level, 1, false, 0xFFFFFF, 0xFFCC00, 0xFFCC00},
        {2.1, 0, CTraffic::Level, 0, true, 0x000000, 0x6699FF, 0x6699FF},
        {1.0, 1001, CTraffic::Level, 0, false, 0x000000, 0x6699FF, 0x6699FF},
        {1.0, 200, CTraffic::Climbing, 1, true, 0xFFFFFF, 0xFFCC00, 0xFFFF00},
        {1.0, -201, CTraffic::Descending, 1, false, 0xFFFFFF, 0xFFCC00, 0xFFCC00},
    };
    for (const Case& c : cases) {
        const CTraffic target(CRootTime(), c.rangeNm, 0, c.relativeAltitudeFt, 0, c.trend);
        SCOPED_TRACE(testing::Message() << c.rangeNm << " nm " << c.relativeAltitudeFt << " ft trend " << c.trend);
        EXPECT_EQ(target.GetAlertLevel(), c.level);
        EXPECT_EQ(target.IsClosingVertically(), c.closing);
        EXPECT_EQ(target.GetColor(0, true), c.simple);
        EXPECT_EQ(target.GetColor(1, false), c.steady);
        EXPECT_EQ(target.GetColor(1, true), c.flashing);
        EXPECT_EQ(target.GetColor(2, true), 0xFFFFFFu);
    }
}

constexpr std::time_t kNow = 1'700'000'000;

std::string LocalStamp()
{
    std::tm local{};
    localtime_r(&kNow, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return stamp;
}

// A traffic receiver on a pseudo-terminal, with a folder for its logs.
class TrafficDevice : public ScratchFolderTest {
protected:
    CTrafficPrefs Settings(const std::string& dataFile = {}, bool plainText = true) const
    {
        CTrafficPrefs settings;
        SComSettings port;
        port.portName = m_device.GetPath();
        port.baudRate = 9600;
        settings.SetComSettings(port);
        settings.SetDataFile(dataFile.empty() ? std::string() : (root / dataFile).string());
        settings.SetOutputPlainText(plainText ? 1 : 0);
        return settings;
    }

    static CTrafficPrefs WithPort(CTrafficPrefs settings, const std::string& portName)
    {
        SComSettings port = settings.GetComSettings();
        port.portName = portName;
        settings.SetComSettings(port);
        return settings;
    }

    std::unique_ptr<CZaonXRX> Start(const CTrafficPrefs& settings, CMovingMapCtrl* gps = nullptr,
                                    DWORD replayIntervalMs = CZaonXRX::kReplayIntervalMs)
    {
        return std::make_unique<CZaonXRX>(settings, gps, [] { return kNow; }, replayIntervalMs);
    }

    CFakeApplication m_app;
    CPtyDevice m_device;
};

TEST_F(TrafficDevice, EachValidFrameReplacesTheTargets)
{
    auto receiver = Start(Settings());
    ASSERT_TRUE(receiver->IsRunning());
    EXPECT_TRUE(receiver->GetLogPath().empty());

    // Noise holding a stray "$", then a frame cut over two reads.
    const std::string busy = FramedMessage(BusyPayload());
    m_device.Send(std::string("\x01$\x02\x03", 4) + busy.substr(0, 9));
    m_device.Send(busy.substr(9));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 4500; }));
    const CTrafficList earlier = receiver->GetTrafficList();
    ExpectTargets(earlier, kBusyTargets);
    EXPECT_EQ(receiver->GetHost(), "1200255");

    std::string corrupt = FramedMessage(QuietPayload());
    corrupt.back() = static_cast<char>(corrupt.back() ^ 0x10);
    m_device.Send(corrupt + FramedMessage(QuietPayload()));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 3000; }));
    ExpectTargets(receiver->GetTrafficList(), kQuietTargets);
    // A list taken earlier still holds the targets it was given.
    ExpectTargets(earlier, kBusyTargets);

    m_device.Send(FramedMessage(Payload{}));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 0; }));
    EXPECT_TRUE(receiver->GetTrafficList().IsEmpty());
    EXPECT_EQ(receiver->GetHost(), "0000");
    EXPECT_FALSE(receiver->IsDataTimedOut());
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(TrafficDevice, RawLogReplaysTheSameFramesInALoop)
{
    const std::string busy = FramedMessage(BusyPayload());
    const std::string quiet = FramedMessage(QuietPayload());
    std::string logPath;
    {
        auto receiver = Start(Settings("flight.trf", false));
        logPath = receiver->GetLogPath();
        EXPECT_EQ(logPath, (root / ("flight-" + LocalStamp() + ".trf")).string());
        m_device.Send("garbage" + busy + "more garbage" + quiet);
        ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 3000; }));
    }
    EXPECT_EQ(ReadWholeFile(logPath), busy + quiet);

    CTrafficPrefs replay = WithPort(Settings(), "/nonexistent/port");
    replay.SetReadFromDataFile(1);
    replay.SetDataFile(logPath);
    auto receiver = Start(replay, nullptr, 150);
    ASSERT_TRUE(receiver->IsRunning());
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 4500; }));
    ExpectTargets(receiver->GetTrafficList(), kBusyTargets);
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 3000; }));
    ExpectTargets(receiver->GetTrafficList(), kQuietTargets);
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 4500; })) << "starts again at the end";
    EXPECT_TRUE(receiver->GetLogPath().empty());
    receiver.reset();
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(TrafficDevice, TextLogCarriesTheGpsFixWhenThereIsOne)
{
    CPtyDevice gpsDevice;
    CRegistryProfile profile(At("profile.ini"));
    CGPSPrefs prefs(nullptr);
    prefs.SetDataSource(CMovingMapCtrl::Nmea);
    SComSettings gpsPort;
    gpsPort.portName = gpsDevice.GetPath();
    prefs.SetComSettings(gpsPort);
    CMovingMapCtrl gps(profile);
    gps.SetGPSPrefs(&prefs);

    // Named without a ".": the log name starts with the "-".
    auto receiver = Start(Settings("trafficlog"), &gps);
    EXPECT_EQ(receiver->GetLogPath(), (root / ("-" + LocalStamp() + ".dat")).string());
    m_device.Send(FramedMessage(QuietPayload()));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 3000; }));

    gps.OpenDevice(nullptr, nullptr);
    gpsDevice.Send("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n");
    ASSERT_TRUE(WaitFor([&] { return gps.HasValidFix(); }));
    m_device.Send(FramedMessage(BusyPayload()));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetPressureAltitude() == 4500; }));
    receiver.reset();

    std::tm local{};
    localtime_r(&kNow, &local);
    char time[32];
    std::strftime(time, sizeof time, "%Y:%m:%d:%H:%M:%S", &local);
    EXPECT_EQ(ReadWholeFile(root / ("-" + LocalStamp() + ".dat")),
              std::string("Time:") + time + " Host:0000 PAlt:3000ft"
                  "\n\tTraffic 1:[Rng:0.0nm MBng:270 RAlt:0ft DAlt:0ft L]\n"
                  "Time:" + time + " Host:1200255 PAlt:4500ft Lat:N 48 07 Lng:E 11 31 Spd:22 kts MCrs:84\xB0"
                  "\n\tTraffic 1:[Rng:0.5nm MBng:120 RAlt:300ft DAlt:1200ft D]"
                  "\n\tTraffic 2:[Rng:4.2nm MBng:330 RAlt:UNK DAlt:9000ft C]\n");
}

TEST_F(TrafficDevice, UnpluggingReadsLikeASilentDevice)
{
    auto receiver = Start(Settings());
    m_device.Send(FramedMessage(BusyPayload()));
    ASSERT_TRUE(WaitFor([&] { return receiver->GetTrafficList().GetCount() == 2; }));

    // The targets stay until 30 s without data have passed; the device may
    // come back meanwhile.
    m_device.HangUp();
    EXPECT_FALSE(WaitFor([&] { return !receiver->IsRunning() || receiver->IsDataTimedOut(); }, 1000));
    EXPECT_EQ(receiver->GetTrafficList().GetCount(), 2);
    EXPECT_FALSE(receiver->IsStopRequested());
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(TrafficDevice, ReceiverThatCannotStartStaysIdle)
{
    const CTrafficPrefs noPort = WithPort(Settings("never.dat"), "/nonexistent/port");
    CTrafficPrefs noRecording = Settings("missing.trf");
    noRecording.SetReadFromDataFile(1);
    CTrafficPrefs unnamedRecording = Settings();
    unnamedRecording.SetReadFromDataFile(1);

    for (const CTrafficPrefs& settings : {noPort, noRecording, unnamedRecording}) {
        auto receiver = Start(settings);
        EXPECT_FALSE(receiver->IsRunning());
        EXPECT_TRUE(receiver->IsStopRequested());
        EXPECT_TRUE(receiver->GetLogPath().empty());
    }
    // Only the port failure is the user's to hear about; nothing was logged.
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_TRAFFIC_OPEN_PORT});
    EXPECT_TRUE(fs::is_empty(root));
}

} // namespace
