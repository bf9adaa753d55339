// The directory page viewer: the page an airport's entry starts on, turning
// pages within the book, and "No AFD Data Available" for whatever cannot be
// shown.

#include "AFDBookList.h"
#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "GDImage.h"
#include "GDImageWnd.h"
#include "InfoAFDWnd.h"
#include "ScratchFolder.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Each page is one colour: book 0 pages 0x10 .. 0x12, book 1 page 0x20.
class InfoAFDWndTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        app = std::make_unique<CWinApp>();
        WriteBook("AFD/NW", {{"KSEA", "SEATTLE-TACOMA", 2}, {"KPAE", "PAINE", 0}, {"KBFI", "BOEING", 1}},
                  {0x10, 0x11, 0x12});
        WriteBook("AFD/SW", {{"KPAE", "PAINE", 0}, {"KLAX", "LOS ANGELES", 0}}, {0x20});
        books.LoadBooks(FolderAt(""));
        theAFDBookList = &books;
    }
    void TearDown() override
    {
        theAFDBookList = nullptr;
        ScratchFolderTest::TearDown();
    }

    void WriteBook(const std::string& folder, const std::vector<SDirectoryAirport>& airports,
                   const std::vector<int>& colours)
    {
        std::vector<std::unique_ptr<CGDImage>> images;
        std::vector<const CGDImage*> pages;
        for (int colour : colours) {
            images.push_back(std::make_unique<CGDImage>(8, 8));
            images.back()->FillAll(colour);
            pages.push_back(images.back().get());
        }
        WriteDirectoryBook(FolderAt(folder), "BOOK", false, 2, airports, pages);
        WriteDirectoryBook(FolderAt(folder), "BOOK", true, 2, airports, pages);
    }

    // The colour of the page shown; -1 for the "No AFD Data Available" image.
    static int Shown(const CInfoAFDWnd& viewer)
    {
        const CGDImage* image = viewer.GetPageImage();
        if (!image || viewer.GetImageWnd()->GetImage() != image)
            return -2;
        return image->GetWidth() == 300 && image->GetHeight() == 50 ? -1 : image->GetPixel(1, 1);
    }

    static std::unique_ptr<CWaypoint> Airport(const std::string& ident)
    {
        auto airport = std::make_unique<CWaypoint>();
        airport->SetIdent(ident);
        return airport;
    }

    std::unique_ptr<CWinApp> app;
    CAFDBookList books;
};

TEST_F(InfoAFDWndTest, OpensOnTheAirportsPageAndTurnsPagesWithinTheBook)
{
    ASSERT_EQ(books.GetSize(), 2);
    CInfoAFDWnd viewer(nullptr, Airport("KBFI").get());
    EXPECT_EQ(viewer.GetBook(), 0);
    EXPECT_EQ(Shown(viewer), 0x11);

    // Forward to the last page and no further; back to the first and no further.
    const struct {
        int button;
        int page;
        int colour;
    } steps[] = {{CInfoAFDWnd::kGoForward, 2, 0x12}, {CInfoAFDWnd::kGoForward, 2, 0x12},
                 {CInfoAFDWnd::kGoBack, 1, 0x11},    {CInfoAFDWnd::kGoBack, 0, 0x10},
                 {CInfoAFDWnd::kGoBack, 0, 0x10}};
    for (const auto& step : steps) {
        viewer.OnToolBarButton(step.button);
        EXPECT_EQ(viewer.GetPage(), step.page);
        EXPECT_EQ(Shown(viewer), step.colour);
    }

    // A null airport keeps the book and page; the same airport twice reloads its page.
    viewer.SetAirport(nullptr);
    EXPECT_EQ(Shown(viewer), 0x10);
    viewer.SetAirport(Airport("KSEA").get());
    viewer.SetAirport(Airport("KSEA").get());
    EXPECT_EQ(viewer.GetPage(), 2);
    EXPECT_EQ(Shown(viewer), 0x12);

    // An airport only the second book lists shows that book's page.
    viewer.SetAirport(Airport("KLAX").get());
    EXPECT_EQ(viewer.GetBook(), 1);
    EXPECT_EQ(Shown(viewer), 0x20);

    viewer.ShowBookEntry(0, 1);
    EXPECT_EQ(Shown(viewer), 0x10);
}

TEST_F(InfoAFDWndTest, WhatCannotBeShownSaysNoData)
{
    CInfoAFDWnd viewer(nullptr, Airport("KXYZ").get());
    EXPECT_EQ(viewer.GetBook(), -1);
    EXPECT_EQ(Shown(viewer), -1);
    for (int button : {CInfoAFDWnd::kGoBack, CInfoAFDWnd::kGoForward}) {
        viewer.OnToolBarButton(button);
        EXPECT_EQ(Shown(viewer), -1);
    }

    // A book the list does not have: no page to turn to, and no crash.
    viewer.ShowBookEntry(5, 0);
    viewer.OnToolBarButton(CInfoAFDWnd::kGoForward);
    EXPECT_EQ(Shown(viewer), -1);

    // A page file gone missing after start-up reads as no page.
    std::filesystem::remove(At("AFD/NW/BOOK.DAT"));
    viewer.SetAirport(Airport("KSEA").get());
    EXPECT_EQ(viewer.GetBook(), 0);
    EXPECT_EQ(Shown(viewer), -1);

    // Without the book list an airport changes nothing.
    theAFDBookList = nullptr;
    viewer.ShowBookEntry(1, 0);
    viewer.SetAirport(Airport("KPAE").get());
    EXPECT_EQ(viewer.GetBook(), 1);
}

}  // namespace
