/*
 * Assembles a printable document of one airport, saves it as a local page and shows it with a
 * Print button. CPrintReport appends page after page to one string: the information page, the
 * diagram page with the on-field businesses, then the airspace graphics. Pictures are not made
 * here; the report points to the files the airport's pages wrote and relies on the sizes recorded
 * in the picture set. Showing the window the first time triggers the whole build, and printing
 * later works on the page already loaded in the browser.
 */
#include "FGPrintDlg.h"

#include "BrowserWnd.h"
#include "DirectoryPictures.h"
#include "FBOList.h"
#include "HtmlText.h"
#include "PrintSetup.h"
#include "SaveTextFile.h"
#include "ZuriraZaruvAirport.h"
#include "ZuriraZaruvBaseDlg.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWebEngineView>

#include <cstdio>
#include <initializer_list>
#include <set>

using DirectoryPages::CHTMLDialog;

namespace {

// Assembles the document of one airport.
class CPrintReport {
public:
    CPrintReport(CZuriraZaruvAirport& airport, const CDirectoryPictureSet& pictures, std::string appFolder,
                 std::string localFolder, std::time_t now)
        : m_airport(airport), m_pictures(pictures), m_appFolder(std::move(appFolder)), m_local(std::move(localFolder)), m_now(now)
    {
    }

    // Starts m_text afresh, and the page builders then append to it in print order. Each of them
    // has to leave its tables closed, because the next page begins right behind.
    std::string Build()
    {
        m_text = "<HTML><HEAD><meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1' />"
                 "<link rel='stylesheet' href='" +
                 FileAddress(SlashedFolder(m_appFolder) + "Services/ZuriraZaruv/print.css") + "' type='text/css'></HEAD>"
                 "<BODY BGCOLOR='#FFFFFF'>";
        BuildInfoPage();
        BuildDiagramPage();
        BuildAirspacePages();
        return m_text + "</BODY></HTML>";
    }

private:
    // Opens an outer table with the title and an inner table for the content, both left open in a
    // cell. EndPage closes exactly these, so the two must be called in pairs with balanced markup
    // in between. Only a pageBreak of 1 adds the breakhere class.
    void BeginPage(int pageBreak)
    {
        m_text += pageBreak == 1 ? "<table width='812' border='0' cellspacing='0' cellpadding='0' class='breakhere'>"
                                 : "<table width='812' border='0' cellspacing='0' cellpadding='0'>";
        m_text += "<TR><TD><DIV ALIGN='center'><H3>Zazize Dovev Adirav&reg;</h3></DIV><DIV ALIGN='center'><H2>" +
                  CZuriraZaruvBaseDlg::PageTitle(m_airport) +
                  "</H2></DIV><table width='100%' border='0' cellspacing='0' cellpadding='0'><TR><TD>";
    }

    // m_now is turned into local time here, on each page; since it is fixed at construction, all
    // pages carry the same date even if the build runs past midnight.
    void EndPage()
    {
        char date[32];
        std::tm local{};
        localtime_r(&m_now, &local);
        std::strftime(date, sizeof date, "%b %d, %Y", &local);
        m_text += "</TD></TR></TABLE></TD></TR><tr><td><HR>This printout is for planning only and is not for "
                  "navigation.<BR>Report Generated on " +
                  std::string(date) + ".</td></tr></TABLE>";
    }

    void AddSection(const std::string& title, const std::string& body)
    {
        m_text += "<table width='100%' border='0' cellspacing='0' cellpadding='0'><TR><TD bgcolor='#F0F0F0'>"
                  "<h4 align='left'>" +
                  title + "</h4></TD></TR><TR><TD>" + body + "</TD></TR></TABLE>";
    }

    void BuildInfoPage()
    {
        BeginPage(1);
        AddSection("General Information", m_airport.GetGeneralInfoHtml());
        AddSection("Flight Operational Information", m_airport.GetFlightOperationsHtml());
        AddSection("Frequencies", m_airport.GetFrequenciesHtml());
        // One row of four cells, so the short sections stand side by side; each AddSection call
        // makes a full table inside its cell.
        m_text += "<table width='100%' border='0' cellspacing='0' cellpadding='2'><TR><TD VALIGN=TOP>";
        AddSection("TPA", m_airport.GetTrafficPatternHtml());
        m_text += "</TD><TD VALIGN=TOP>";
        AddSection("FSS", m_airport.GetFssHtml());
        m_text += "</TD><TD VALIGN=TOP>";
        AddSection("Airport Finder", m_airport.GetAirportFinderHtml());
        m_text += "</TD><TD VALIGN=TOP>";
        AddSection("Customs", m_airport.GetCustomsHtml(SlashedFolder(m_appFolder)));
        m_text += "</TD></TR></TABLE>";
        AddSection("Fuel Prices", m_airport.GetFuelPricesHtml(m_now));
        AddSection("Food, Transportation &amp; Lodging",
                   OffFieldText({3}, m_appFolder) + " " + OffFieldText({4}, m_appFolder) + " " +
                       OffFieldText({5, 6}, m_appFolder));
        AddSection("Recreational Information", OffFieldText({7, 8, 9}, SlashedFolder(m_appFolder)));
        EndPage();
    }

    // The running text of the off-field businesses of these categories.
    std::string OffFieldText(std::initializer_list<int> categories, const std::string& folder)
    {
        // The list takes businesses that are off the field and in a wanted category. For an
        // airport with no businesses at all the result is an empty string, and the section keeps
        // just its title.
        const auto& businesses = m_airport.GetBusinesses();
        const std::set<int> wanted(categories);
        CFBOList list(folder);
        for (int i = 0; i < businesses.GetSize(); ++i)
            if (businesses.At(i)->GetOnField() != CZuriraZaruvFBO::kOnField &&
                wanted.count(businesses.At(i)->GetCategory()))
                list.Add(businesses.At(i));
        std::string text;
        if (businesses.GetSize() > 0)
            list.GetPrintText(text);
        return text;
    }

    void BuildDiagramPage()
    {
        BeginPage(1);
        m_text += "<table width='100%' border='0' cellspacing='0' cellpadding='2'><TR><TD VALIGN=TOP ALIGN=CENTER>";
        const SPictureSize diagram = m_pictures.GetFullSize(0);
        // A zero width or height means no full-size diagram was recorded, for example when the
        // report is built before the page's timers got that far. The page is then printed without
        // the picture, but still with the businesses.
        if (diagram.width != 0 && diagram.height != 0)
            m_text += Picture("image3.PNG", FittedToSquare(diagram.width, diagram.height, 600));
        m_text += "</TD></TR></TABLE>";
        AddSection("Businesses on Field", OnFieldText());
        EndPage();
    }

    // The size only sets how large the browser draws the picture; the file behind it stays at full
    // resolution. The name must be the one the airport's page saved under.
    std::string Picture(const std::string& name, SPictureSize size) const
    {
        return "<IMG SRC='" + FileAddress(SlashedFolder(m_local) + m_pictures.FileName(name)) + "' WIDTH=" + std::to_string(size.width) +
               " HEIGHT=" + std::to_string(size.height) + ">";
    }

    std::string OnFieldText()
    {
        const auto& businesses = m_airport.GetBusinesses();
        if (businesses.GetSize() == 0)
            return "<I>No Business Info</I>";
        CFBOList list(m_appFolder);
        for (int i = 0; i < businesses.GetSize(); ++i)
            if (businesses.At(i)->GetOnField() == CZuriraZaruvFBO::kOnField)
                list.Add(businesses.At(i));
        const int n = list.GetSize();
        // Rounds up, so the first columns fill before the last. Seven businesses give k = 3 and
        // columns of 3, 3 and 1; four give k = 2 and columns of 2, 2 and 0.
        const int k = (n + 2) / 3;
        return "<TABLE><TR><TD VALIGN=TOP>" + Column(list, 0, k) + "</TD><TD VALIGN=TOP>" + Column(list, k, 2 * k) +
               "</TD><TD VALIGN=TOP>" + Column(list, 2 * k, n) + "</TD></TR></TABLE>";
    }

    // Covers from up to but not including to. The check against the list size is needed for short
    // lists: with one business k is 1, and the second column asks for 1 to 2, where there is no
    // entry. The third, from 2 to 1, is empty by itself.
    static std::string Column(const CFBOList& list, int from, int to)
    {
        std::string text = "<TABLE>";
        for (int i = from; i < to && i < list.GetSize(); ++i) {
            text += "<TR><TD VALIGN=TOP>";
            list.AppendBlock(*list.At(i), text, 1);
            text += "</TD></TR>";
        }
        return text + "</TABLE>";
    }

    void BuildAirspacePages()
    {
        const int count = m_airport.GetAirspaceCount();
        for (int i = 0; i < count; ++i) {
            if (m_airport.GetAirspaceImageIndex(i) < 0)
                continue;
            // The last graphic's page goes without the class: with three graphics, pages 0 and 1
            // get it and page 2 does not.
            BeginPage(i != count - 1 ? 1 : 0);
            // Slot i + 1 and the name below follow the numbering of the airspace page, where slot
            // 0 is the diagram.
            const SPictureSize size = m_pictures.GetFullSize(i + 1);
            if (size.width != 0 && size.height != 0) {
                char name[32];
                std::snprintf(name, sizeof name, "imageDP%02d.PNG", i);
                AddSection("Airspace Graphic", Picture(name, FittedToSquare(size.width, size.height, 812)));
            }
            EndPage();
        }
    }

    // Held by reference, like the picture set, so both must outlive the report; BuildReport uses
    // it up within a single expression.
    CZuriraZaruvAirport& m_airport;
    const CDirectoryPictureSet& m_pictures;
    std::string m_appFolder;
    std::string m_local;
    std::time_t m_now;
    std::string m_text;
};

} // namespace

CFGPrintDlg::CFGPrintDlg(int width, int height, QWidget* parent) : CHTMLDialog("Print Preview", width, height, parent)
{
}

CFGPrintDlg& CFGPrintDlg::SetAirport(CZuriraZaruvAirport* airport)
{
    m_pAirport = airport;
    return *this;
}

std::string CFGPrintDlg::BuildReport(CZuriraZaruvAirport& airport, const CDirectoryPictureSet& pictures,
                                     const std::string& appFolder, const std::string& localFolder, std::time_t now)
{
    return CPrintReport(airport, pictures, appFolder, localFolder, now).Build();
}

void CFGPrintDlg::showEvent(QShowEvent* event)
{
    // The button doubles as the mark that the page was built, so showing the window again neither
    // rewrites the file nor adds a second button. The file is saved before its address is set, as
    // the browser would otherwise load old content or none.
    if (!m_pPrint) {
        const std::string path = CZuriraZaruvBaseDlg::LocalFolder() + "print.html";
        if (m_pAirport) {
            const CDirectoryPictureSet none;
            SaveTextFile(path, BuildReport(*m_pAirport, m_pictures ? *m_pictures : none, CZuriraZaruvBaseDlg::AppFolder(),
                                           CZuriraZaruvBaseDlg::LocalFolder(), std::time(nullptr)));
        }
        SetPageAddress(FileAddress(path));
        m_pPrint = new QPushButton(QStringLiteral("Print"), this);
        m_pPrint->show();
        connect(m_pPrint, &QPushButton::clicked, this, [this] { OnPrintButton(); });
    }
    CHTMLDialog::showEvent(event);
}

void CFGPrintDlg::RecalcLayout()
{
    CHTMLDialog::RecalcLayout();
    // The layout can run before the first show has made the button. In a window of 800 by 600 it
    // sits at 580, 565 and ends 5 pixels above the bottom edge.
    if (m_pPrint)
        m_pPrint->setGeometry(width() - 220, height() - 35, 100, 30);
}

// The printer is on the heap because print() returns before the job is done. If the user cancels,
// it is deleted here; otherwise the connection below takes over. That connection has to be
// single-shot: a second print would otherwise run the first handler again and delete its printer
// twice.
void CFGPrintDlg::OnPrintButton()
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    ApplyPrintSetup(*printer);
    QPrintDialog dialog(printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    // The printer lives until the engine has finished with it.
    connect(GetBrowser(), &QWebEngineView::printFinished, this, [printer](bool) { delete printer; },
            Qt::SingleShotConnection);
    GetBrowser()->print(printer);
}
