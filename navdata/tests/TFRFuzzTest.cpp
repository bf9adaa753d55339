// Random edits of valid TFR texts: reading must end, stay within its bounds
// and keep only real points. Seeds are fixed so a failure repeats.

#include "ChartPoint.h"
#include "TFRImage.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "TFRTestSupport.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

class TFRFuzz : public TFRLogTest {};

TEST_F(TFRFuzz, MutatedSets)
{
    const std::string seed = TfrSet(3,
        TfrElement(1, "<ID>a</ID><NID> 1/1 </NID><BOUND>RCN40.5W100.25R05.000BLN40.5W100.25LN40.6W100.25"
                      "LN40.6W100.1</BOUND><ACTIVE><TEXT>5/13/2012 12:30:00 AM</TEXT></ACTIVE>") +
        TfrElement(3, "<ID>c</ID><BOUND>LN38W77A-N38W77N38.1W77N37.9W77AN38W77N38.2W77.1LN38W76.9"
                      "RLN10E20LN11E21</BOUND><EXPIRES><TEXT>1/2/2013 3:04:05 PM</TEXT></EXPIRES>"));
    const char favourites[] = "RBCLANWE-.0123456789<>/ ";
    std::mt19937 random(11);
    int restrictions = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = seed;
        for (unsigned edits = 1 + random() % 4; edits > 0; --edits) {
            const std::size_t at = random() % text.size();
            const char c = random() % 4 ? favourites[random() % (sizeof favourites - 1)] : static_cast<char>(random());
            switch (random() % 3) {
            case 0: text[at] = c; break;
            case 1: text.insert(at, 1, c); break;
            default: text.erase(at, 1 + random() % 8); break;
            }
            if (text.empty())
                text = " ";
        }
        auto* parser = new CXercesXMLParser;
        parser->SetDoc(text);
        CTFRList list;
        list.ReadXml(parser);
        restrictions += list.GetSize();
        for (int i = 0; i < list.GetSize(); ++i) {
            const CTFRObject& tfr = *list.GetTFR(i);
            EXPECT_EQ(tfr.GetBoundary(), "");
            for (int s = 0; s < tfr.GetShapeCount(); ++s) {
                const CTFRShapeObject& shape = *tfr.GetShape(s);
                ASSERT_GT(shape.GetPointCount(), 0);
                for (int p = 0; p < shape.GetPointCount(); ++p) {
                    ASSERT_TRUE(std::isfinite(shape.GetPoint(p)->GetLatitude())) << text;
                    ASSERT_TRUE(std::isfinite(shape.GetPoint(p)->GetLongitude())) << text;
                }
            }
        }
        if (round % 50 == 0)
            list.RenderOverlay(4, 4);
        list.DeleteAll();
    }
    // Many edits leave restrictions to read.
    EXPECT_GT(restrictions, 2000);
}

TEST(TFRBoundaryFuzz, MutatedBoundaries)
{
    const std::string seed = "RCN40.5W100.25R05.000BLN40.5W100.25LN40.6W100.25LN40.6W100.1"
                             "RLN38W77A-N38W77N38.1W77N37.9W77AN38W77N38.2W77.1LN38W76.9LN10E20";
    const char favourites[] = "RBCLANWE-.0123456789 ";
    std::mt19937 random(5);
    int points = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seed;
        for (unsigned edits = 1 + random() % 4; edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random() % text.size();
            const char c = random() % 4 ? favourites[random() % (sizeof favourites - 1)] : static_cast<char>(random());
            switch (random() % 3) {
            case 0: text[at] = c; break;
            case 1: text.insert(at, 1, c); break;
            default: text.erase(at, 1 + random() % 8); break;
            }
        }
        CTFRObject tfr;
        tfr.ParseBoundary(text);
        ASSERT_TRUE(text.empty());
        for (int s = 0; s < tfr.GetShapeCount(); ++s) {
            const CTFRShapeObject& shape = *tfr.GetShape(s);
            ASSERT_GT(shape.GetPointCount(), 0);
            ASSERT_LT(shape.GetPointCount(), 2000);   // a few circles and arcs of at most 720 degrees
            points += shape.GetPointCount();
            for (int p = 0; p < shape.GetPointCount(); ++p) {
                ASSERT_TRUE(std::isfinite(shape.GetPoint(p)->GetLatitude()));
                ASSERT_TRUE(std::isfinite(shape.GetPoint(p)->GetLongitude()));
            }
        }
    }
    EXPECT_GT(points, 20000 * 50);
}

} // namespace
