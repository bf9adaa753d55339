// The pages in the real web engine: typing into the search form, reading
// the results page, and the airspace page's chain of graphics.

#include "AirportDiagramDlg.h"
#include "AppMessages.h"
#include "DiagramViewer.h"
#include "DirectoryPageFixture.h"
#include "DirectoryPictures.h"
#include "FGAirspaceDlg.h"
#include "FGDialog1.h"
#include "FGOffFieldDlg.h"
#include "FGSearchDlg.h"
#include "FGSearchResultsDlg.h"
#include "QuickPicture.h"
#include "SearchResultsList.h"

#include <QComboBox>
#include <QImage>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class DirectoryPagesInEngine : public DirectoryPageFixture {
protected:
    void SetUp() override
    {
        DirectoryPageFixture::SetUp();
        UseProgramFolders();
    }

    // Shows the page in a window of its own with the template text.
    template <class Page>
    std::unique_ptr<Page> Show(const std::string& templateText)
    {
        auto page = std::make_unique<Page>();
        page->resize(900, 700);
        page->show();
        page->ShowHtml(templateText);
        EXPECT_TRUE(WaitFor([&] { return page->IsLoaded(); }));
        return page;
    }

    // The centre of the element, scrolled into the window, in its pixels.
    static QPoint CentreOf(CBrowserWnd& page, const std::string& id)
    {
        const std::string box = Evaluate(
            page, "(function(){var e=document.getElementById('" + id +
                      "');e.scrollIntoView();var r=e.getBoundingClientRect();return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2);})()");
        const auto comma = box.find(',');
        return comma == std::string::npos ? QPoint()
                                          : QPoint(std::stoi(box.substr(0, comma)), std::stoi(box.substr(comma + 1)));
    }
};

} // namespace

TEST_F(DirectoryPagesInEngine, TypedSearchIsTrimmedPostedAndItsResultsListed)
{
    SDirectoryRegion region{"WA", "Washington"};
    region.airports = {Airport(1, "SEA", "SEATTLE-TACOMA INTL", "SEATTLE"), Airport(2, "BFI", "BOEING FIELD", "SEATTLE"),
                       Airport(3, "PAE", "SNOHOMISH CO <PAINE FLD>", "EVERETT")};
    WriteDirectoryRegion(Folder(), region);
    Publish();

    auto form = Show<CFGSearchDlg>("<html><body><div id='searchblock'></div></body></html>");
    std::vector<std::pair<UINT, WPARAM>> posted;
    form->SetParentSink([&](UINT message, WPARAM wParam) { posted.emplace_back(message, wParam); });
    form->BuildBlocks();
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*form, "String(!!document.getElementById('city'))") == "true"; }));
    EXPECT_EQ(Evaluate(*form, "document.getElementById('state').options[1].text"), "WA");

    form->activateWindow();
    form->GetView()->setFocus();
    QWidget* input = form->GetView()->focusProxy();
    QTest::mouseClick(input, Qt::LeftButton, {}, CentreOf(*form, "city"));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*form, "document.activeElement.id") == "city"; }));
    QTest::keyClicks(input, "  seattle ");
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*form, "document.getElementById('city').value") == "  seattle "; }));
    QTest::mouseClick(input, Qt::LeftButton, {}, CentreOf(*form, "form1_submit_button"));
    ASSERT_TRUE(WaitFor([&] { return !posted.empty(); }));
    EXPECT_EQ(posted.front(), (std::pair<UINT, WPARAM>{WM_FG_SEARCH, 0}));
    EXPECT_EQ(form->GetCity(), "seattle");
    const std::unique_ptr<CSearchResultsList> found = form->Search();
    ASSERT_EQ(found->GetSize(), 2);

    auto results = Show<CFGSearchResultsDlg>("<html><body><div id='mainblock'></div></body></html>");
    results->SetParentSink([&](UINT message, WPARAM wParam) { posted.emplace_back(message, wParam); });
    results->ShowResults(*found);
    ASSERT_TRUE(WaitFor([&] {
        return Evaluate(*results, "String(document.querySelectorAll('#searchresults a').length)") == "2";
    }));
    EXPECT_EQ(Evaluate(*results, "document.querySelectorAll('#searchresults a')[1].textContent"), "BOEING FIELD");
    // A click on a name asks for its row.
    posted.clear();
    const std::string clickSecond = "document.querySelectorAll('#searchresults a')[1].click();'done'";
    Evaluate(*results, clickSecond);
    ASSERT_TRUE(WaitFor([&] { return !posted.empty(); }));
    EXPECT_EQ(posted.front(), (std::pair<UINT, WPARAM>{WM_FG_RESULT_CHOSEN, 1}));

    // Clear empties the form; a later error keeps what was typed.
    form->SetErrorMessage(g_strFGSearchHelp);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*form, "document.getElementById('errormessage').textContent") ==
                                     g_strFGSearchHelp; }));
    EXPECT_EQ(Evaluate(*form, "document.getElementById('city').value"), "  seattle ");
}

TEST_F(DirectoryPagesInEngine, AirspaceGraphicsStopAtTheFirstMissingOne)
{
    const std::vector<std::int32_t> offsets = WritePictures({{40, 20}, {30, 30}});
    SDirectoryRegion region{"WA", "Washington"};
    SDirAirport paine = Airport(1, "PAE", "PAINE FLD", "EVERETT");
    paine.airspace = {offsets[0], 1 << 20, offsets[1], -1, -1, -1, -1, -1, -1, -1};
    region.airports = {paine};
    WriteDirectoryRegion(Folder(), region);
    Publish();

    auto page = Show<CFGAirspaceDlg>("<html><body><div id='mainblock'></div></body></html>");
    page->SetPictureSet(std::make_shared<CDirectoryPictureSet>());
    page->SetAirport(g_pZuriraZaruvData->At(0)->GetAirportList().At(0));
    EXPECT_NE(page->GetElementHtml("Airspace3"), "");
    ASSERT_TRUE(WaitFor([&] { return page->GetElementHtml("insideAirspace2") == "<I>No Image</I>"; }));
    EXPECT_NE(page->GetElementHtml("insideAirspace1").find("AIRSPACENUM='0' ID='showairspace'"), std::string::npos);
    // The page itself shows them in their boxes.
    ASSERT_TRUE(WaitFor([&] {
        return Evaluate(*page, "document.getElementById('insideAirspace2').innerHTML") == "<i>No Image</i>";
    }));
    EXPECT_EQ(Evaluate(*page, "document.querySelector('#insideAirspace1 img').getAttribute('airspacenum')"), "0");
    // The chain ended: the third graphic is never loaded.
    ASSERT_TRUE(WaitFor([&] { return !page->PicturesPending(); }));
    EXPECT_EQ(page->GetElementHtml("insideAirspace3"), "");
    EXPECT_EQ(page->Pictures().GetFullSize(1), (SPictureSize{40, 20}));
    EXPECT_EQ(page->Pictures().GetFullSize(3), SPictureSize{});
}

// Every airport page carries the three tabs, so the pilot can go from any of
// them to the others.
TEST_F(DirectoryPagesInEngine, EveryAirportPageShowsItsThreeTabs)
{
    SDirectoryRegion region{"WA", "Washington"};
    region.airports = {Airport(1, "PAE", "PAINE FLD", "EVERETT")};
    region.businesses = {{10, 1, 0, 0, "Harbor Inn", 4}};
    WriteDirectoryRegion(Folder(), region);
    Publish();
    CZuriraZaruvAirport* airport = g_pZuriraZaruvData->At(0)->GetAirportList().At(0);
    const std::string tabs = "['airportdata','airportairspace','airportofffield']"
                             ".filter(function(id){return !!document.getElementById(id);}).length";

    auto airspace = Show<CFGAirspaceDlg>("<html><body><div id='mainblock'></div></body></html>");
    airspace->SetPictureSet(std::make_shared<CDirectoryPictureSet>());
    airspace->SetAirport(airport);
    auto offField = Show<CFGOffFieldDlg>("<html><body><div id='mainblock'></div></body></html>");
    offField->SetAirport(airport);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*offField, "String(!!document.getElementById('insideLodging'))") == "true"; }));
    const std::pair<const char*, CZuriraZaruvBaseDlg*> pages[] = {{"airspace", airspace.get()},
                                                                  {"off-field", offField.get()}};
    for (const auto& [name, page] : pages)
        EXPECT_TRUE(WaitFor([&, page = page] { return Evaluate(*page, "String(" + tabs + ")") == "3"; }, 5000))
            << name << " page";
    EXPECT_NE(Evaluate(*offField, "document.getElementById('insideLodging').textContent").find("Harbor Inn"),
              std::string::npos);
}

// A click on the airport's diagram opens it whole in a window of its own,
// fitted to the window's width.
TEST_F(DirectoryPagesInEngine, AClickOnTheDiagramOpensItFittedToTheWidth)
{
    const std::vector<std::int32_t> offsets = WritePictures({{60, 120}});
    SDirectoryRegion region{"WA", "Washington"};
    SDirAirport paine = Airport(1, "PAE", "PAINE FLD", "EVERETT");
    paine.diagram = offsets[0];
    region.airports = {paine};
    WriteDirectoryRegion(Folder(), region);
    Publish();

    auto page = Show<CFGDialog1>("<html><body><div id='mainblock'></div></body></html>");
    page->SetPictureSet(std::make_shared<CDirectoryPictureSet>());
    page->SetAirport(g_pZuriraZaruvData->At(0)->GetAirportList().At(0));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*page, "String(!!document.getElementById('showdiagram'))") == "true"; }));

    // What the dialog shows, read while it runs, then closed.
    std::string title, choice;
    QSize shown, room;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CAirportDiagramDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle().toStdString();
        choice = dialog->GetZoomBox()->currentText().toStdString();
        shown = dialog->GetViewer()->ShownSize();
        room = dialog->GetViewer()->viewport()->size();
        dialog->reject();
    });
    watch.start(200);
    page->RunScript("document.getElementById('showdiagram').click()");
    ASSERT_TRUE(WaitFor([&] { return !title.empty(); }));
    watch.stop();
    EXPECT_EQ(title, "Vidavu Verev Diagram");
    EXPECT_EQ(choice, "Fit Horizontal");
    EXPECT_EQ(shown.width(), room.width());
    EXPECT_EQ(shown.height(), room.width() * 2);
}

// "View Services" opened every business of one airport; the next airport,
// handed over as the tree does (without a reset), shows its businesses
// closed, and the first click on a name opens that business.
TEST_F(DirectoryPagesInEngine, TheFirstClickOnABusinessOfTheNextAirportOpensIt)
{
    SDirectoryRegion region{"WA", "Washington"};
    region.airports = {Airport(1, "PAE", "PAINE FLD", "EVERETT"), Airport(2, "S43", "HARVEY FLD", "SNOHOMISH")};
    region.businesses = {{10, 1, 1, 0, "Everett Air", 2}, {11, 2, 1, 0, "Harvey Air", 2}};
    region.businessDetails = {{10, "hours", "0700-2100"}, {11, "phone", "360-568-1541"}};
    WriteDirectoryRegion(Folder(), region);
    Publish();
    const CFGAirportList& airports = g_pZuriraZaruvData->At(0)->GetAirportList();
    CZuriraZaruvAirport* paine = airports.At(0)->GetIdent() == "PAE" ? airports.At(0) : airports.At(1);
    CZuriraZaruvAirport* harvey = paine == airports.At(0) ? airports.At(1) : airports.At(0);

    auto page = Show<CFGDialog1>("<html><body><div id='mainblock'></div></body></html>");
    page->SetPictureSet(std::make_shared<CDirectoryPictureSet>());
    const auto detailShows = [&](const std::string& text) {
        return WaitFor([&] { return Evaluate(*page, "document.getElementById('fbod00').textContent") == text; }, 5000);
    };
    page->SetAirport(paine);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*page, "String(!!document.getElementById('viewservices'))") == "true"; }));
    Evaluate(*page, "document.getElementById('viewservices').click();'done'");
    ASSERT_TRUE(detailShows("0700-2100"));

    page->SetAirport(harvey);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*page, "document.getElementById('fboclick').textContent") == "Harvey Air"; }));
    EXPECT_TRUE(detailShows(""));
    Evaluate(*page, "document.getElementById('fboclick').click();'done'");
    EXPECT_TRUE(detailShows("360-568-1541")) << "the first click opens the business";
    Evaluate(*page, "document.getElementById('fboclick').click();'done'");
    EXPECT_TRUE(detailShows("")) << "the second closes it";
}

TEST_F(DirectoryPagesInEngine, WindowClosedWhileItsValuesAreReadIsNotCalledBack)
{
    int answers = 0;
    auto page = Show<CBrowserWnd>("<html><body><input id='city' value='SEATTLE'></body></html>");
    page->SetElementValue("city", "");
    page->UpdateData(true, [&](const CBrowserWnd::Values&) { ++answers; });
    page.reset();
    QTest::qWait(300);
    EXPECT_EQ(answers, 0);
}

// A page hidden behind another window holds no picture of itself (a
// window-sized picture for each page), loaded or still loading when hidden;
// shown again it is the same page: the same picture, scroll position, typed
// and selected text, history; a search finds its text and its links still
// answer a click.
TEST_F(DirectoryPagesInEngine, AHiddenPageHoldsNoPictureAndShowsAgainAsItWas)
{
    std::string html = "<html><body style='background:#c0ffee'><input id='city'>";
    for (int line = 0; line < 200; ++line)
        html += "<p id='line" + std::to_string(line) + "'>Runway line " + std::to_string(line) + "</p>";
    html += "<a id='fbo' href='#'>Paine Aviation</a></body></html>";
    for (const bool hiddenWhileLoading : {false, true}) {
        SCOPED_TRACE(hiddenWhileLoading ? "hidden while loading" : "hidden when loaded");
        auto page = std::make_unique<CBrowserWnd>();
        page->resize(900, 700);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->ShowHtml(html);
        if (hiddenWhileLoading)
            page->hide();
        ASSERT_TRUE(WaitFor([&] { return page->IsLoaded(); }));
        page->show();
        Evaluate(*page, "document.getElementById('city').value='SNOHOMISH';window.scrollTo(0,1500);"
                        "getSelection().selectAllChildren(document.getElementById('line120'));'done'");
        ASSERT_TRUE(WaitFor([&] { return page->GetView()->selectedText() == QLatin1String("Runway line 120"); }));
        // The picture once the engine has drawn the scroll and the selection:
        // two grabs a moment apart are the same.
        QImage picture;
        for (QImage last; picture.isNull() || picture != last;) {
            last = picture;
            QTest::qWait(300);
            picture = page->GetView()->grab().toImage();
        }
        const std::string scroll = Evaluate(*page, "String(window.scrollY)");
        const int history = page->GetView()->history()->count();

        page->hide();
        const auto scenes = page->GetView()->findChildren<QQuickWidget*>();
        ASSERT_FALSE(scenes.isEmpty());
        for (QQuickWidget* scene : scenes)
            EXPECT_FALSE(QuickWidgetHoldsAPicture(*scene)) << "a picture held while hidden";

        page->show();
        EXPECT_TRUE(WaitFor([&] { return page->GetView()->grab().toImage() == picture; }, 30000)) << "the page as it was";
        EXPECT_EQ(Evaluate(*page, "String(window.scrollY)"), scroll);
        EXPECT_EQ(Evaluate(*page, "document.getElementById('city').value"), "SNOHOMISH");
        EXPECT_EQ(page->GetView()->selectedText(), QLatin1String("Runway line 120"));
        EXPECT_EQ(page->GetView()->history()->count(), history);
        int found = -1;
        page->GetView()->findText(QStringLiteral("Runway line 17"), {},
                                  [&](const QWebEngineFindTextResult& result) { found = result.numberOfMatches(); });
        EXPECT_TRUE(WaitFor([&] { return found == 11; })) << "17 and 170 to 179";
        std::string clicked;
        page->OnClick("fbo", [&](const SClickedElement& element) { clicked = element.id; });
        Evaluate(*page, "document.getElementById('fbo').click();'done'");
        EXPECT_TRUE(WaitFor([&] { return clicked == "fbo"; }));
    }
}

namespace {

// The pages with their picture timers at the test's hand.
struct DrivenDiagramPage : CFGDialog1 {
    using CFGDialog1::OnTimer;
};
struct DrivenAirspacePage : CFGAirspaceDlg {
    using CFGAirspaceDlg::OnTimer;
};

// Paine Field with a diagram and an airspace graphic, Harvey Field with
// neither, each shown on both picture pages in turn.
class DirectoryPicturesOfTheNextAirport : public DirectoryPagesInEngine {
protected:
    void SetUp() override
    {
        DirectoryPagesInEngine::SetUp();
        const std::vector<std::int32_t> offsets = WritePictures({{40, 20}});
        SDirectoryRegion region{"WA", "Washington"};
        SDirAirport paine = Airport(1, "PAE", "PAINE FLD", "EVERETT");
        paine.diagram = offsets[0];
        paine.airspace = {offsets[0], -1, -1, -1, -1, -1, -1, -1, -1, -1};
        region.airports = {paine, Airport(2, "S43", "HARVEY FLD", "SNOHOMISH")};
        WriteDirectoryRegion(Folder(), region);
        Publish();
        const CFGAirportList& airports = g_pZuriraZaruvData->At(0)->GetAirportList();
        m_pHarvey = airports.At(0);
        m_pPaine = airports.At(1);
        m_diagram = Show<DrivenDiagramPage>("<html><body><div id='mainblock'></div></body></html>");
        m_airspace = Show<DrivenAirspacePage>("<html><body><div id='mainblock'></div></body></html>");
        m_pages = {SPage{m_diagram.get(), [this](UINT id) { m_diagram->OnTimer(id); }, "insideAirportDiagram",
                         "<I>No Diagram</I>", 0},
                   SPage{m_airspace.get(), [this](UINT id) { m_airspace->OnTimer(id); }, "insideAirspace1",
                         "<I>No Image</I>", 1}};
        for (const SPage& page : m_pages)
            page.page->SetPictureSet(std::make_shared<CDirectoryPictureSet>());
    }

    struct SPage {
        CZuriraZaruvBaseDlg* page;
        std::function<void(UINT)> tick;
        const char* element;
        const char* nothing;
        int sizeSlot;   // where the print preview finds the picture's size
    };

    CZuriraZaruvAirport* m_pHarvey = nullptr;
    CZuriraZaruvAirport* m_pPaine = nullptr;
    std::unique_ptr<DrivenDiagramPage> m_diagram;
    std::unique_ptr<DrivenAirspacePage> m_airspace;
    std::vector<SPage> m_pages;
};

} // namespace

// An airport chosen in the tree while the previous one's picture is still on
// its way: the new airport's page never shows the old airport's picture.
TEST_F(DirectoryPicturesOfTheNextAirport, ArePicturesOfItsOwnWhileTheLastOnesAreOnTheirWay)
{
    ASSERT_EQ(m_pPaine->GetIdent(), "PAE");
    for (const SPage& page : m_pages) {
        page.page->SetAirport(m_pPaine);
        page.tick(CZuriraZaruvBaseDlg::kPictureTimer);   // the picture is read; its scaling is due next
        page.page->SetAirport(m_pHarvey);
        EXPECT_EQ(page.page->GetElementHtml(page.element), page.nothing);
    }
    // Nothing of Paine Field is on its way any more.
    for (const SPage& page : m_pages)
        EXPECT_FALSE(page.page->PicturesPending()) << page.element;
    for (const SPage& page : m_pages) {
        EXPECT_EQ(page.page->GetElementHtml(page.element), page.nothing) << page.element;
        EXPECT_EQ(page.page->Pictures().GetFullSize(page.sizeSlot), SPictureSize{}) << page.element;
    }
}

// Once the previous airport's pictures are all written, the next airport's
// print preview is not given their sizes for pictures it does not have.
TEST_F(DirectoryPicturesOfTheNextAirport, KeepNoSizesOfThePreviousAirportsPictures)
{
    for (const SPage& page : m_pages) {
        page.page->SetAirport(m_pPaine);
        ASSERT_TRUE(WaitFor([&] { return page.page->Pictures().GetFullSize(page.sizeSlot).width == 40; }))
            << page.element;
        page.page->SetAirport(m_pHarvey);
        EXPECT_EQ(page.page->Pictures().GetFullSize(page.sizeSlot), SPictureSize{}) << page.element;
    }
}
