/*
 * Builds the airport information page in layers: BuildFrame pushes the empty layout, BuildPage
 * puts a titled box into each place and then fills the boxes from the airport. The diagram follows
 * later through OnTimer, which fetches it, writes a small picture for the page and then a
 * full-size file. Business details are kept in m_details with an open or closed mark at the same
 * index in m_detailShown; clicks flip the marks through ShowDetail and push only the changed
 * elements, without building the page again.
 */
#include "FGDialog1.h"

#include "AirportDiagramDlg.h"
#include "DirectoryPictures.h"
#include "FBOList.h"
#include "GDImage.h"
#include "HtmlDialog.h"
#include "HtmlText.h"
#include "ZuriraZaruvAirport.h"

#include <cstdio>
#include <cstdlib>

using DirectoryPages::CHTMLDialog;

namespace {

const char* const kNoDiagram = "<I>No Diagram</I>";
// Format string: OnAddFuelPrice puts the airport's id in for the %d, the only conversion it may
// hold.
const char* const kFuelUpdatePage = "https://directory.quazel.example/fbo_fuel_updater2.php?airport_id=%d";

// element names a DIV laid out by BuildFrame, inner the element inside the titled box that
// BuildPage fills afterwards. Both ids have to agree with the strings used in those methods, or
// the content finds no place.
struct SBox {
    const char* element;
    const char* title;
    const char* inner;
    const char* note;
};

const SBox kBoxes[] = {
    {"geninfo", "General Information", "insideGeneralInfo", ""},
    {"flightoperations", "Flight Operational Information", "insideFlightOperations", ""},
    {"frequencies", "Frequencies", "insideFrequencies", ""},
    {"trafficpattern", "Traffic Pattern Altitude", "insideTrafficPattern", ""},
    {"AirportFinder", "Airport Finder", "insideAirportFinder", ""},
    {"Customs", "Customs", "insideCustoms", ""},
    {"FSS", "FSS", "insideFSS", ""},
    {"AirportDiagram", "Airport Diagram", "insideAirportDiagram", "Click image to enlarge"},
    {"AirportRemarks", "Airport Remarks", "insideAirportRemarks", ""},
    {"Businesses", "Businesses On Field", "insideBusinesses", "Click business name for services"},
    {"FuelPrices", "Fuel Prices", "insideFuelPrices", "Users update fuel prices"},
};

} // namespace

// Pads to at least two digits, so index 7 gives fbod07 and index 12 gives fbod12. Callers use it
// only below kDetailElements, so the highest id is fbod60.
std::string BusinessDetailId(std::size_t index)
{
    char id[16];
    std::snprintf(id, sizeof id, "fbod%02zu", index);
    return id;
}

CFGDialog1::CFGDialog1()
{
    BindFrameClicks(true, true);
    OnClick("showdiagram", [this](const SClickedElement&) { OnShowDiagram(); });
    OnClick("fboclick", [this](const SClickedElement& element) { OnFboClick(element); });
    OnClick("viewservices", [this](const SClickedElement&) { OnViewServices(); });
    OnClick("addfuelprice", [this](const SClickedElement&) { OnAddFuelPrice(); });
}

// The open marks of single businesses stay set here; the next BuildPage closes them.
void CFGDialog1::ResetPage()
{
    StopPictureTimers();
    m_pAirport = nullptr;
    m_pDiagram = nullptr;
    m_nAllDetails = 0;
}

std::string CFGDialog1::RemarksHtml(CZuriraZaruvAirport& airport)
{
    const auto& remarks = airport.GetRemarks();
    if (remarks.GetSize() == 0)
        return "<I>No Airport Remarks Listed.</I>";
    std::string html;
    for (int i = 0; i < remarks.GetSize(); ++i) {
        const auto& remark = remarks.At(i)->GetRecord();
        html += "<SPAN CLASS='sub_heading'><B>" + HtmlEscape(remark.heading) + ":</B></SPAN> ";
        // A text that is empty or exactly "1" adds nothing, so such a remark shows as its heading
        // alone; a text of "10" is still printed.
        if (!remark.text.empty() && remark.text != "1")
            html += HtmlEscape(remark.text);
        html += "<BR>";
    }
    return html;
}

// Pushed to the page on its own, since the tabs and boxes that BuildPage sets next go into
// elements this frame creates.
void CFGDialog1::BuildFrame()
{
    SetElementHtml("mainblock",
                   AirportPageFrame("<TR BGCOLOR='#F9E1BB'><TD ALIGN=CENTER VALIGN=TOP><DIV id='geninfo'></DIV>"
                                    "<DIV id='flightoperations'></DIV><DIV id='frequencies'></DIV>"
                                    "<DIV id='trafficpattern'></DIV><DIV id='AirportFinder'></DIV>"
                                    "<DIV id='Customs'></DIV><DIV id='FSS'></DIV></TD>"
                                    "<TD VALIGN=TOP><DIV id='AirportDiagram'></DIV><DIV id='AirportRemarks'></DIV>"
                                    "<DIV id='Businesses'></DIV><DIV id='FuelPrices'></DIV></TD></TR>"));
    UpdateData(false);
}

void CFGDialog1::BuildPage()
{
    if (!m_pAirport)
        return;
    CZuriraZaruvAirport& airport = *m_pAirport;
    DeleteLocalImage(Pictures().FileName("image.PNG"));
    DeleteFullSizePicture("image3.PNG", 0);
    // Every business starts closed, also when the tree hands a new airport
    // without a reset while "View Services" had them all open: the first
    // click on a name opens it.
    m_nAllDetails = 0;
    // m_details still holds the texts of the last build here, as GetOnFieldHtml is handed it only
    // further down. m_detailShown is at least as long, because it was grown to match after that
    // fill.
    for (std::size_t i = 0; i < m_details.size(); ++i)
        if (!m_details[i].empty()) {
            m_detailShown[i] = 0;
            if (i < std::size_t(kDetailElements))
                SetElementHtml(BusinessDetailId(i), "");
        }
    BuildFrame();
    BuildTabs(AirportPage);
    for (const SBox& box : kBoxes) {
        std::string html;
        BuildHeaderTable(html, box.title, box.inner, box.note);
        SetElementHtml(box.element, html);
    }
    SetElementHtml("pagetitle", PageTitle(airport));
    SetElementHtml("insideGeneralInfo", airport.GetGeneralInfoHtml());
    SetElementHtml("insideFlightOperations", airport.GetFlightOperationsHtml());
    SetElementHtml("insideFrequencies", airport.GetFrequenciesHtml());
    SetElementHtml("insideTrafficPattern", airport.GetTrafficPatternHtml());
    SetElementHtml("insideAirportFinder", airport.GetAirportFinderHtml());
    SetElementHtml("insideCustoms", airport.GetCustomsHtml(AppFolder()));
    SetElementHtml("insideFSS", airport.GetFssHtml());
    if (airport.GetDiagramIndex() < 0) {
        SetElementHtml("insideAirportDiagram", kNoDiagram);
    } else {
        SetElementHtml("insideAirportDiagram", "");
        // The fetch waits for the timer, so the text sections set below are pushed before any work
        // on the diagram starts.
        Timers().SetTimer(kPictureTimer, 200);
    }
    SetElementHtml("insideAirportRemarks", RemarksHtml(airport));

    const auto& businesses = airport.GetBusinesses();
    if (businesses.GetSize() == 0) {
        SetElementHtml("insideBusinesses", "<I>No Business Info</I>");
    } else {
        CFBOList list(AppFolder());
        for (int i = 0; i < businesses.GetSize(); ++i)
            if (businesses.At(i)->GetOnField() == CZuriraZaruvFBO::kOnField)
                list.Add(businesses.At(i));
        std::string table;
        list.GetOnFieldHtml(table, m_details);
        // Only ever grows, with new marks at 0 for closed. Marks left over beyond a shorter
        // m_details are not read, since the loops and the click check are bounded by
        // m_details.size().
        if (m_detailShown.size() < m_details.size())
            m_detailShown.resize(m_details.size(), 0);
        SetElementHtml("insideBusinesses", "<TABLE WIDTH=100%><TR><TD VALIGN=TOP'>" + table +
                                               "</TD></TR><TR><TD><B><A id='viewservices' HREF=''>View Services"
                                               "</A></B></TD></TR></TABLE>");
    }
    SetElementHtml("insideFuelPrices", airport.GetFuelPricesHtml());
    UpdateData(false);
}

// Three one-time steps for a single picture: fetch after 200 ms, small picture 200 ms later,
// full-size file another 500 ms after that. Control returns to the event loop between them, and
// m_pDiagram carries the picture from step to step.
void CFGDialog1::OnTimer(UINT id)
{
    switch (id) {
    case kPictureTimer:
        Timers().KillTimer(kPictureTimer);
        m_pDiagram = PictureWithPixels([this] { return m_pAirport ? m_pAirport->GetDiagramImage() : nullptr; });
        if (m_pDiagram) {
            Timers().SetTimer(kScaledTimer, 200);
        } else {
            SetElementHtml("insideAirportDiagram", kNoDiagram);
            UpdateData(false);
        }
        break;
    case kScaledTimer:
        Timers().KillTimer(kScaledTimer);
        if (m_pDiagram) {
            const std::string path = LocalFolder() + Pictures().FileName("image.PNG");
            if (SaveScaledPng(*m_pDiagram, 330, 430, path).width > 0) {
                SetElementHtml("insideAirportDiagram", "<CENTER><A HREF=''><IMG ID='showdiagram' SRC='" +
                                                           Pictures().NewAddress(path) + "' BORDER=NO></A></CENTER>");
                UpdateData(false);
            }
        }
        // Scheduled even when the small picture could not be written, so the print report can
        // still get its full-size file.
        Timers().SetTimer(kFullSizeTimer, 500);
        break;
    case kFullSizeTimer:
        Timers().KillTimer(kFullSizeTimer);
        // The size goes into slot 0 only once the file is written; the print report leaves the
        // diagram out while that slot has no size.
        if (m_pDiagram && SaveFullSizePng(*m_pDiagram, LocalFolder() + Pictures().FileName("image3.PNG")))
            Pictures().SetFullSize(0, {m_pDiagram->GetWidth(), m_pDiagram->GetHeight()});
        break;
    default:
        break;
    }
    CZuriraZaruvBaseDlg::OnTimer(id);
}

// index must be inside both vectors, which the callers see to. From index 61 on only the mark
// changes, because there is no element to fill. Closing empties the element and keeps the text in
// m_details for the next opening.
void CFGDialog1::ShowDetail(std::size_t index, bool shown)
{
    m_detailShown[index] = shown ? 1 : 0;
    if (index < std::size_t(kDetailElements))
        SetElementHtml(BusinessDetailId(index), shown ? m_details[index] : std::string());
}

// FBONUM is the index into m_details. Numbers out of range and businesses without a detail text
// are dropped before the mark is read. A mark of 0 means closed, so the first click passes true
// and opens the entry, and the second empties it again.
void CFGDialog1::OnFboClick(const SClickedElement& element)
{
    const long index = std::atol(element.Attribute("FBONUM").c_str());
    if (index < 0 || std::size_t(index) >= m_details.size() || m_details[std::size_t(index)].empty())
        return;
    // innerHTML leaves the page's scroll position where it is.
    ShowDetail(std::size_t(index), m_detailShown[std::size_t(index)] == 0);
    UpdateData(false);
}

// m_nAllDetails remembers the last use of this link, not the single entries: after one business
// was opened by hand on a fresh page, the first click here sets it to 1 and opens them all, the
// second closes them all.
void CFGDialog1::OnViewServices()
{
    m_nAllDetails = m_nAllDetails ? 0 : 1;
    for (std::size_t i = 0; i < m_details.size(); ++i)
        if (!m_details[i].empty())
            ShowDetail(i, m_nAllDetails == 1);
    UpdateData(false);
}

void CFGDialog1::OnShowDiagram()
{
    CAirportDiagramDlg dialog(this);
    dialog.SetAirport(m_pAirport, CAirportDiagramDlg::kDiagram);
    dialog.exec();
}

void CFGDialog1::OnAddFuelPrice()
{
    if (!m_pAirport)
        return;
    char address[256];
    std::snprintf(address, sizeof address, kFuelUpdatePage, m_pAirport->GetAirportId());
    CHTMLDialog dialog("Update Fuel Price", 400, 400, this);
    dialog.SetPageAddress(address);
    dialog.exec();
}
