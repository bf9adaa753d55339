/*
 * Builds the page of airspace graphics and fills its boxes one at a time on three chained timers.
 * BuildPage deletes the pictures of an earlier build, pushes the frame and its boxes, then starts
 * the picture timer. OnTimer fetches graphic m_nGraphic, writes the small picture shown in the
 * box, records the full-size one and moves on to the next. m_nGraphic and m_pImage carry the state
 * between ticks, so ResetPage stops the timers before it clears the pointers.
 */
#include "FGAirspaceDlg.h"

#include "AirportDiagramDlg.h"
#include "DirectoryPictures.h"
#include "GDImage.h"
#include "ZuriraZaruvAirport.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kNoImage = "<I>No Image</I>";

// The result must fit 31 characters: the longest use, the Airspace box with a two-digit number,
// takes 27, and snprintf would cut off anything longer.
std::string Numbered(const char* format, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

} // namespace

CFGAirspaceDlg::CFGAirspaceDlg()
{
    BindFrameClicks(true, true);
    OnClick("showairspace", [this](const SClickedElement& element) { OnShowAirspace(element); });
}

std::string CFGAirspaceDlg::InnerId(int index)
{
    return "insideAirspace" + std::to_string(index + 1);
}

void CFGAirspaceDlg::ResetPage()
{
    StopPictureTimers();
    m_pAirport = nullptr;
    m_pImage = nullptr;
}

// Box 1 is written whatever count says, so the page has a place for the no-image text. For a count
// of 3, i = 1 opens the right-hand cell of the first row and i = 2 closes that row and starts the
// next.
std::string CFGAirspaceDlg::GraphicRows(int count)
{
    std::string rows = "<TR BGCOLOR='#F9E1BB'><TD ALIGN=CENTER VALIGN=TOP><DIV id='Airspace1'></DIV>";
    for (int i = 1; i < count && i < kBoxes; ++i) {
        const std::string box = Numbered("<DIV id='Airspace%d'></DIV>", i + 1);
        rows += i % 2 == 1 ? "</TD><TD valign=TOP>" + box
                           : "</TD></TR><TR BGCOLOR='#F9E1BB'><TD ALIGN=CENTER VALIGN=TOP>" + box;
    }
    return rows + "</TD></TR>";
}

void CFGAirspaceDlg::BuildPage()
{
    if (!m_pAirport)
        return;
    CZuriraZaruvAirport& airport = *m_pAirport;
    for (int i = 0; i < kBoxes; ++i) {
        DeleteLocalImage(Pictures().FileName(Numbered("imageD%02d.PNG", i)));
        // Full-size slots are shifted by one because slot 0 belongs to the airport diagram.
        DeleteFullSizePicture(Numbered("imageDP%02d.PNG", i), i + 1);
    }
    const int count = airport.GetAirspaceCount();
    SetElementHtml("mainblock", AirportPageFrame(GraphicRows(count)));
    UpdateData(false);
    BuildTabs(AirspacePage);
    for (int i = 0; i < kBoxes; ++i) {
        std::string box;
        if (i == 0 || i < count)
            BuildHeaderTable(box, "Airspace Graphic", InnerId(i), "Click image to enlarge");
        SetElementHtml("Airspace" + std::to_string(i + 1), box);
        // After its box, so that the page writes it into the box.
        SetElementHtml(InnerId(i), "");
    }
    if (airport.GetAirspaceImageIndex(0) < 0) {
        SetElementHtml(InnerId(0), kNoImage);
    } else {
        m_nGraphic = 0;
        Timers().SetTimer(kPictureTimer, 200);
    }
    SetElementHtml("pagetitle", PageTitle(airport));
    UpdateData(false);
}

// Each step kills its own timer first, so it runs once per graphic.
void CFGAirspaceDlg::OnTimer(UINT id)
{
    switch (id) {
    case kPictureTimer:
        Timers().KillTimer(kPictureTimer);
        m_pImage = PictureWithPixels([this] { return m_pAirport ? m_pAirport->GetAirspaceImage(m_nGraphic) : nullptr; });
        if (m_pImage) {
            Timers().SetTimer(kScaledTimer, 200);
        } else {
            // The chain ends at the first graphic that is not there.
            if (m_nGraphic < kBoxes)
                SetElementHtml(InnerId(m_nGraphic), kNoImage);
            UpdateData(false);
        }
        break;
    case kScaledTimer: {
        Timers().KillTimer(kScaledTimer);
        const std::string path = LocalFolder() + Pictures().FileName(Numbered("imageD%02d.PNG", m_nGraphic));
        if (m_pImage && SaveScaledPng(*m_pImage, 330, 430, path).width > 0 && m_nGraphic < kBoxes) {
            SetElementHtml(InnerId(m_nGraphic), "<CENTER><A HREF=''><IMG AIRSPACENUM='" + std::to_string(m_nGraphic) +
                                                    "' ID='showairspace' SRC='" + Pictures().NewAddress(path) +
                                                    "' BORDER=NO></A></CENTER>");
            UpdateData(false);
        }
        Timers().SetTimer(kFullSizeTimer, 500);
        break;
    }
    case kFullSizeTimer:
        Timers().KillTimer(kFullSizeTimer);
        // Not limited to kBoxes: graphics past the last box still get a full-size file and a
        // recorded size, which the print report looks up.
        if (m_pImage &&
            SaveFullSizePng(*m_pImage, LocalFolder() + Pictures().FileName(Numbered("imageDP%02d.PNG", m_nGraphic))))
            Pictures().SetFullSize(m_nGraphic + 1, {m_pImage->GetWidth(), m_pImage->GetHeight()});
        if (m_pAirport && ++m_nGraphic < m_pAirport->GetAirspaceCount())
            Timers().SetTimer(kPictureTimer, 500);
        break;
    default:
        break;
    }
    CZuriraZaruvBaseDlg::OnTimer(id);
}

void CFGAirspaceDlg::OnShowAirspace(const SClickedElement& element)
{
    CAirportDiagramDlg dialog(this);
    dialog.SetAirport(m_pAirport, CAirportDiagramDlg::kAirspace);
    // AIRSPACENUM is the zero-based number that OnTimer wrote into the image tag, so the third
    // graphic arrives as 2.
    dialog.SetGraphicIndex(int(std::atol(element.Attribute("AIRSPACENUM").c_str())));
    dialog.exec();
}
