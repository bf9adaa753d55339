/*
 * Tests a receiver of fixed-column text sentences in two ways. One fixture gives it a port that
 * cannot open and hands sentences straight to ParseSentence, then checks the decoded time,
 * position, speed, course and status text. The other connects it to a CPtyDevice, so its own
 * reading has to find sentences among noise and pieces, and ends on one that is too short. Both
 * start from the well-formed text built by Sentence and replace or cut characters in it.
 */
#include "AppMessages.h"
#include "FakeApplication.h"
#include "GarminSimpleTextReceiver.h"
#include "GreatCircle.h"
#include "PtyDevice.h"
#include "ReceiverTestSupport.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Columns count from 0 at the '@': the time fills 7 to 12, the latitude 13 to 20, the longitude 21
// to 29 and the status 30. The tail puts the east speed's digits at 41 to 44 and the north speed's
// at 46 to 49. A time, latitude or longitude of another length would shift all that follows it.
std::string Sentence(const std::string& time, char status, const std::string& lat = "N4523123",
                     const std::string& lon = "W12201456")
{
    return "@040615" + time + lat + lon + status + "005+00123E0012N0034U0000\r\n";
}

// A receiver whose port never opened: no thread, so the test hands it sentences.
class GarminTextSentences : public testing::Test {
protected:
    // Declared before the receiver, whose constructor already reports the failed opening to it.
    CFakeApplication m_app;
    CGarminSimpleTextReceiver m_receiver{PortSettings("/nonexistent/gps", 9600)};
};

TEST_F(GarminTextSentences, DecodesTheFixedColumns)
{
    const std::string sentence = Sentence("153012", 'G');
    m_receiver.ParseSentence(sentence);
    EXPECT_TRUE(m_receiver.IsPositionValid());
    EXPECT_EQ(m_receiver.GetTime(), CCoreTime(55812));
    // N4523123 is 45 degrees and 23.123 minutes: the last three digits are thousandths of a
    // minute.
    EXPECT_DOUBLE_EQ(m_receiver.GetPosition().GetLatitude(), 45 + 23.123 / 60);
    EXPECT_DOUBLE_EQ(m_receiver.GetPosition().GetLongitude(), -(122 + 1.456 / 60));
    // E0012 and N0034 are tenths of a metre per second: hypot(1.2, 3.4) is about 3.61 m/s, or
    // 12.98 km/h. With east as its first argument, atan2 gives the course clockwise from north,
    // about 19.4 degrees.
    EXPECT_NEAR(m_receiver.GetSpeed().GetValue(CSpeed::KilometresPerHour), std::hypot(1.2, 3.4) * 3.6, 1e-9);
    EXPECT_NEAR(m_receiver.GetCourse().GetValue(CCourse::TrueCourse), std::atan2(1.2, 3.4) * kDegreesPerRadian, 1e-9);
    EXPECT_EQ(m_receiver.GetStatusText(), "15:30:12\tValid Position\t3D Fix\n\nHorizontal Error: 5");
    EXPECT_EQ(DrainRawMessages(m_receiver), std::vector<std::string>{sentence.substr(0, sentence.size() - 2)});
}

TEST_F(GarminTextSentences, StatusTextNamesTheFix)
{
    struct Case {
        char status;
        const char* text;
    };
    const Case cases[] = {
        {'d', "00:00:01\tValid Position\t2D Differential Fix\n\nHorizontal Error: 5"},
        {'D', "00:00:01\tValid Position\t3D Differential Fix\n\nHorizontal Error: 5"},
        {'g', "00:00:01\tValid Position\t2D Fix\n\nHorizontal Error: 5"},
        {'S', "00:00:01\tValid Position\tSimulated\nHorizontal Error: 5"},
        {'_', "00:00:01\tInvalid Position\nAcquiring information..."},
    };
    for (const Case& c : cases) {
        m_receiver.ParseSentence(Sentence("000001", c.status, "S0100000", "E00200000"));
        EXPECT_EQ(m_receiver.GetStatusText(), c.text) << c.status;
        EXPECT_EQ(m_receiver.IsPositionValid(), c.status != '_');
        // An invalid status takes away the validity, not the coordinates.
        EXPECT_EQ(m_receiver.GetPosition(), CChartPoint(-1, 2));
    }
}

TEST_F(GarminTextSentences, AFieldThatIsNotItsDigitsOrAPositionOffTheEarthMakesTheFixUnusable)
{
    struct Case {
        size_t column;
        const char* field;
    };
    // Exponents, inf, nan, 0x10, signs and leading spaces would get past a parser like strtod, so
    // plain digits are required. 60000 stands for 60.000 minutes: 45 degrees and 60 minutes would
    // be 46, a place on the Earth, yet it is refused. Columns 41 and 46 are speeds, and a bad one
    // costs the fix too.
    const Case cases[] = {
        {14, "1e300"},  {16, "1e300"}, {14, "99"},     {22, "999"},  {16, "60000"}, {25, "6000 "},
        {14, " 4"},     {22, "-12"},   {41, "inf "},  {46, "nan "}, {41, "1e30"},  {46, "0x10"},
    };
    const CChartPoint good(45 + 23.123 / 60, -(122 + 1.456 / 60));
    for (const Case& c : cases) {
        // A good fix first in each round gives the bad sentence something to invalidate and a
        // position to leave untouched.
        m_receiver.ParseSentence(Sentence("120000", 'G'));
        ASSERT_TRUE(m_receiver.IsPositionValid());
        std::string bad = Sentence("120001", 'G');
        bad.replace(c.column, std::string(c.field).size(), c.field);
        m_receiver.ParseSentence(bad);
        EXPECT_FALSE(m_receiver.IsPositionValid()) << bad;
        EXPECT_EQ(m_receiver.GetPosition(), good) << bad;
        EXPECT_TRUE(std::isfinite(m_receiver.GetSpeed().GetValue(CSpeed::Knots))) << bad;
        EXPECT_EQ(m_receiver.GetStatusText(), "12:00:01\tInvalid Position\nAcquiring information...") << bad;
    }
}

TEST_F(GarminTextSentences, ASentenceNeedsFiftyCharacters)
{
    const std::string full = Sentence("120000", 'G');
    // The fiftieth character is the last digit of the north speed; the part from 'U' on may be
    // missing.
    m_receiver.ParseSentence(full.substr(0, 50) + "\r\n");
    EXPECT_EQ(m_receiver.GetTime(), CCoreTime(12 * 3600));
    EXPECT_ANY_THROW(m_receiver.ParseSentence(full.substr(0, 49) + "\r\n"));
}

class GarminTextDevice : public testing::Test {
protected:
    // The order of these members matters: the receiver's initialiser needs the device's path.
    CFakeApplication m_app;
    CPtyDevice m_device;
    std::unique_ptr<CGarminSimpleTextReceiver> m_receiver =
        std::make_unique<CGarminSimpleTextReceiver>(PortSettings(m_device.GetPath(), 9600));
};

TEST_F(GarminTextDevice, ReadsSentencesFromNoiseAndPieces)
{
    ASSERT_TRUE(m_receiver->IsRunning());
    const std::string first = Sentence("100000", 'G');
    const std::string second = Sentence("100001", 'G');
    const std::string third = Sentence("100002", 'g');
    // The stray '@' must not swallow the sentence after it. The third sentence is cut one digit
    // short of the end of its latitude.
    m_device.Send("noise\r\nnoise @ more noise" + first + second + third.substr(0, 20));
    m_device.Flush();
    ASSERT_TRUE(WaitFor([&] { return m_receiver->GetTime() == CCoreTime(36001); }, 2000));
    m_device.Send(third.substr(20));
    ASSERT_TRUE(WaitFor([&] { return m_receiver->GetTime() == CCoreTime(36002); }, 2000));
    EXPECT_EQ(DrainRawMessages(*m_receiver).size(), 3u);
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(GarminTextDevice, AShortSentenceEndsTheReading)
{
    // Under fifty characters ParseSentence throws, which on a running receiver ends the
    // connection.
    m_device.Send(Sentence("100000", 'G').substr(0, 40) + "\r\n");
    ASSERT_TRUE(WaitFor([&] { return !m_receiver->IsRunning(); }, 2000));
    EXPECT_EQ(m_receiver->GetStatusText(), "Unknown Error. Connection Terminated. Check connection and power to device.");
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_GARMIN_TEXT + RECEIVER_ERROR_TERMINATED});
}

TEST(GarminTextPort, APortThatCannotBeOpenedIsReported)
{
    CFakeApplication app;
    CGarminSimpleTextReceiver receiver(PortSettings("/nonexistent/gps", 9600));
    EXPECT_FALSE(receiver.IsRunning());
    EXPECT_EQ(receiver.GetStatusText(), "Could not connect to GPS device. Check connection and power to device.");
    EXPECT_EQ(app.ReceiverErrors(), (std::vector<WPARAM>{RECEIVER_ERROR_GARMIN_TEXT + RECEIVER_ERROR_OPEN_PORT,
                                                          RECEIVER_ERROR_GARMIN_TEXT + RECEIVER_ERROR_CANNOT_CONNECT}));
}

} // namespace
