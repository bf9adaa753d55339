// The directory as the program shows it from the shipped data set (data/,
// the data root's directory part): the page templates and help topics of its
// HTML block store, its region files with their pictures, and the pictures
// and style sheet installed below "Services/ZuriraZaruv/". Each airport page
// of a sample airport shows its sections and every picture it names, each
// help entry has its topic or picture, and the printed report has its style
// sheet. A picture asked for by name but not shipped shows as a broken image
// in the engine: these tests look at the loaded page, not at the names.

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "DirectoryPageFixture.h"
#include "DirectoryPictures.h"
#include "FGAirspaceDlg.h"
#include "FGDialog1.h"
#include "FGOffFieldDlg.h"
#include "FGPrintDlg.h"
#include "GDImage.h"
#include "HTMLBlockList.h"
#include "QzPaths.h"
#include "ZuriraZaruvAirport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

namespace {

class ShippedDirectory : public DirectoryPageFixture {
protected:
    void SetUp() override
    {
        DirectoryPageFixture::SetUp();
        // A program started in a folder of its own on the shipped data root,
        // as scripts/run.sh starts it from the build.
        UseProgramFolders(DataRoot());
        g_pHTMLBlocks = new CHTMLBlockList;
        ASSERT_TRUE(g_pHTMLBlocks->Load(DataRoot() + "Services/ZuriraZaruv/"));
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(DataRoot() + "US/US/FG/");
        ASSERT_EQ(g_pZuriraZaruvData->GetSize(), 1);
    }

    void TearDown() override
    {
        g_pHTMLBlocks->DeleteAll();
        delete g_pHTMLBlocks;
        g_pHTMLBlocks = nullptr;
        DirectoryPageFixture::TearDown();
    }

    static std::string DataRoot() { return std::string(qz::SourceDir()) + "/data/"; }

    static CZuriraZaruvAirport* Airport(const std::string& ident)
    {
        const CFGAirportList& airports = g_pZuriraZaruvData->At(0)->GetAirportList();
        for (int i = 0; i < airports.GetSize(); ++i)
            if (airports.At(i)->GetIdent() == ident)
                return airports.At(i);
        return nullptr;
    }

    // The page as the directory pane makes it: its template from the store.
    template <class Page>
    std::unique_ptr<Page> Open(const std::string& templateName)
    {
        auto page = std::make_unique<Page>();
        page->resize(900, 700);
        page->show();
        page->SetPictureSet(m_pictures);
        page->LoadTemplateBlock(templateName);
        EXPECT_TRUE(WaitFor([&] { return page->IsLoaded(); }));
        return page;
    }

    // The pictures of the page not yet loaded or broken, by address; empty
    // once every one has its pixels.
    static std::string PicturesNotShown(CBrowserWnd& page)
    {
        return Evaluate(page, "Array.from(new Set(Array.from(document.images)"
                              ".filter(function(i){return !i.complete||i.naturalWidth==0;})"
                              ".map(function(i){return i.src;}))).join(' ')");
    }

    static bool PicturesShown(CBrowserWnd& page, std::string& missing)
    {
        const bool shown = WaitFor([&] { return (missing = PicturesNotShown(page)).empty(); }, 5000);
        return shown && Evaluate(page, "String(document.images.length)") != "0";
    }

    // The printed report of the airport, shown on the page host as the print
    // preview shows it; false when the airport or the page is missing.
    bool ShowReport(CBrowserWnd& page, const std::string& ident)
    {
        CZuriraZaruvAirport* airport = Airport(ident);
        if (!airport)
            return false;
        page.resize(600, 400);
        page.show();
        page.ShowHtml(CFGPrintDlg::BuildReport(*airport, *m_pictures, CZuriraZaruvBaseDlg::AppFolder(),
                                               CZuriraZaruvBaseDlg::LocalFolder(), 0));
        return WaitFor([&] { return page.IsLoaded(); });
    }

    std::shared_ptr<CDirectoryPictureSet> m_pictures = std::make_shared<CDirectoryPictureSet>();
};

} // namespace

// The shipped fuel reports are invented: they read as samples, and a page
// drawn years after the data set was made still shows them.
TEST_F(ShippedDirectory, SampleFuelReportsShowAsSamplesYearsLater)
{
    const std::time_t yearsLater = std::time(nullptr) + std::time_t(5) * 366 * 24 * 3600;
    for (const char* ident : {"SEA", "BFI", "PAE", "BLI"}) {
        const CZuriraZaruvAirport* airport = Airport(ident);
        ASSERT_NE(airport, nullptr) << ident;
        const std::string shown = airport->GetFuelPricesHtml(yearsLater);
        EXPECT_NE(shown.find("<TR><TD>SAMPLE</TD><TD>Sample "), std::string::npos) << ident << ": " << shown;
        EXPECT_EQ(shown.find("<TR><TD>2"), std::string::npos) << ident << ": " << shown;
    }
}

// Every tab of a sample airport: its sections filled, its diagram, airspace
// pictures and businesses shown, and every picture the page names loaded.
TEST_F(ShippedDirectory, SampleAirportPagesShowTheirSectionsAndEveryPicture)
{
    auto info = Open<CFGDialog1>("FGDialog1.htm");
    auto airspace = Open<CFGAirspaceDlg>("FGAirspaceDlg.htm");
    auto offField = Open<CFGOffFieldDlg>("FGOffFieldDlg.htm");
    const struct {
        const char* ident;
        int airspacePictures;
        const char* offFieldBox;   // a box with a business of the airport
    } airports[] = {{"SEA", 2, "insideFood"}, {"BLI", 1, "insideTransportation"}};
    for (const auto& expected : airports) {
        SCOPED_TRACE(expected.ident);
        CZuriraZaruvAirport* airport = Airport(expected.ident);
        ASSERT_NE(airport, nullptr);
        info->SetAirport(airport);
        airspace->SetAirport(airport);
        offField->SetAirport(airport);

        ASSERT_TRUE(WaitFor([&] { return m_pictures->GetFullSize(0).width > 0; }));
        ASSERT_TRUE(WaitFor([&] { return m_pictures->GetFullSize(expected.airspacePictures).width > 0; }));
        EXPECT_NE(info->GetElementHtml("insideAirportDiagram").find("showdiagram"), std::string::npos);
        EXPECT_NE(info->GetElementHtml("insideBusinesses").find("fboclick"), std::string::npos);
        EXPECT_NE(info->GetElementHtml("insideGeneralInfo"), "");
        for (int i = 0; i < expected.airspacePictures; ++i)
            EXPECT_NE(airspace->GetElementHtml(CFGAirspaceDlg::InnerId(i)).find("showairspace"), std::string::npos) << i;
        EXPECT_NE(offField->GetElementHtml(expected.offFieldBox).find("Sample"), std::string::npos);

        // The menu's three entries side by side on its one bar.
        EXPECT_EQ(Evaluate(*info, "String(new Set([0,12,74].map(function(n){return document.querySelector("
                                  "'a[HELPNUM=\"'+n+'\"]').getBoundingClientRect().top;})).size)"),
                  "1");
        const std::pair<const char*, CZuriraZaruvBaseDlg*> pages[] = {
            {"information", info.get()}, {"airspace", airspace.get()}, {"off-field", offField.get()}};
        for (const auto& [name, page] : pages) {
            std::string missing;
            EXPECT_TRUE(PicturesShown(*page, missing)) << name << " page: " << missing;
            const std::string text = Evaluate(*page, "document.body.innerText");
            EXPECT_NE(text.find(expected.ident), std::string::npos) << name << " page: " << text.substr(0, 200);
            for (const char* nothing : {"No Diagram", "No Image", "No Business Info"})
                EXPECT_EQ(text.find(nothing), std::string::npos) << name << " page says " << nothing;
        }
    }
}

// Each entry of the help menu opens something: a topic of the block store
// whose pictures are shipped, or a shipped picture; the topics show in the
// engine with their pictures.
TEST_F(ShippedDirectory, EveryHelpEntryHasItsTopicOrPicture)
{
    auto page = std::make_unique<CBrowserWnd>();
    page->resize(400, 400);
    page->show();
    int topics = 0;
    int pictures = 0;
    for (int number = 0; number <= 80; ++number) {
        const SHelpAction action = CZuriraZaruvBaseDlg::HelpMenuAction(number);
        SCOPED_TRACE(number);
        if (action.kind == SHelpAction::Image) {
            ++pictures;
            CGDImage picture;
            EXPECT_TRUE(picture.LoadJpeg(CZuriraZaruvBaseDlg::AppFolder() + "Services/ZuriraZaruv/" + action.name))
                << action.name;
            EXPECT_GT(picture.GetWidth(), 100) << action.name;
        } else if (action.kind == SHelpAction::Topic) {
            ++topics;
            const char* block = g_pHTMLBlocks->GetBlockText(action.name);
            ASSERT_NE(block, nullptr) << action.name;
            const std::string text = CZuriraZaruvBaseDlg::HelpTopicText(block, CZuriraZaruvBaseDlg::AppFolder());
            EXPECT_GT(text.size(), 200u) << action.name;
            EXPECT_EQ(text.find("\"/images/"), std::string::npos) << action.name;
            page->ShowHtml(text);
            ASSERT_TRUE(WaitFor([&] { return page->IsLoaded(); }));
            EXPECT_EQ(PicturesNotShown(*page), "") << action.name;
        }
    }
    EXPECT_EQ(topics, 10);
    EXPECT_EQ(pictures, 50);
}

// The printed report links the shipped style sheet, which breaks the pages
// where the report marks them and fits the report's 812-pixel tables to the
// paper.
TEST_F(ShippedDirectory, PrintedReportHasItsStyleSheet)
{
    CBrowserWnd page;
    ASSERT_TRUE(ShowReport(page, "SEA"));
    EXPECT_EQ(Evaluate(page, "getComputedStyle(document.querySelector('.breakhere')).breakAfter"), "page");
}

// On small paper a section of the printed report whose content does not fit
// below its grey title starts the next page: no page ends with a title
// whose content is on the next.
TEST_F(ShippedDirectory, PrintedSectionTitlesStayWithTheirContentOnSmallPaper)
{
    const std::vector<std::string> titles{"General Information", "Flight Operational Information", "Frequencies",
                                          "Fuel Prices", "Food, Transportation & Lodging",
                                          "Recreational Information", "Airport Diagram", "Businesses on Field",
                                          "Airspace Graphic"};
    for (const char* ident : {"BLI", "SEA", "PAE"}) {
        CBrowserWnd page;
        ASSERT_TRUE(ShowReport(page, ident)) << ident;
        std::filesystem::create_directories(At("print"));
        const QString pdf = QString::fromStdString(FolderAt("print") + ident + ".pdf");
        bool printed = false;
        QObject::connect(page.GetView()->page(), &QWebEnginePage::pdfPrintingFinished,
                         [&](const QString&, bool success) { printed = success; });
        page.GetView()->page()->printToPdf(
            pdf, QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(3.53, 3.53, 3.53, 3.53),
                             QPageLayout::Millimeter));
        ASSERT_TRUE(WaitFor([&] { return printed; }, 30000)) << ident;
        QPdfDocument document;
        ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None) << ident;
        ASSERT_GT(document.pageCount(), 1) << ident;
        // A page that ends with a title is wrong when the next page goes on
        // with that section instead of beginning a page of the report or
        // ending this one with its footer (an empty section ends where its
        // title does).
        std::vector<QStringList> pages;
        for (int p = 0; p < document.pageCount(); ++p)
            pages.push_back(document.getAllText(p).text().split('\n', Qt::SkipEmptyParts));
        ASSERT_FALSE(pages[0].isEmpty()) << ident;
        const QString reportHeading = pages[0].front().trimmed();
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            const std::string last = pages[p].isEmpty() ? std::string() : pages[p].back().trimmed().toStdString();
            const QString next = pages[p + 1].isEmpty() ? QString() : pages[p + 1].front().trimmed();
            const bool nextGoesOn = !next.isEmpty() && next != reportHeading && !next.startsWith("This printout is");
            EXPECT_FALSE(nextGoesOn && std::count(titles.begin(), titles.end(), last) > 0)
                << ident << " page " << p + 1 << " ends with the title " << last;
        }
    }
}

// Each box of a sample airport's pages keeps the width of its column: a box
// drawn wider than its 346 pixels pushes past the page's other column (the
// fuel table's seven columns at Seattle-Tacoma and Bellingham did).
TEST_F(ShippedDirectory, EveryBoxOfTheSampleAirportPagesKeepsItsWidth)
{
    auto info = Open<CFGDialog1>("FGDialog1.htm");
    auto airspace = Open<CFGAirspaceDlg>("FGAirspaceDlg.htm");
    auto offField = Open<CFGOffFieldDlg>("FGOffFieldDlg.htm");
    const std::pair<const char*, CZuriraZaruvBaseDlg*> pages[] = {
        {"information", info.get()}, {"airspace", airspace.get()}, {"off-field", offField.get()}};
    for (const char* ident : {"SEA", "BFI", "PAE", "BLI"}) {
        CZuriraZaruvAirport* airport = Airport(ident);
        ASSERT_NE(airport, nullptr) << ident;
        for (const auto& [name, page] : pages) {
            page->SetAirport(airport);
            std::string missing;
            PicturesShown(*page, missing);
            EXPECT_EQ(Evaluate(*page, "Array.from(document.querySelectorAll('table[width=\"346\"]'))"
                                      ".filter(function(t){return t.getBoundingClientRect().width>346;})"
                                      ".map(function(t){return t.querySelector('.header_title').innerText+' '+"
                                      "Math.round(t.getBoundingClientRect().width);}).join(', ')"),
                      "")
                << ident << " " << name << " page";
        }
    }
}

// Bellingham's off-field page fills each of its four boxes: its cafe is on
// the field, so the food box sends the pilot to the businesses on the field,
// where the cafe is listed.
TEST_F(ShippedDirectory, BellinghamsOffFieldBoxesEachShowTheirBusinesses)
{
    auto info = Open<CFGDialog1>("FGDialog1.htm");
    auto offField = Open<CFGOffFieldDlg>("FGOffFieldDlg.htm");
    CZuriraZaruvAirport* airport = Airport("BLI");
    ASSERT_NE(airport, nullptr);
    info->SetAirport(airport);
    offField->SetAirport(airport);
    const std::pair<const char*, const char*> boxes[] = {{"insideFood", "See Businesses On Field Box for listings"},
                                                         {"insideRec", "Sample Bay Trail"},
                                                         {"insideLodging", "Sample Harbor Lodge"},
                                                         {"insideTransportation", "Sample Taxi"}};
    for (const auto& [box, shown] : boxes)
        EXPECT_NE(offField->GetElementHtml(box).find(shown), std::string::npos) << box;
    EXPECT_NE(info->GetElementHtml("insideBusinesses").find("Sample Runway Cafe"), std::string::npos);
}
