/*
 * Tests the parsing of a single sentence, without a receiver or a port. CNmeaSentence checks
 * framing, checksum and length and splits the fields; the typed readers then check type and layout
 * before their getters read anything. The tests follow that order: the plain sentence, each typed
 * reader on good input and on empty fields, and last what a reader refuses. A sentence can pass
 * the first stage and fail the second, which is why IsValidSentence and IsValid are checked apart.
 */
#include "NmeaGGA.h"
#include "NmeaGLL.h"
#include "NmeaGSA.h"
#include "NmeaGSV.h"
#include "NmeaRMC.h"
#include "NmeaSampleSentences.h"
#include "NmeaSentence.h"
#include "NmeaVTG.h"
#include "ReceiverTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGll = "$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n";
// Variation to the east, against the west of the shared RMC sample, so both signs are covered.
const std::string kRmcEast = "$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E,A*05\r\n";
const std::string kRmcNoFix = "$GPRMC,,V,,,,,,,,,,N*53\r\n";
const std::string kVtg = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n";
const std::string kGsv = "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n";

TEST(NmeaSentence, ChecksFramingAndChecksum)
{
    struct Case { const char* text; bool valid; };
    // One or two carriage returns before the line feed pass, and so does none; three do not. In
    // the row with the lowercase address the checksum is right: changing the case of five letters
    // flips the bit 0x20 five times, which turns 31 into 11. That row is therefore refused for the
    // address alone.
    const Case cases[] = {
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n", true},
        {"$PGRMZ,246,f,3*1B\r\n", true},
        {"$PGRMZ,246,f,3*1b\r\n", true},                       // lowercase checksum digit
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*32\r\n", false}, // wrong checksum
        {"$GPGLL,4916.46,N,12311.12,W,225444,A*31\r\n", false}, // one data byte changed
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31\n", true},    // no carriage return
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\r\n", true}, // two carriage returns
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\r\r\n", false},
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31 \r\n", false},
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31\r", false},   // no line feed
        {"$GPGLL,4916.45,N,12311.12,W,225444,A*31", false},
        {"GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n", false},  // no "$"
        {"x$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n", false},
        {"$GPGLL,4916.45,N,12311.12,W,225444,A31\r\n", false},  // no "*"
        {"$GPGL$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n", false},
        {"$GP\x01GLL,4916.45,N,12311.12,W,225444,A*31\r\n", false},
        {"$gpgll,4916.45,N,12311.12,W,225444,A*11\r\n", false}, // lowercase address
        {"$*2A\r\n", false},
        {"", false},
        {"\r\n", false},
    };
    for (const Case& c : cases) {
        const CNmeaSentence sentence(c.text);
        EXPECT_EQ(sentence.IsValidSentence(), c.valid) << c.text;
        // For the plain sentence both answers agree. They part only in a typed reader, which also
        // checks type and layout.
        EXPECT_EQ(sentence.IsValid(), c.valid) << c.text;
        if (!c.valid) {
            // A refused sentence exposes nothing of its text, not even the fields that could be
            // read.
            EXPECT_EQ(sentence.GetFieldCount(), 0) << c.text;
            EXPECT_EQ(sentence.GetTalker(), "") << c.text;
        }
    }
}

TEST(NmeaSentence, SentencesLongerThanTheStandardAllowsAreRefused)
{
    // "$", 76 characters, "*hh", CR LF: 82 in all; one more is too long.
    const std::string longest = "GPGLL,4916.45,N,12311.12,W,225444,A" + std::string(41, ',');
    // The limit goes by the content, not by the bytes received. With CR CR LF the longest body
    // makes 83 characters and still fits; with LF alone one comma more makes 82 and is still too
    // long.
    for (const char* lineEnd : {"\r\n", "\n", "\r\r\n"}) {
        const CNmeaSentence fits(FramedSentence(longest, lineEnd));
        EXPECT_TRUE(fits.IsValid());
        EXPECT_FALSE(fits.IsTooLong());
        const CNmeaSentence tooLong(FramedSentence(longest + ",", lineEnd));
        EXPECT_FALSE(tooLong.IsValid());
        EXPECT_TRUE(tooLong.IsTooLong());
        EXPECT_EQ(tooLong.GetFieldCount(), 0);
    }
    std::string corrupt = FramedSentence(longest + ",", "\r\n");
    // Changes the second checksum digit, the third character from the end.
    corrupt[corrupt.size() - 3] = corrupt[corrupt.size() - 3] == '0' ? '1' : '0';
    EXPECT_FALSE(CNmeaSentence(corrupt).IsTooLong());   // only a sentence that passes its checksum counts
}

TEST(NmeaSentence, SplitsFieldsKeepingEmptyOnes)
{
    const CNmeaSentence gsa(kGsa);
    // The address counts as a field: address, mode and fix type, twelve satellite positions and
    // three dilutions make 18. The empty positions are counted.
    EXPECT_EQ(gsa.GetFieldCount(), 18);
    EXPECT_EQ(gsa.GetTalker(), "GP");
    EXPECT_EQ(gsa.GetType(), "GSA");
    EXPECT_EQ(gsa.GetText(), kGsa);

    const CNmeaSentence proprietary("$PGRMZ,246,f,3*1B\r\n");
    // A proprietary address has the single letter P as its talker, and the other four letters are
    // the type.
    EXPECT_EQ(proprietary.GetTalker(), "P");
    EXPECT_EQ(proprietary.GetType(), "GRMZ");
    EXPECT_EQ(proprietary.GetFieldCount(), 4);

    // No comma at all: the address and one field holding it all.
    const CNmeaSentence bare("$GPXYZ*4C\r\n");
    ASSERT_TRUE(bare.IsValid());
    EXPECT_EQ(bare.GetFieldCount(), 2);

    const CNmeaSentence copy(gsa);
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetFieldCount(), 18);
}

TEST(NmeaGLL, ReadsPositionTimeAndStatus)
{
    const CNmeaGLL gll(kGll);
    ASSERT_TRUE(gll.IsValid());
    // 49 + 16.45 / 60 = 49.27416; the longitude is 123 + 11.12 / 60, negative for W.
    EXPECT_NEAR(gll.GetLatitude(), 49.2741666667, 1e-9);
    EXPECT_NEAR(gll.GetLongitude(), -123.1853333333, 1e-9);
    // 22 * 3600 + 54 * 60 + 44 = 82484 seconds since midnight.
    EXPECT_EQ(gll.GetTime(), 82484);
    EXPECT_TRUE(gll.IsStatusValid());

    // Minutes are read from seven characters; the rest is ignored.
    const CNmeaGLL precise("$GPGLL,4916.4567891,N,12311.12,W,225444,A*00\r\n");
    // "16.4567891" is cut to "16.4567", not rounded.
    EXPECT_DOUBLE_EQ(precise.GetLatitude(), 49 + 16.4567 / 60);

    // An empty hemisphere or an empty value reads as 0 for that coordinate.
    const CNmeaGLL noHemisphere("$GPGLL,4916.45,,12311.12,W,225444,A*7F\r\n");
    ASSERT_TRUE(noHemisphere.IsValid());
    EXPECT_EQ(noHemisphere.GetLatitude(), 0.0);
    EXPECT_NEAR(noHemisphere.GetLongitude(), -123.1853333333, 1e-9);
    // The hemispheres are there but the values are not, the reverse of the case before.
    const CNmeaGLL noFix("$GPGLL,,N,,W,225444,V*1E\r\n");
    EXPECT_EQ(noFix.GetLatitude(), 0.0);
    EXPECT_EQ(noFix.GetLongitude(), 0.0);
    EXPECT_FALSE(noFix.IsStatusValid());
}

TEST(NmeaRMC, ReadsEveryField)
{
    const CNmeaRMC rmc(kRmc);
    ASSERT_TRUE(rmc.IsValid());
    EXPECT_EQ(rmc.GetTime(), 12 * 3600 + 35 * 60 + 19);
    EXPECT_TRUE(rmc.IsStatusValid());
    EXPECT_NEAR(rmc.GetLatitude(), 48.1173, 1e-9);
    EXPECT_NEAR(rmc.GetLongitude(), 11.5166666667, 1e-9);
    EXPECT_DOUBLE_EQ(rmc.GetSpeedKnots(), 22.4);
    EXPECT_DOUBLE_EQ(rmc.GetCourse(), 84.4);
    // West is negative, so 003.1,W reads as -3.1.
    EXPECT_DOUBLE_EQ(rmc.GetMagneticVariation(), -3.1);

    const CNmeaRMC east(kRmcEast);
    ASSERT_TRUE(east.IsValid());
    EXPECT_DOUBLE_EQ(east.GetMagneticVariation(), 20.3);

    // A receiver without a fix sends empty fields and status V.
    const CNmeaRMC noFix(kRmcNoFix);
    // Valid here means that the layout is right; whether there is a fix is told by the status
    // alone.
    ASSERT_TRUE(noFix.IsValid());
    EXPECT_FALSE(noFix.IsStatusValid());
    EXPECT_EQ(noFix.GetTime(), 0);
    EXPECT_EQ(noFix.GetLatitude(), 0.0);
    EXPECT_EQ(noFix.GetSpeedKnots(), 0.0);
    EXPECT_EQ(noFix.GetMagneticVariation(), 0.0);
}

TEST(NmeaGGA, ReadsFixData)
{
    const CNmeaGGA gga(kGga);
    ASSERT_TRUE(gga.IsValid());
    EXPECT_EQ(gga.GetTime(), 45319);
    EXPECT_NEAR(gga.GetLatitude(), 48.1173, 1e-9);
    EXPECT_NEAR(gga.GetLongitude(), 11.5166666667, 1e-9);
    EXPECT_EQ(gga.GetFixQuality(), 1);
    EXPECT_EQ(gga.GetSatellitesUsed(), 8);
    EXPECT_DOUBLE_EQ(gga.GetHDOP(), 0.9);
    // The altitude is the 545.4 before the first M, not the 46.9 that follows it.
    EXPECT_DOUBLE_EQ(gga.GetAltitude(), 545.4);
}

TEST(NmeaVTG, ReadsTrackAndSpeed)
{
    const CNmeaVTG vtg(kVtg);
    ASSERT_TRUE(vtg.IsValid());
    EXPECT_DOUBLE_EQ(vtg.GetTrueTrack(), 54.7);
    EXPECT_DOUBLE_EQ(vtg.GetMagneticTrack(), 34.4);
    EXPECT_DOUBLE_EQ(vtg.GetSpeedKnots(), 5.5);
    // Read from its own field and not worked out from the knots: 5.5 * 1.852 would give 10.186.
    EXPECT_DOUBLE_EQ(vtg.GetSpeedKmh(), 10.2);
}

TEST(NmeaGSA, ReadsModeSatellitesAndDilutions)
{
    const CNmeaGSA gsa(kGsa);
    ASSERT_TRUE(gsa.IsValid());
    EXPECT_EQ(gsa.GetMode(), 'A');
    EXPECT_EQ(gsa.GetFixType(), 3);
    // An empty position reads as 0 and keeps its place, so 24 is found at index 7 and not moved up
    // behind 12.
    const int ids[12] = {4, 5, 0, 9, 12, 0, 0, 24, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gsa.GetSatelliteId(i), ids[i]) << i;
    // One below and one past the twelve positions: an index out of range answers 0.
    EXPECT_EQ(gsa.GetSatelliteId(-1), 0);
    EXPECT_EQ(gsa.GetSatelliteId(12), 0);
    EXPECT_DOUBLE_EQ(gsa.GetPDOP(), 2.5);
    EXPECT_DOUBLE_EQ(gsa.GetHDOP(), 1.3);
    EXPECT_DOUBLE_EQ(gsa.GetVDOP(), 2.1);
}

TEST(NmeaGSV, ReadsUpToFourSatellites)
{
    const CNmeaGSV full(kGsv);
    ASSERT_TRUE(full.IsValid());
    EXPECT_EQ(full.GetMessageCount(), 2);
    EXPECT_EQ(full.GetMessageNumber(), 1);
    EXPECT_EQ(full.GetSatellitesInView(), 8);
    EXPECT_EQ(full.GetPRN(3), 14);
    EXPECT_EQ(full.GetElevation(3), 22);
    EXPECT_EQ(full.GetAzimuth(3), 228);
    EXPECT_EQ(full.GetSNR(3), 45);
    // Index 3 is the fourth and last satellite a message can hold, so 4 answers 0.
    EXPECT_EQ(full.GetPRN(4), 0);

    // The last message of a series: one satellite (8 fields).
    const CNmeaGSV last("$GPGSV,2,2,05,22,42,117,40*49\r\n");
    ASSERT_TRUE(last.IsValid());
    EXPECT_EQ(last.GetPRN(0), 22);
    EXPECT_EQ(last.GetSNR(0), 40);
    EXPECT_EQ(last.GetPRN(1), 0);

    // 11 fields: the second satellite is incomplete and reads as absent.
    const CNmeaGSV partial("$GPGSV,3,3,09,22,42,117,40,23,38,230*52\r\n");
    ASSERT_TRUE(partial.IsValid());
    // 11 fields are four of header, four for the first satellite and only three for the second.
    // Without its last field the second is left out whole, including the azimuth 230 that was
    // sent.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(partial.GetPRN(i), 0) << i;
        EXPECT_EQ(partial.GetAzimuth(i), 0) << i;
    }
}

TEST(NmeaGSV, ReadsTheSignalAfterTheSatellites)
{
    const struct {
        const char* body;
        int signal;
    } cases[] = {
        {"GPGSV,2,2,05,22,42,117,40,6", 6},
        {"GAGSV,1,1,02,05,10,010,30,09,11,011,,7", 7},
        {"GPGSV,1,1,00,1", 1},
        {"GPGSV,2,2,05,22,42,117,40", 0},
        {"GPGSV,2,2,05,22", 0},   // a satellite cut short
        {"GPGSV,3,3,09,22,42,117,40,23,38,230", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNmeaGSV(FramedSentence(c.body)).GetSignalId(), c.signal) << c.body;
}

// A sentence of another type, or one cut short behind a correct checksum,
// is refused by the typed reader: every getter answers 0.
TEST(NmeaTypedSentence, RefusesOtherTypesAndTruncatedLayouts)
{
    const CNmeaRMC wrongType(kGga);
    EXPECT_TRUE(wrongType.IsValidSentence());
    EXPECT_FALSE(wrongType.IsValid());
    EXPECT_EQ(wrongType.GetTime(), 0);
    EXPECT_EQ(wrongType.GetLatitude(), 0.0);

    // Ends right after the course. The 084.4 is present, yet the reader refuses the layout as a
    // whole and answers 0 for it too.
    const CNmeaRMC shortRmc("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4*32\r\n");
    EXPECT_TRUE(shortRmc.IsValidSentence());
    EXPECT_FALSE(shortRmc.IsValid());
    EXPECT_FALSE(shortRmc.IsStatusValid());
    EXPECT_EQ(shortRmc.GetCourse(), 0.0);

    // 17 fields where a GSA needs 18: the last dilution is missing.
    const CNmeaGSA shortGsa("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3*38\r\n");
    EXPECT_FALSE(shortGsa.IsValid());
    EXPECT_EQ(shortGsa.GetMode(), 0);
    EXPECT_EQ(shortGsa.GetSatelliteId(0), 0);

    const CNmeaGLL badChecksum("$GPGLL,4916.45,N,12311.12,W,225444,A*30\r\n");
    EXPECT_FALSE(badChecksum.IsValid());
    EXPECT_EQ(badChecksum.GetLatitude(), 0.0);
    EXPECT_FALSE(badChecksum.IsStatusValid());

    // Typed readers built from an already parsed sentence check the same way.
    const CNmeaSentence parsed(kVtg);
    // The same parsed sentence serves two readers, and only the one of its own type accepts it.
    EXPECT_TRUE(CNmeaVTG(parsed).IsValid());
    EXPECT_FALSE(CNmeaGSV(parsed).IsValid());
    // A reader refused for its type passes the sentence on intact.
    EXPECT_TRUE(CNmeaVTG(CNmeaGSV(parsed)).IsValid());
    EXPECT_EQ(CNmeaVTG(CNmeaGSV(parsed)).GetTrueTrack(), CNmeaVTG(parsed).GetTrueTrack());
    // "xx" is not a pair of hexadecimal digits, so the sentence fails at its checksum.
    EXPECT_FALSE(CNmeaGSV("$GLGSV,1,1*xx\r\n").IsValid());
}

} // namespace
