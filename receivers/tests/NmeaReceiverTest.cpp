/*
 * Tests the receiver from raw bytes up to the snapshot its getters return. Bytes pass through the
 * line assembler, whole sentences go to ProcessSentence, and the results are read back as
 * position, speed, satellites, status text and raw copies. Most tests use a receiver whose port
 * does not open and hand it sentences directly, so nothing runs in parallel. The later ones stream
 * through a pseudo-terminal to the receiver's own thread and therefore have to wait for results.
 * Where several sentences go to one receiver their order matters, because each starts from the
 * state the earlier ones left.
 */
#include "AppMessages.h"
#include "AsOrdinaryUser.h"
#include "FakeApplication.h"
#include "NmeaLineAssembler.h"
#include "NmeaReceiver.h"
#include "NmeaSampleSentences.h"
#include "PtyDevice.h"
#include "ReceiverError.h"
#include "ReceiverTestSupport.h"
#include "ScratchFolder.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// The same sentence with its last checksum digit wrong.
std::string Corrupted(const std::string& body)
{
    std::string text = FramedSentence(body);
    // A framed sentence ends in "*hh" and CR LF, so the third character from the end is the second
    // checksum digit.
    char& digit = text[text.size() - 3];
    // A '0' becomes '1' and anything else becomes '0', so the digit always differs from the right
    // one.
    digit = digit == '0' ? '1' : '0';
    return text;
}

std::string WithoutLineEnd(const std::string& text)
{
    // Takes two characters off without looking at them, so the text has to end in CR LF, as
    // FramedSentence gives it by default.
    return text.substr(0, text.size() - 2);
}

// Appends one chunk, then takes out every sentence it completes. The assembler is passed by
// reference because it keeps an unfinished tail, which the next call may complete.
std::vector<std::string> Assemble(CNmeaLineAssembler& assembler, const std::string& bytes)
{
    assembler.Append(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::vector<std::string> sentences;
    std::string sentence;
    while (assembler.Next(sentence))
        sentences.push_back(sentence);
    return sentences;
}

TEST(NmeaLineAssembler, CutsSentencesFromNoiseAndStaysBounded)
{
    CNmeaLineAssembler assembler;
    // A start cut short by the next one leaves the complete sentence intact.
    EXPECT_EQ(Assemble(assembler, "noise\r\n$GPGGA,1235" + kRmc + "$GPG"), std::vector<std::string>{kRmc});
    // The call before ended in "$GPG"; the sample from its fifth character on supplies "GA,123519"
    // and the rest, so the sentence is joined across two reads.
    EXPECT_EQ(Assemble(assembler, kGga.substr(4)), std::vector<std::string>{kGga});
    // Nothing may stay behind once the sentence and its line end are consumed.
    EXPECT_EQ(assembler.GetPendingSize(), 0u);

    // A zero byte ends what a read brings.
    const char withZero[] = "$GPRMC,1\0,2*00\r\n";
    // The explicit length keeps the zero byte inside the string; building it from the pointer
    // alone would stop there and never hand the assembler the bytes behind it.
    EXPECT_TRUE(Assemble(assembler, std::string(withZero, sizeof withZero - 1)).empty());
    // Just "$GPRMC,1", eight characters, is kept; what followed the zero is gone.
    EXPECT_EQ(assembler.GetPendingSize(), 8u);

    // Starts that never end are dropped once they pass the bound.
    for (int i = 0; i < 200; ++i) {
        // Each chunk is 50 characters long and has no line end, so no sentence can come out of it.
        EXPECT_TRUE(Assemble(assembler, "$GPXXX,0123456789,0123456789,0123456789,0123456789").empty());
        // The allowance of 60 leaves room for one whole chunk on top of the bound. An assert ends
        // the test at the first excess.
        ASSERT_LE(assembler.GetPendingSize(), CNmeaLineAssembler::kMaxPending + 60);
    }
    // The line end first closes the leftover start. Only the last sentence is compared, so
    // whatever comes out before it is not judged, and a good sentence must still get through after
    // the flood.
    EXPECT_EQ(Assemble(assembler, "\r\n" + kGsa).back(), kGsa);
}

// A receiver whose port never opened: no thread, so the test feeds it
// sentences itself.
class NmeaSentences : public testing::Test {
protected:
    // Declared before the receiver, and so built first: the receiver already posts its port errors
    // while it is being constructed.
    CFakeApplication m_app;
    CNmeaReceiver m_receiver{PortSettings("/nonexistent/gps")};
};

TEST_F(NmeaSentences, AltitudeCountsOnlyAfterAThreeDimensionalFix)
{
    // No GSA has come yet, so the 545.4 m in this sentence must not count, while its position and
    // time do.
    m_receiver.ProcessSentence(kGga);
    EXPECT_TRUE(m_receiver.IsPositionValid());
    // 4807.038 is 48 degrees and 7.038 minutes: 48 + 7.038 / 60 = 48.1173. Likewise 01131.000
    // gives 11 + 31 / 60 = 11.51666.
    EXPECT_NEAR(m_receiver.GetPosition().GetLatitude(), 48.1173, 1e-9);
    EXPECT_NEAR(m_receiver.GetPosition().GetLongitude(), 11.516666666, 1e-8);
    EXPECT_EQ(m_receiver.GetTime(), CCoreTime(12 * 3600 + 35 * 60 + 19));
    EXPECT_FALSE(m_receiver.IsAltitudeValid());
    EXPECT_EQ(m_receiver.GetAltitude(), CElevation(0, CElevation::Feet));

    // This GSA reports fix type 3. The GGA after it is the same as before, so the GSA alone makes
    // the difference to the altitude.
    m_receiver.ProcessSentence(kGsa);
    m_receiver.ProcessSentence(kGga);
    EXPECT_TRUE(m_receiver.IsAltitudeValid());
    EXPECT_EQ(m_receiver.GetAltitude(), CElevation(545.4, CElevation::Metres));

    // Fix quality 0 with the coordinates still filled in: the quality decides, not the presence of
    // numbers. The altitude falls with the position although the last GSA still says 3D.
    m_receiver.ProcessSentence(FramedSentence("GPGGA,123520,4807.038,N,01131.000,E,0,00,,,M,,M,,"));
    EXPECT_FALSE(m_receiver.IsPositionValid());
    EXPECT_FALSE(m_receiver.IsAltitudeValid());
}

TEST_F(NmeaSentences, CourseIsOfferedAboveTwoKnotsAndKeptAboveFive)
{
    struct Case {
        const char* body;
        double speedKt;
        // The course the receiver should report after this row, which may come from an earlier
        // row.
        double heldCourseDeg;
    };
    // The rows run in order on one receiver. At 1.9 and 3.0 knots the course 100.0 is not taken
    // and the initial 0 stands; 22.4 knots brings 84.4 and 5.5 knots brings 54.7. At 1.0 knot the
    // 300.0 of the last row is ignored and 54.7 stays. Reordering the rows changes the expected
    // courses.
    const Case cases[] = {
        {"GPRMC,120000,A,4807.038,N,01131.000,E,1.9,100.0,230394,003.1,W", 1.9, 0},
        {"GPRMC,120001,A,4807.038,N,01131.000,E,3.0,100.0,230394,003.1,W", 3.0, 0},
        {"GPRMC,120002,A,4807.038,N,01131.000,E,22.4,084.4,230394,003.1,W", 22.4, 84.4},
        {"GPVTG,054.7,T,034.4,M,5.5,N,10.2,K", 5.5, 54.7},
        {"GPVTG,300.0,T,280.0,M,1.0,N,1.9,K", 1.0, 54.7},
    };
    for (const Case& c : cases) {
        m_receiver.ProcessSentence(FramedSentence(c.body));
        // The speed follows every sentence, including those too slow to change the course.
        EXPECT_EQ(m_receiver.GetSpeed(), CSpeed(c.speedKt, CSpeed::Knots)) << c.body;
        // The device's variation never survives: no airport list is loaded.
        EXPECT_EQ(m_receiver.GetCourse(), CCourse(c.heldCourseDeg, 0, CCourse::TrueCourse)) << c.body;
    }
}

TEST_F(NmeaSentences, SatellitesFromGsvWithUseFromGsa)
{
    // First half of a series of eight; the satellites fill slots 0 to 3 in the order listed, and
    // the second message goes on with 4 to 7.
    m_receiver.ProcessSentence(
        "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n");
    m_receiver.ProcessSentence(FramedSentence("GPGSV,2,2,08,04,10,100,30,05,20,200,31,09,30,300,32,24,40,045,33"));
    // Names 1 and 12 as used. The other six satellites stay listed with the flag off.
    m_receiver.ProcessSentence(FramedSentence("GPGSA,A,3,01,12,,,,,,,,,,,2.5,1.3,2.1"));
    // The values are the used flag, number, elevation, azimuth, signal strength and talker.
    EXPECT_EQ(m_receiver.GetSatellite(0), (SSatelliteInfo{true, 1, 40, 83, 46, "GP"}));
    EXPECT_EQ(m_receiver.GetSatellite(1), (SSatelliteInfo{false, 2, 17, 308, 41, "GP"}));
    EXPECT_EQ(m_receiver.GetSatellite(2), (SSatelliteInfo{true, 12, 7, 344, 39, "GP"}));
    EXPECT_EQ(m_receiver.GetSatellite(7), (SSatelliteInfo{false, 24, 40, 45, 33, "GP"}));

    // Satellites 13 to 16 have no slot.
    m_receiver.ProcessSentence(FramedSentence("GPGSV,4,4,16,31,10,100,30,32,20,200,31,33,30,300,32,34,40,045,33"));
    // Twelve slots exist, numbered 0 to 11, and the eight satellites above took the first eight.
    // The four behind them must still be empty.
    for (int slot = 8; slot < 12; ++slot)
        EXPECT_EQ(m_receiver.GetSatellite(slot), SSatelliteInfo{}) << slot;

    // A series of one satellite is the whole sky; the fix still uses it.
    m_receiver.ProcessSentence(FramedSentence("GPGSV,1,1,01,01,41,084,47"));
    // The new elevation, azimuth and strength replace the old ones, while the used flag comes from
    // the GSA sent before, which is not repeated.
    EXPECT_EQ(m_receiver.GetSatellite(0), (SSatelliteInfo{true, 1, 41, 84, 47, "GP"}));
    for (int slot = 1; slot < 12; ++slot)
        EXPECT_EQ(m_receiver.GetSatellite(slot), SSatelliteInfo{}) << slot;
}

// Every row plays its sentences into a new receiver and then compares the whole sky, slot by slot.
// The expected order is that in which the satellites were listed, across talkers and bands.
TEST(NmeaSky, ShowsOnlyTheLatestCompleteSeriesOfEachTalker)
{
    struct Case {
        const char* what;
        std::vector<std::string> bodies;
        // The expected satellites from slot 0 on; slots beyond the end of this list have to be
        // empty.
        std::vector<SSatelliteInfo> sky;
    };
    // A complete series of two messages, and a GSA that uses all eight satellites. Rows that build
    // on it therefore expect the flag on, unless they send a GSA of their own.
    const std::vector<std::string> eightGps = {
        "GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45",
        "GPGSV,2,2,08,04,10,100,30,05,20,200,31,09,30,300,32,24,40,045,33",
        "GPGSA,A,3,01,02,12,14,04,05,09,24,,,,,1.5,0.9,1.2"};
    // Five GPS and two GLONASS satellites. The last field of each combined GSA names the system, 1
    // or 2, so 1 and 12 are used from GPS and 66 from GLONASS.
    const std::vector<std::string> gpsAndGlonass = {
        "GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45",
        "GPGSV,2,2,05,24,40,045,33",
        "GLGSV,1,1,02,65,30,100,40,66,20,200,35",
        "GNGSA,A,3,01,12,,,,,,,,,,,1.5,0.9,1.2,1",
        "GNGSA,A,3,66,,,,,,,,,,,,1.5,0.9,1.2,2"};
    // Takes the first list by value, so the shared starting sentences stay unchanged for the other
    // rows.
    auto then = [](std::vector<std::string> first, std::initializer_list<std::string> next) {
        first.insert(first.end(), next);
        return first;
    };
    // A few rows traced. A silent talker or band is gone after three further series of another:
    // GLONASS after three from GPS, signal 8 after three of signal 1. In the two-band row
    // satellite 1 keeps strength 30 from the series read first, although the later one says 46,
    // and 2, 12 and 14 are appended behind. In the BeiDou row number 7 arrives three times and is
    // shown once, under GB. Where an RMC stands between two rounds of GSA, satellites named only
    // in the first round end up unused.
    const Case cases[] = {
        {"a GPS receiver going from eight satellites to three",
         then(eightGps, {"GPGSV,1,1,03,01,41,084,44,12,08,345,30,24,41,046,20", "GPGSA,A,2,01,12,,,,,,,,,,,2.5,1.9,2.2"}),
         {{true, 1, 41, 84, 44, "GP"}, {true, 12, 8, 345, 30, "GP"}, {false, 24, 41, 46, 20, "GP"}}},
        {"the last message of a series lost: the sky before stands",
         then(eightGps, {"GPGSV,2,1,05,01,41,084,44,02,18,309,40,12,08,345,30,14,23,229,44"}),
         {{true, 1, 40, 83, 46, "GP"}, {true, 2, 17, 308, 41, "GP"}, {true, 12, 7, 344, 39, "GP"},
          {true, 14, 22, 228, 45, "GP"}, {true, 4, 10, 100, 30, "GP"}, {true, 5, 20, 200, 31, "GP"},
          {true, 9, 30, 300, 32, "GP"}, {true, 24, 40, 45, 33, "GP"}}},
        {"a last message without the first of its series is left out",
         then(eightGps, {"GPGSV,2,2,05,24,40,045,33", "GPGSV,1,1,01,02,17,308,41"}),
         {{true, 2, 17, 308, 41, "GP"}}},
        {"GPS loses satellites while GLONASS keeps its own",
         then(gpsAndGlonass, {"GPGSV,1,1,02,01,41,084,44,24,41,046,20", "GLGSV,1,1,02,65,31,101,41,66,21,201,36"}),
         {{true, 1, 41, 84, 44, "GP"}, {false, 24, 41, 46, 20, "GP"}, {false, 65, 31, 101, 41, "GL"},
          {true, 66, 21, 201, 36, "GL"}}},
        {"GLONASS satellites used before their series comes, and named by a GPS talker's GSA",
         {"GPGSA,A,3,01,66,,,,,,,,,,,1.5,0.9,1.2", "GLGSV,1,1,02,65,30,100,40,66,20,200,35",
          "GPGSV,1,1,01,01,40,083,46"},
         {{false, 65, 30, 100, 40, "GL"}, {true, 66, 20, 200, 35, "GL"}, {true, 1, 40, 83, 46, "GP"}}},
        {"a satellite listed twice, by one talker or by both of BeiDou's",
         {"GBGSV,1,1,02,07,30,100,40,07,30,100,40", "BDGSV,1,1,02,07,30,100,40,08,20,200,35",
          "GBGSA,A,3,07,,,,,,,,,,,,1.5,0.9,1.2"},
         {{true, 7, 30, 100, 40, "GB"}, {false, 8, 20, 200, 35, "BD"}}},
        {"a talker that falls silent leaves the sky",
         then(gpsAndGlonass, {"GPGSV,1,1,01,01,41,084,44", "GPGSV,1,1,01,01,41,084,44", "GPGSV,1,1,01,01,41,084,44"}),
         {{true, 1, 41, 84, 44, "GP"}}},
        {"an empty sky", then(eightGps, {"GPGSV,1,1,00"}), {}},
        {"a two-band receiver read first at its L5 series, which lists fewer satellites",
         {"GPGSV,1,1,02,01,40,083,30,24,40,045,28,8", "GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45,1",
          "GPGSV,2,2,05,24,40,045,33,1", "GPGSA,A,3,01,02,12,,,,,,,,,,1.5,0.9,1.2"},
         {{true, 1, 40, 83, 30, "GP"}, {false, 24, 40, 45, 28, "GP"}, {true, 2, 17, 308, 41, "GP"},
          {true, 12, 7, 344, 39, "GP"}, {false, 14, 22, 228, 45, "GP"}}},
        {"GLONASS leaves the fix of a receiver whose two combined GSAs name no system",
         {"GPGSV,1,1,02,01,40,083,46,02,17,308,41", "GLGSV,1,1,02,65,30,100,40,66,20,200,35",
          "GNGSA,A,3,01,02,,,,,,,,,,,1.5,0.9,1.2", "GNGSA,A,3,65,66,,,,,,,,,,,1.5,0.9,1.2",
          "GPRMC,120005,A,4807.038,N,01131.000,E,0.0,0.0,230394,,", "GNGSA,A,3,01,02,,,,,,,,,,,1.5,0.9,1.2",
          "GNGSA,A,3,,,,,,,,,,,,,1.5,0.9,1.2"},
         {{true, 1, 40, 83, 46, "GP"}, {true, 2, 17, 308, 41, "GP"}, {false, 65, 30, 100, 40, "GL"},
          {false, 66, 20, 200, 35, "GL"}}},
        {"GLONASS leaves the fix of a receiver whose GPS GSA numbers GLONASS satellites too",
         {"GPGSV,1,1,02,01,40,083,46,02,17,308,41", "GLGSV,1,1,02,65,30,100,40,66,20,200,35",
          "GPGSA,A,3,01,02,66,,,,,,,,,,1.5,0.9,1.2", "GPRMC,120005,A,4807.038,N,01131.000,E,0.0,0.0,230394,,",
          "GPGSA,A,3,01,02,,,,,,,,,,,1.5,0.9,1.2"},
         {{true, 1, 40, 83, 46, "GP"}, {true, 2, 17, 308, 41, "GP"}, {false, 65, 30, 100, 40, "GL"},
          {false, 66, 20, 200, 35, "GL"}}},
        {"a band that falls silent leaves the sky",
         {"GPGSV,1,1,01,09,40,083,30,8", "GPGSV,1,1,01,01,40,083,46,1", "GPGSV,1,1,01,01,40,083,46,1",
          "GPGSV,1,1,01,01,40,083,46,1"},
         {{false, 1, 40, 83, 46, "GP"}}},
    };
    for (const Case& c : cases) {
        // A new application and receiver for each row, so no sky or use carries over; the
        // application comes first because the receiver posts to it while being built.
        CFakeApplication app;
        CNmeaReceiver receiver(PortSettings("/nonexistent/gps"));
        for (const std::string& body : c.bodies)
            receiver.ProcessSentence(FramedSentence(body));
        // Goes through all slots and not just the expected ones, so a satellite too many fails as
        // well.
        for (int slot = 0; slot < CGPSReceiver::kSatelliteSlots; ++slot) {
            const SSatelliteInfo expected = slot < static_cast<int>(c.sky.size()) ? c.sky[slot] : SSatelliteInfo{};
            EXPECT_EQ(receiver.GetSatellite(slot), expected) << c.what << ", slot " << slot;
        }
    }
}

TEST_F(NmeaSentences, FixesOfFastReceiversKeepTheFractionOfTheirSecond)
{
    struct Case {
        const char* body;
        CCoreTime time;
    };
    // The second value is in milliseconds, however many digits were sent: ".10" is 100, ".2" is
    // 200 and ".250" is 250. The whole part is 12 * 3600 + 35 * 60 + 19 = 45319. The last row has
    // no fraction and must not keep the 250 before it.
    const Case cases[] = {
        {"GNRMC,123519.00,A,4807.038,N,01131.000,E,22.4,84.4,230394,,", CCoreTime(45319, 0)},
        {"GNGGA,123519.10,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", CCoreTime(45319, 100)},
        {"GNRMC,123519.2,A,4807.038,N,01131.000,E,22.4,84.4,230394,,", CCoreTime(45319, 200)},
        {"GNGLL,4807.038,N,01131.000,E,123519.250,A", CCoreTime(45319, 250)},
        {"GNRMC,123520,A,4807.038,N,01131.000,E,22.4,84.4,230394,,", CCoreTime(45320, 0)},
    };
    for (const Case& c : cases) {
        m_receiver.ProcessSentence(FramedSentence(c.body));
        EXPECT_EQ(m_receiver.GetTime(), c.time) << c.body;
    }
}

TEST_F(NmeaSentences, StatusTextSummarisesTheFix)
{
    // Before any GSA the dilutions read -1.00 and the place for 2D or 3D stays blank, which leaves
    // a space at the end of the first line.
    m_receiver.ProcessSentence(FramedSentence("GPRMC,120005,A,4807.038,N,01131.000,E,0.0,0.0,230394,,"));
    EXPECT_EQ(m_receiver.GetStatusText(),
              "12:00:05\tValid Position\tAuto \nPDOP: -1.00\tHDOP: -1.00\tVDOP: -1.00");

    m_receiver.ProcessSentence(kGsa);
    EXPECT_EQ(m_receiver.GetStatusText(), "12:00:05\tValid Position\tAuto 3D\nPDOP: 2.50\tHDOP: 1.30\tVDOP: 2.10");

    // Mode M turns "Auto" into "Forced" and fix type 2 gives "2D". The time stays, because a GSA
    // carries none.
    m_receiver.ProcessSentence(FramedSentence("GPGSA,M,2,04,,,,,,,,,,,,3.0,2.0,2.2"));
    EXPECT_EQ(m_receiver.GetStatusText(), "12:00:05\tValid Position\tForced 2D\nPDOP: 3.00\tHDOP: 2.00\tVDOP: 2.20");

    // A void fix replaces the mode and dilutions in the text but still moves the time on.
    m_receiver.ProcessSentence(FramedSentence("GPRMC,120006,V,,,,,,,230394,,"));
    EXPECT_EQ(m_receiver.GetStatusText(), "12:00:06\tInvalid Position\nAcquiring information...");

    // A text the port sets stands until the next sentence brings the summary back.
    m_receiver.SetStatusText("Closing COM Port...");
    EXPECT_EQ(m_receiver.GetStatusText(), "Closing COM Port...");
    m_receiver.ProcessSentence(kRmc);
    // The mode and dilutions are those of the last GSA, so they outlived both the void fix and the
    // text set by hand.
    EXPECT_EQ(m_receiver.GetStatusText(), "12:35:19\tValid Position\tForced 2D\nPDOP: 3.00\tHDOP: 2.00\tVDOP: 2.20");
}

TEST_F(NmeaSentences, EveryConstellationsTalkerUpdatesTheFix)
{
    struct Case {
        std::string text;
        // The latitude expected after this row; where a row brings no usable position it is the
        // one left by an earlier row.
        double latitude;
    };
    // Real receivers: combined, single-constellation and proprietary talkers,
    // lines ended in CR LF, LF or CR CR LF, checksums in either case.
    const Case cases[] = {
        {FramedSentence("GNRMC,000001,A,0100.000,S,00100.000,W,50.0,180.0,230394,,"), -1},
        {FramedSentence("GNGGA,000002,0200.000,S,00100.000,W,1,08,0.9,545.4,M,46.9,M,,"), -2},
        {FramedSentence("GLRMC,000003,A,0300.000,S,00100.000,W,50.0,180.0,230394,,"), -3},
        {FramedSentence("GAGLL,0400.000,S,00100.000,W,000004,A"), -4},
        {FramedSentence("BDRMC,000005,A,0500.000,S,00100.000,W,50.0,180.0,230394,,"), -5},
        {FramedSentence("GBGGA,000006,0600.000,S,00100.000,W,1,08,0.9,545.4,M,46.9,M,,"), -6},
        {FramedSentence("QZRMC,000007,A,0700.000,S,00100.000,W,50.0,180.0,230394,,"), -7},
        {WithoutLineEnd(FramedSentence("GNRMC,000008,A,0800.000,S,00100.000,W,50.0,180.0,230394,,")) + "\n", -8},
        {WithoutLineEnd(FramedSentence("GNRMC,000009,A,0900.000,S,00100.000,W,50.0,180.0,230394,,")) + "\r\r\n", -9},
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n", 48.1173},
        {FramedSentence("PGRMZ,246,f,3"), 48.1173},
        // A void fix keeps the last position.
        {FramedSentence("GNRMC,000010,V,,,,,,,230394,,"), 48.1173},
        {FramedSentence("GNGGA,000011,,,,,0,00,,,M,,M,,"), 48.1173},
        {FramedSentence("GNGLL,,,,,000012,V"), 48.1173},
        // So does a fix claimed without a position.
        {FramedSentence("GNRMC,000013,A,,,,,50.0,180.0,230394,,"), 48.1173},
        {FramedSentence("GNGGA,000014,,,,,1,08,0.9,545.4,M,46.9,M,,"), 48.1173},
        {FramedSentence("GNGLL,,,,,000015,A"), 48.1173},
        {FramedSentence("GNGGA,000016,4807.038,,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), 48.1173},
    };
    // The first nine rows each go one degree further south, so a sentence that was ignored would
    // leave the previous latitude and fail.
    for (const Case& c : cases) {
        m_receiver.ProcessSentence(c.text);
        EXPECT_NEAR(m_receiver.GetPosition().GetLatitude(), c.latitude, 1e-9) << c.text;
        // The raw copy runs through the two checksum digits: the position of "*" plus 3 is its
        // length, without the line end. Draining empties the queue, so each row sees its own copy
        // alone. Rows that leave the position as it was are queued too.
        EXPECT_EQ(DrainRawMessages(m_receiver), std::vector<std::string>{c.text.substr(0, c.text.find('*') + 3)})
            << c.text;
    }
    // The last row claims quality 1 but has no N or S, so it does not count as a position.
    EXPECT_FALSE(m_receiver.IsPositionValid());
    // The time of that same row, 000016, is taken nevertheless.
    EXPECT_EQ(m_receiver.GetTime(), CCoreTime(16));
    // The 22.4 comes from the row with the lowercase checksum. The later RMC with status A, 50.0
    // knots and no position did not replace it either.
    EXPECT_EQ(m_receiver.GetSpeed(), CSpeed(22.4, CSpeed::Knots));   // nor does a void fix stop the aircraft
}

TEST_F(NmeaSentences, SatellitesOfEachConstellationAreListedWithTheirTalker)
{
    // Five GPS, two GLONASS and six Galileo satellites make thirteen for twelve slots, so
    // Galileo's 30, the last one listed, is missing from the expected list.
    m_receiver.ProcessSentence(FramedSentence("GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45,1"));
    m_receiver.ProcessSentence(FramedSentence("GPGSV,2,2,05,24,40,045,33,1"));
    m_receiver.ProcessSentence(FramedSentence("GLGSV,1,1,02,65,30,100,40,66,20,200,35,1"));
    m_receiver.ProcessSentence(FramedSentence("GAGSV,2,1,06,05,10,010,30,09,11,011,31,13,12,012,32,15,13,013,33,7"));
    m_receiver.ProcessSentence(FramedSentence("GAGSV,2,2,06,24,14,014,34,30,15,015,35,7"));
    // One combined GSA per constellation, told apart by the system field.
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,01,12,,,,,,,,,,,1.5,0.9,1.2,1"));
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,66,,,,,,,,,,,,1.5,0.9,1.2,2"));
    // Number 24 exists in both GPS and Galileo. System 3 ties this use to Galileo, so slot 11 is
    // marked and slot 4, the GPS satellite of that number, is not.
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,05,24,,,,,,,,,,,1.5,0.9,1.2,3"));

    const SSatelliteInfo expected[] = {
        {true, 1, 40, 83, 46, "GP"},  {false, 2, 17, 308, 41, "GP"}, {true, 12, 7, 344, 39, "GP"},
        {false, 14, 22, 228, 45, "GP"}, {false, 24, 40, 45, 33, "GP"}, {false, 65, 30, 100, 40, "GL"},
        {true, 66, 20, 200, 35, "GL"}, {true, 5, 10, 10, 30, "GA"},    {false, 9, 11, 11, 31, "GA"},
        {false, 13, 12, 12, 32, "GA"}, {false, 15, 13, 13, 33, "GA"},  {true, 24, 14, 14, 34, "GA"},
    };
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(m_receiver.GetSatellite(slot), expected[slot]) << slot;

    // Without a system field the numbers tell GLONASS (65 to 96) from GPS.
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,65,,,,,,,,,,,,1.5,0.9,1.2"));
    // 2 is outside that range and replaces the use of GPS: slot 1 goes on, slot 0 goes off.
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,02,,,,,,,,,,,,1.5,0.9,1.2"));
    EXPECT_TRUE(m_receiver.GetSatellite(5).used);
    EXPECT_FALSE(m_receiver.GetSatellite(6).used);
    EXPECT_TRUE(m_receiver.GetSatellite(1).used);
    EXPECT_FALSE(m_receiver.GetSatellite(0).used);
    EXPECT_TRUE(m_receiver.GetSatellite(7).used);   // Galileo's use untouched

    // A combined GSA naming neither its system nor any satellite (the second
    // constellation's while none of its satellites is used) says nothing of
    // whose use it reports.
    m_receiver.ProcessSentence(FramedSentence("GNGSA,A,3,,,,,,,,,,,,,1.5,0.9,1.2"));
    // Both marks set by the two GSAs above have to survive the empty one.
    EXPECT_TRUE(m_receiver.GetSatellite(1).used);
    EXPECT_TRUE(m_receiver.GetSatellite(5).used);
}

TEST_F(NmeaSentences, DualBandReceiversListEachSatelliteOnce)
{
    // A series of GSV per signal (here L1 and L2 of GPS, G1 and G2 of
    // GLONASS); the second band describes the same satellites again.
    for (const char* body : {"GPGSV,1,1,03,01,40,083,46,02,17,308,41,12,07,344,39,1",
                             "GPGSV,1,1,02,01,40,083,30,12,07,344,28,6",
                             "GLGSV,1,1,02,65,30,100,40,66,20,200,35,1",
                             "GLGSV,1,1,01,65,30,100,25,3"})
        m_receiver.ProcessSentence(FramedSentence(body));
    // The strengths are those of the first band: 46 for satellite 1 and not the 30 of the second,
    // 40 for 65 and not 25. The empty last entry checks that the second band added no slot.
    const SSatelliteInfo expected[] = {
        {false, 1, 40, 83, 46, "GP"}, {false, 2, 17, 308, 41, "GP"}, {false, 12, 7, 344, 39, "GP"},
        {false, 65, 30, 100, 40, "GL"}, {false, 66, 20, 200, 35, "GL"}, {},
    };
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(m_receiver.GetSatellite(slot), expected[slot]) << slot;
}

TEST_F(NmeaSentences, SentencesLongerThanTheStandardAreDroppedAndCounted)
{
    // Gives the receiver a position and a status to lose; the long sentence would move the
    // latitude to -1.
    m_receiver.ProcessSentence(kRmc);
    // Empties the queue of this sentence's raw copy, so the later check for an empty queue
    // concerns the long ones alone.
    DrainRawMessages(m_receiver);
    // The body has 64 characters and 20 commas more, 84 in all. With "$", the checksum and CR LF
    // that makes 90, above the limit of 82. The checksum is right, so length is the only reason to
    // drop it.
    const std::string tooLong = FramedSentence("GPRMC,000000,A,0100.000,S,00100.000,W,050.0,180.0,230394,003.1,W"
                                         + std::string(20, ','));
    m_receiver.ProcessSentence(tooLong);
    m_receiver.ProcessSentence(tooLong);
    EXPECT_NEAR(m_receiver.GetPosition().GetLatitude(), 48.1173, 1e-9);
    EXPECT_TRUE(DrainRawMessages(m_receiver).empty());
    // The count gets a line of its own below the usual summary, and the fix above it is still the
    // one from the first sentence.
    EXPECT_EQ(m_receiver.GetStatusText(), "12:35:19\tValid Position\tAuto \nPDOP: -1.00\tHDOP: -1.00\tVDOP: -1.00"
                                          "\nOverlong sentences dropped: 2");
}

TEST_F(NmeaSentences, SentencesThatFailTheirChecksumOrLayoutChangeNothing)
{
    m_receiver.ProcessSentence(kRmc);
    const std::string status = m_receiver.GetStatusText();
    DrainRawMessages(m_receiver);

    // Each row holds data that would show if it were taken: a position at -1 degrees or another
    // GSA. All but the first have a correct checksum and fail because fields are missing.
    const std::string dropped[] = {
        Corrupted("GPRMC,000000,A,0100.000,S,00100.000,W,050.0,180.0,230394,003.1,W"),
        FramedSentence("GPRMC,000000,A,0100.000,S,00100.000,W"),                          // too short for RMC
        FramedSentence("GPGSA,A,3,04,05"),
        FramedSentence("GPGGA,000000,0100.000,S,00100.000,W,1"),
    };
    for (const std::string& text : dropped)
        m_receiver.ProcessSentence(text);

    // The whole text must be the same, so these sentences do not add a count as overlong ones do.
    EXPECT_EQ(m_receiver.GetStatusText(), status);
    EXPECT_TRUE(DrainRawMessages(m_receiver).empty());
    EXPECT_NEAR(m_receiver.GetPosition().GetLatitude(), 48.1173, 1e-9);
    EXPECT_EQ(m_receiver.GetSpeed(), CSpeed(22.4, CSpeed::Knots));
}

TEST(NmeaReceiverPort, PortThatCannotBeSetUpPostsItsStepThenCouldNotConnect)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-nmea");
    const std::string file = (folder / "not-a-port").string();
    WriteWholeFile(file, "a plain file");
    CPtyDevice device;
    struct Case {
        SComSettings settings;
        WPARAM step;
    };
    // One row for each step of opening a port. The missing path fails at the open, the plain file
    // opens but has no terminal settings to read, and the pseudo-terminal gets as far as having
    // its settings written.
    const Case cases[] = {
        {PortSettings("/nonexistent/gps"), RECEIVER_ERROR_OPEN_PORT},
        {PortSettings(file), RECEIVER_ERROR_READ_SETTINGS},
        {PortSettings(device.GetPath(), 12345), RECEIVER_ERROR_WRITE_SETTINGS},
    };
    for (const Case& c : cases) {
        CFakeApplication app;
        CNmeaReceiver receiver(c.settings);
        EXPECT_FALSE(receiver.IsRunning()) << c.settings.portName;
        EXPECT_EQ(receiver.GetStatusText(), "Could not connect to GPS device. Check connection and power to device.");
        // Two errors in this order: first the step that failed, then the general one.
        EXPECT_EQ(app.ReceiverErrors(), (std::vector<WPARAM>{c.step, RECEIVER_ERROR_CANNOT_CONNECT}))
            << c.settings.portName;
    }
    // The failed attempt left the port free for the next one.
    CFakeApplication app;
    // The same pseudo-terminal as in the last row, now with settings it takes. A handle left
    // behind by the failed attempt could show up here.
    CNmeaReceiver receiver(PortSettings(device.GetPath()));
    EXPECT_TRUE(receiver.IsRunning());
    EXPECT_TRUE(app.ReceiverErrors().empty());
    RemoveScratchFolder(folder);
}

// A port this user may not open is told as such, not as a device to check:
// the receiver runs as an ordinary user (root opens every port).
TEST(NmeaReceiverPort, APortThisUserMayNotOpenIsToldSo)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-nmea");
    const std::filesystem::path port = folder / "ttyUSB0";
    WriteWholeFile(port, "");
    // Read and write for the owner alone, so the open fails for a different user although the file
    // exists.
    std::filesystem::permissions(port, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_directories(folder / "ordinary");
    // Each check that fails returns a number of its own, and the expectation at the end explains
    // what it means.
    const int answer = RunAsOrdinaryUser(folder / "ordinary", [&] {
        CFakeApplication app;
        CNmeaReceiver receiver(PortSettings(port.string()));
        if (receiver.GetStatusText() != kPortNotPermittedStatus)
            return 1;
        if (app.ReceiverErrors() != std::vector<WPARAM>{RECEIVER_ERROR_OPEN_PORT, RECEIVER_ERROR_CANNOT_CONNECT})
            return 2;
        // Round brackets make two equal elements, because both posted errors have to carry the
        // reason.
        return app.ReceiverErrorReasons() == std::vector<LPARAM>(2, RECEIVER_REASON_NOT_PERMITTED) ? 0 : 3;
    });
    RemoveScratchFolder(folder);
    EXPECT_EQ(answer, 0) << "1: the status, 2: the codes, 3: the reasons";
}

// A GPS on a pseudo-terminal streaming its sentences.
class NmeaDevice : public testing::Test {
protected:
    CFakeApplication m_app;
    CPtyDevice m_device;
    // Declared last because it needs the path of the device. Members are destroyed in reverse
    // order, so the receiver goes before the device and application it uses.
    std::unique_ptr<CNmeaReceiver> m_receiver = std::make_unique<CNmeaReceiver>(PortSettings(m_device.GetPath()));
};

TEST_F(NmeaDevice, FixFromTheDeviceReachesTheSnapshot)
{
    ASSERT_TRUE(m_receiver->IsRunning());
    // With a correct checksum this would put the aircraft at -1 degrees and the time at 0.
    const std::string corrupt = Corrupted("GPRMC,000000,A,0100.000,S,00100.000,W,050.0,180.0,230394,003.1,W");
    // The "$GPGS" at the end is a start that the next sentence cuts short. The RMC itself then
    // arrives in two pieces, split after 30 characters, and the corrupted sentence sits between
    // two good ones.
    m_device.Send("noise before the first sentence\r\n$GPGS");
    m_device.Send(kRmc.substr(0, 30));
    m_device.Send(kRmc.substr(30) + corrupt + kGga);
    m_device.Send(kGsa);

    // "3D" comes from the GSA, which was sent last, so once it shows, the sentences before it have
    // been handled too.
    ASSERT_TRUE(WaitFor([&] { return m_receiver->GetStatusText().find("3D") != std::string::npos; }));
    EXPECT_TRUE(m_receiver->IsPositionValid());
    EXPECT_NEAR(m_receiver->GetPosition().GetLatitude(), 48.1173, 1e-9);
    EXPECT_NEAR(m_receiver->GetPosition().GetLongitude(), 11.516666666, 1e-8);
    EXPECT_EQ(m_receiver->GetSpeed(), CSpeed(22.4, CSpeed::Knots));
    EXPECT_EQ(m_receiver->GetCourse(), CCourse(84.4, 0, CCourse::TrueCourse));
    EXPECT_EQ(m_receiver->GetTime(), CCoreTime(12 * 3600 + 35 * 60 + 19));
    EXPECT_EQ(m_receiver->GetStatusText(), "12:35:19\tValid Position\tAuto 3D\nPDOP: 2.50\tHDOP: 1.30\tVDOP: 2.10");
    // A sentence's raw copy is queued just after the status it changes.
    std::vector<std::string> raw;
    // Draining empties the queue, so the copies are gathered over several polls until three are
    // there.
    EXPECT_TRUE(WaitFor([&] {
        for (std::string& message : DrainRawMessages(*m_receiver))
            raw.push_back(std::move(message));
        return raw.size() >= 3;
    }));
    // Three copies in the order sent; the corrupted sentence left none.
    EXPECT_EQ(raw, (std::vector<std::string>{WithoutLineEnd(kRmc), WithoutLineEnd(kGga), WithoutLineEnd(kGsa)}));
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(NmeaDevice, UnpluggingKeepsTheReadingDropsTheFixAndAsksOnceForAReconnectAfterThirtySeconds)
{
    // Once the device is gone the pauses pass at once: 30 s in a moment.
    std::atomic<bool> unplugged{false};
    // Milliseconds the receiver asked to pause since the unplugging. It is atomic because the
    // receiver's thread adds to it while the test reads it.
    std::atomic<long> pausedMs{0};
    // The receiver's pause hook reads this test's locals: stop its thread
    // before they go, however the test ends.
    struct SStopFirst {
        // A reference to the fixture's own pointer, so the destructor stops whichever receiver the
        // pointer holds at that time.
        std::unique_ptr<CNmeaReceiver>& receiver;
        ~SStopFirst() { receiver.reset(); }
    } stopFirst{m_receiver};
    // Ends the fixture's receiver before the next one opens the same port. The assignment alone
    // would build the new one first, and two would share the device for a moment.
    m_receiver.reset();
    // Until the unplugging the hook really sleeps. Afterwards it only adds up the time asked for
    // and yields, so the receiver's loop runs through its waiting at full speed.
    m_receiver = std::make_unique<CNmeaReceiver>(PortSettings(m_device.GetPath()), [&](DWORD ms) {
        if (!unplugged) {
            Sleep(ms);
            return;
        }
        pausedMs += ms;
        std::this_thread::yield();
    });
    m_device.Send(kRmc);
    // The summary is composed just after the fix is stored; wait for both.
    ASSERT_TRUE(WaitFor([&] {
        return m_receiver->IsPositionValid() &&
               m_receiver->GetStatusText().find("Valid Position") != std::string::npos;
    }));

    // Set before the hang-up, so the pauses after the loss are counted and not slept.
    unplugged = true;
    m_device.HangUp();
    // The request is raised just before the error is posted; wait for both.
    ASSERT_TRUE(WaitFor([&] { return m_receiver->NeedsReconnect() && !m_app.ReceiverErrors().empty(); }));
    // 250 pauses of 100 ms are 25 s, a lower bound somewhat under the thirty seconds; a request
    // raised straight after the loss would fail here.
    EXPECT_GE(pausedMs, 250 * 100);
    EXPECT_TRUE(m_receiver->IsRunning());
    // The fix of 30 s ago is not where the aircraft is now.
    EXPECT_FALSE(m_receiver->IsPositionValid());
    EXPECT_NE(m_receiver->GetStatusText().find("Invalid Position"), std::string::npos);
    // Further silences tell nothing more.
    const long firstSilenceMs = pausedMs;
    // Lets three more periods of 30 s pass on the counter, enough for a repeated error to show.
    ASSERT_TRUE(WaitFor([&] { return pausedMs > firstSilenceMs + 3 * 30000; }));
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_LOST_SIGNAL});
}

TEST_F(NmeaDevice, StopEndsTheThreadWhileTheDeviceStreams)
{
    // Queues 400 sentences, so there is plenty to read when the stop is asked for.
    for (int i = 0; i < 200; ++i)
        m_device.Send(kRmc + kGga);
    ASSERT_TRUE(WaitFor([&] { return m_receiver->IsPositionValid(); }));

    const auto start = std::chrono::steady_clock::now();
    // Destroying the receiver has to end its thread, so the time measured is that of the whole
    // stop.
    m_receiver.reset();
    // The loop looks at the stop request after every read of at most 127
    // bytes or 100 ms pause, and the wait polls every 100 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

} // namespace
