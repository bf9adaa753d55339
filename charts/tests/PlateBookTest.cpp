// Plate books of versions 5 and 6: their pages, their geo-referenced plates,
// their valid-to date, and books damaged in their counts and lengths.

#include "Plate.h"
#include "PlateBook.h"

#include "ChartFileWriter.h"
#include "FileException.h"
#include "FilledImage.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "ScratchFolder.h"

#include <cmath>
#include <memory>

namespace {

// Writes books of one plate whose numbers the tests below calculate with. The page, the middle and
// the strips differ in colour, so a pixel tells which image it came from.
class PlateBook : public ScratchFolderTest {
protected:
    // A book of one plate with a geo-referenced plan view.
    void WriteBook(int version, const std::string& validTo = "2026:01:22", int rotation = 0)
    {
        SPlatePage page;
        page.record.city = "SEATTLE";
        page.record.airportName = "SEATTLE-TACOMA INTL";
        page.record.title = "ILS OR LOC RWY 16R";
        page.record.ident = "SEA";
        page.record.geoReferenced = true;
        // The plan view, in pixels of the full 903 x 1386 scan. Positions that fall outside this
        // box have no place on the plate.
        page.record.planLeft = 100;
        page.record.planTop = 100;
        page.record.planRight = 800;
        page.record.planBottom = 1200;
        page.record.referenceLatitude = 47.45;
        page.record.referenceLongitude = -122.3;
        page.record.referenceX = 450;
        page.record.referenceY = 650;
        // Scan pixels per unit of distance: 5 units from the reference point are 200 pixels.
        page.record.scale = 40;
        page.record.rotation = rotation;
        page.record.text = "no reader keeps this";
        // Version 6 stores only the middle of the page and refers to its side strips by index;
        // version 5 stores the page whole.
        page.image = version >= 6 ? &middle : &whole;
        // The strips are written right one first, so the left one has index 1. A reader that took
        // them in stored order would swap the two colours.
        page.leftStrip = 1;
        page.rightStrip = 0;
        WritePlateBook(FolderAt("TPPs"), "NW1", version, validTo, {page}, {&rightStrip, &leftStrip});
    }

    // Uses EXPECT_TRUE because ASSERT_TRUE works only in functions returning void. A failed load
    // is therefore reported, but the book is still returned.
    std::unique_ptr<CPlateBook> LoadBook()
    {
        auto book = std::make_unique<CPlateBook>();
        EXPECT_TRUE(book->Load(FolderAt("TPPs"), "NW1", false));
        return book;
    }

    CFilledImage whole{903, 1386, 0x112233};
    // With a strip of 33 on both sides this makes a page 800 wide: 33 + 734 + 33.
    CFilledImage middle{734, 1275, 0x445566};
    CFilledImage leftStrip{33, 1275, 0xAA0000};
    CFilledImage rightStrip{33, 1275, 0x00AA00};
};

TEST_F(PlateBook, Version5PageIsTheStoredImage)
{
    WriteBook(5);
    const auto book = LoadBook();
    ASSERT_EQ(book->GetSize(), 1);
    const CPlate& plate = *book->GetAt(0);
    EXPECT_EQ(plate.GetIdent(), "SEA");
    EXPECT_EQ(plate.GetCity(), "SEATTLE");
    EXPECT_EQ(plate.GetTitle(), "ILS OR LOC RWY 16R");
    // The fixture hands strips to the writer for both versions, yet a version 5 book reports none.
    EXPECT_EQ(book->GetSideStripCount(), 0);
    const std::unique_ptr<CGDImage> page(plate.LoadPageImage());
    EXPECT_EQ(page->GetWidth(), 903);
    EXPECT_EQ(page->GetHeight(), 1386);
    EXPECT_EQ(page->GetPixel(500, 700), 0x112233);
}

TEST_F(PlateBook, Version6PageIsComposedOfItsStripsAndMiddle)
{
    WriteBook(6);
    const auto book = LoadBook();
    const std::unique_ptr<CGDImage> page(book->GetAt(0)->LoadPageImage());
    ASSERT_EQ(page->GetWidth(), 800);
    ASSERT_EQ(page->GetHeight(), 1275);
    // Both sides of each seam: the middle starts at 33 and ends at 766, and the right strip starts
    // at 33 + 734 = 767.
    const struct {
        int x, colour;
    } columns[] = {{0, 0xAA0000}, {32, 0xAA0000}, {33, 0x445566}, {766, 0x445566}, {767, 0x00AA00}, {799, 0x00AA00}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(page->GetPixel(c.x, 0), c.colour);
        EXPECT_EQ(page->GetPixel(c.x, 1274), c.colour);
    }
}

// The reference point is at scan pixel 450, 650. Course 90 and distance 5 add 5 x 40 = 200 to x,
// giving 650, and the page's x is 650 x 800 / 903 = 575 after truncation.
TEST_F(PlateBook, PositionsLandOnThePageByCourseAndDistance)
{
    WriteBook(6);
    const auto book = LoadBook();
    const CPlate& plate = *book->GetAt(0);
    const CChartPoint reference(47.45, -122.3);
    // Course 90 moves right, course 0 up, by distance x scale scan pixels;
    // the scan pixel is then scaled to the page.
    const struct {
        double course, distance;
        int scanX, scanY;
    } cases[] = {
        {0, 0, 450, 650}, {90, 5, 650, 650}, {0, 5, 450, 450}, {180, 5, 450, 850}, {270, 8.5, 110, 650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.course) + " " + std::to_string(c.distance));
        const CChartPoint position = GreatCircleDestination(reference, c.course, c.distance);
        const SImagePoint pixel = plate.PointToPixel(position);
        // One pixel of tolerance takes up the difference between the flat sum and the great
        // circle, and the rounding.
        EXPECT_NEAR(pixel.x, int(c.scanX * 800.0 / 903), 1);
        EXPECT_NEAR(pixel.y, int(c.scanY * 1275.0 / 1386), 1);
    }
    // Beyond the plan view: off the plate.
    for (const auto& [course, distance] : {std::pair{270.0, 9.0}, std::pair{0.0, 20.0}}) {
        const SImagePoint pixel = plate.PointToPixel(GreatCircleDestination(reference, course, distance));
        EXPECT_EQ(pixel.x, -1);
        EXPECT_EQ(pixel.y, -1);
    }
}

TEST_F(PlateBook, RotationTurnsThePlanViewLikeALargerCourse)
{
    WriteBook(6, "2026:01:22", 30);
    const auto book = LoadBook();
    const CChartPoint reference(47.45, -122.3);
    for (const double course : {0.0, 60.0, 200.0}) {
        SCOPED_TRACE(course);
        const SImagePoint rotated = book->GetAt(0)->PointToPixel(GreatCircleDestination(reference, course, 4));
        // The 30 degrees are added to the course. Course 60 becomes 90, so the point lies 4 x 40 =
        // 160 pixels to the right of the reference, at scan pixel 610, 650.
        const double turned = (course + 30) * M_PI / 180;
        EXPECT_NEAR(rotated.x, int((450 + std::sin(turned) * 160) * 800 / 903), 1);
        EXPECT_NEAR(rotated.y, int((650 - std::cos(turned) * 160) * 1275 / 1386), 1);
    }
}

TEST_F(PlateBook, ValidToDateIsShownOrReportedUnknown)
{
    // The date must exist in the calendar as well as have the right form: 2028 is a leap year and
    // 2026 is not, so only one February 29 is accepted.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2026:01:22", "Valid To: 01/22/26"},
        {"2028:02:29", "Valid To: 02/29/28"},
        {"2026:02:29", "Valid To: unknown"},
        {"2026:13:01", "Valid To: unknown"},
        {"20260122", "Valid To: unknown"},
        {"", "Valid To: unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteBook(5, c.stored);
        EXPECT_EQ(LoadBook()->GetValidToText(), c.shown);
    }
}

// Plates are good through their last day and expired from the day after; a
// date that cannot be read is not called expired.
TEST_F(PlateBook, ExpiredFromTheDayAfterTheLastDayOfValidity)
{
    // Year, month and day count in that order: December 31 of 2025 comes before February 19 of
    // 2026 in spite of its larger month and day, and January 1 of 2027 comes after December 31 of
    // 2026.
    const struct {
        const char* stored;
        int year, month, day;
        bool expired;
    } cases[] = {
        {"2026:02:19", 2026, 2, 19, false},
        {"2026:02:19", 2026, 2, 20, true},
        {"2026:02:19", 2026, 12, 17, true},
        {"2026:02:19", 2025, 12, 31, false},
        {"2026:12:31", 2027, 1, 1, true},
        {"2026:13:01", 2030, 1, 1, false},
        {"", 2030, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " on " + std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        WriteBook(5, c.stored);
        EXPECT_EQ(LoadBook()->IsExpiredOn(c.year, c.month, c.day), c.expired);
    }
}

TEST_F(PlateBook, DamagedIndexLoadsNoBook)
{
    WriteBook(6);
    const std::string index = ReadWholeFile(At("TPPs/NW1.HDR"));
    // The records start after the 106 byte header and 12 further bytes, of which the plate count
    // begins at the eighth. A cut at 106 + 6 therefore ends before the count.
    const std::size_t records = 106 + 12;
    struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside a record", index.substr(0, records + 100)},
        {"cut before the count", index.substr(0, 106 + 6)},
        {"count past the file", index},
        {"text length past the file", index},
    };
    // Claims 127 plates where the book holds one.
    cases[2].bytes[106 + 8] = 0x7F;
    // The text length begins 204 bytes into the record. This is its highest byte, little-endian,
    // so 0x40 adds 1,073,741,824 to the length.
    cases[3].bytes[records + 204 + 3] = 0x40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(At("TPPs/NW1.HDR"), c.bytes);
        CPlateBook book;
        EXPECT_FALSE(book.Load(FolderAt("TPPs"), "NW1", false));
        // A failed load must leave no plates behind, not even those read before the damage.
        EXPECT_EQ(book.GetSize(), 0);
    }
}

TEST_F(PlateBook, DamagedStripsOrPagesAreErrors)
{
    WriteBook(6);
    std::string index = ReadWholeFile(At("TPPs/NW1.HDR"));
    // The strips come last in the index, so this cut leaves the plate's record whole. The book
    // still loads, but without either strip, not just the short one.
    index.resize(index.size() - 10);   // the last strip cut short
    WriteWholeFile(At("TPPs/NW1.HDR"), index);
    const auto book = LoadBook();
    EXPECT_EQ(book->GetSize(), 1);
    EXPECT_EQ(book->GetSideStripCount(), 0);
    // The plate still refers to its strips by index, so composing the page fails though the book
    // loaded. The unique_ptr would free the page if nothing were thrown.
    EXPECT_THROW(std::unique_ptr<CGDImage>(book->GetAt(0)->LoadPageImage()), std::invalid_argument);

    WriteBook(6);
    // Loaded while both files are whole. The page file is cut and then removed afterwards, and
    // both errors appear only when a page is asked for, so callers must expect LoadPageImage to
    // throw on a book that loaded well.
    const auto whole = LoadBook();
    const std::string pages = ReadWholeFile(At("TPPs/NW1.DAT"));
    WriteWholeFile(At("TPPs/NW1.DAT"), pages.substr(0, pages.size() / 2));
    EXPECT_THROW(std::unique_ptr<CGDImage>(whole->GetAt(0)->LoadPageImage()), CFileException);
    std::filesystem::remove(At("TPPs/NW1.DAT"));
    EXPECT_THROW(std::unique_ptr<CGDImage>(whole->GetAt(0)->LoadPageImage()), CFileException);
}

} // namespace
