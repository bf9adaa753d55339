/*
 * Shows one selected information block at a time, either as a touch list of plates or as a page
 * drawn on an off-screen canvas. A notification hands the block over, ShowSelection sets up the
 * list or the tabs for its type, and the drawing methods turn its payload into placed texts on the
 * canvas, which paintEvent copies to the screen. The canvas exists only after the first resize
 * with a real size; until then drawing does nothing, and the resize draws the current selection
 * itself.
 */
#include "InflightInfoWnd.h"

#include "AptDiagramList.h"
#include "CockpitMessages.h"
#include "ChartGlobals.h"
#include "CommList.h"
#include "FileException.h"
#include "FullTAF.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "InFlightGridCtrl.h"
#include "InfoListBlock.h"
#include "InfoPanelText.h"
#include "InflightCodes.h"
#include "Metar.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "Plate.h"
#include "Plates.h"
#include "QtText.h"
#include "TAF.h"
#include "VORList.h"
#include "Waypoint.h"
#include "XMCityForecast.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kPanelColour = 0x404040;
constexpr int kPageColour = 0xC0C0C0;
constexpr int kTextColour = 0;
constexpr int kGeneralTab = 0;

// Null both for a missing block and for a payload of another class, so callers need only one test
// before they draw.
template <class Payload>
const Payload* PayloadOf(const CInfoListBlock* block)
{
    return block ? dynamic_cast<const Payload*>(block->GetPayload()) : nullptr;
}

}  // namespace

CInflightInfoWnd::CInflightInfoWnd(QWidget* parent)
    : CTileDialog(parent), m_pApproaches(new CInFlightGridCtrl(this)), m_pTabs(new QTabBar(this))
{
    setObjectName("InfoWnd");
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pApproaches->setObjectName("2002");
    m_pApproaches->SetRowCount(1);
    m_pApproaches->SetColumnCount(1);
    m_pApproaches->SetFixedRowCount(0);
    m_pApproaches->SetItemText(0, 0, "List of Approaches");
    m_pApproaches->SetScaledColumnWidth(0, 150);
    m_pApproaches->SetStretchColumn(0);
    m_pApproaches->SetClickHandler([this](int row, int) { OnPlateClicked(row); });
    m_pApproaches->hide();
    m_pTabs->setObjectName("2003");
    QFont font("Arial");
    font.setPixelSize(20);
    font.setWeight(QFont::ExtraBold);
    m_pTabs->setFont(font);
    m_pTabs->setStyleSheet("QTabBar::tab { min-width: 50px; }");
    // A tap on a tab redraws the page through this signal; ResetTabs blocks it while it swaps the
    // labels.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this] { DrawTabPage(); });
}

CInflightInfoWnd::~CInflightInfoWnd()
{
    // The tab bar's signals must not reach a half-destroyed panel.
    m_pTabs->disconnect(this);
}

void CInflightInfoWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case kSelectionCode:
        // The panel owns the block from here on, and the one before it is deleted. Null data
        // clears the selection and sets the type to -1.
        m_pSelection.reset(static_cast<CInfoListBlock*>(data));
        m_selectionType = m_pSelection ? m_pSelection->GetType() : -1;
        m_tafValid = true;
        ShowSelection();
        break;
    case inflight::kActiveFrame:
        // The pointer carries a number here, not an address: 1 means active, and anything else
        // inactive.
        m_active = reinterpret_cast<intptr_t>(data) == 1;
        update();
        break;
    case kRedraw:
        update();
        break;
    case kTafProductReplaced:
        // Only the flag changes. The page already drawn stays on the canvas, but DrawTabPage no
        // longer draws from this TAF until a new selection sets the flag again.
        if (m_selectionType == kTaf)
            m_tafValid = false;
        break;
    default:
        break;
    }
}

void CInflightInfoWnd::ShowSelection()
{
    m_listMode = false;
    if (!m_pSelection) {
        m_pApproaches->hide();
        return;
    }
    switch (m_selectionType) {
    case kPlatesAirport:
        m_pTabs->hide();
        FillApproachList();
        m_listMode = true;
        break;
    case kWaypoint:
        // The order matters: "General" must be the tab at kGeneralTab, and DrawTabPage takes any
        // other index for the diagram.
        ResetTabs({"General", "Diagram"});
        break;
    case kMetar:
        m_pTabs->hide();
        DrawPage();
        break;
    case kTaf:
        if (const CFullTAF* taf = PayloadOf<CFullTAF>(m_pSelection.get())) {
            std::vector<std::string> labels;
            // One tab for each period in the same order, so the tab's index serves as the period's
            // index when the page is drawn.
            for (int i = 0; i < taf->GetSize(); ++i)
                labels.push_back(taf->GetPeriod(i)->GetPeriodHeader());
            ResetTabs(labels);
        }
        break;
    case kCityForecast:
        m_pTabs->hide();
        DrawPage();
        break;
    default:
        break;
    }
    m_pApproaches->setVisible(m_listMode);
    update();
}

void CInflightInfoWnd::ResetTabs(const std::vector<std::string>& labels)
{
    m_pTabs->show();
    {
        // Removing and adding tabs moves the current index, and each move would draw a page from a
        // half-built tab bar. With the signals blocked, the page is drawn once, below. The first
        // tab added to the empty bar becomes the current one.
        const QSignalBlocker quiet(m_pTabs);
        while (m_pTabs->count() > 0)
            m_pTabs->removeTab(0);
        for (const std::string& label : labels)
            m_pTabs->addTab(ToQString(label));
    }
    DrawTabPage();
}

void CInflightInfoWnd::FillApproachList()
{
    const CWaypoint* airport = PayloadOf<CWaypoint>(m_pSelection.get());
    const CPlates* plates = thePlates.load();
    // The plates stay in row order, because OnPlateClicked uses the row as an index into this
    // vector. With no airport or no plates loaded, the vector and the list are both empty.
    m_plates = airport && plates ? plates->FindAirportPlatesByType(airport->GetIdent(), true, true, true, true, true)
                                 : std::vector<CPlate*>{};
    m_pApproaches->SetRowCount(static_cast<int>(m_plates.size()));
    for (std::size_t i = 0; i < m_plates.size(); ++i)
        m_pApproaches->SetItemText(static_cast<int>(i), 0, m_plates[i]->GetTitle());
    m_pApproaches->FillStretchColumn();
}

void CInflightInfoWnd::OnPlateClicked(int row)
{
    // A tap in an inactive tile first asks for the tile to be made active; the same tap still
    // opens the plate.
    if (!m_active)
        NotifyApp(inflight::kToggleActiveTile);
    if (row >= 0 && row < static_cast<int>(m_plates.size()) && m_onShowPlate)
        m_onShowPlate(m_plates[static_cast<std::size_t>(row)]);
}

// Redraws the current selection by its type, for a new selection or a new canvas. The plate list
// has no case here, as the grid paints itself.
void CInflightInfoWnd::DrawPage()
{
    switch (m_selectionType) {
    case kMetar:
        if (const CMetar* metar = PayloadOf<CMetar>(m_pSelection.get()))
            DrawTexts(infopanel::MetarTexts(*metar));
        break;
    case kCityForecast:
        if (const CXMCityForecast* forecast = PayloadOf<CXMCityForecast>(m_pSelection.get()))
            DrawTexts(infopanel::CityForecastTexts(*forecast));
        break;
    case kWaypoint:
    case kTaf:
        DrawTabPage();
        break;
    default:
        break;
    }
}

void CInflightInfoWnd::DrawTabPage()
{
    if (!m_pCanvas)
        return;
    const int tab = m_pTabs->currentIndex();
    if (m_selectionType == kWaypoint) {
        const CWaypoint* point = PayloadOf<CWaypoint>(m_pSelection.get());
        if (!point)
            return;
        m_pTabs->show();
        // The texts are laid out outside this class, so the canvas lends its own text measure to
        // the layout.
        DrawTexts(infopanel::WaypointTexts(*point, tab == kGeneralTab,
                                           {.airports = theAirportList.load(),
                                            .comms = theCommList.load(),
                                            .vors = theVORList.load(),
                                            .ndbs = theNDBList.load()},
                                           [this](const std::string& text, int size) {
                                               return m_pCanvas->GetTextExtent(text, size, false).cx;
                                           }));
        const CAptDiagramList* diagrams = theAptDiagramList.load();
        // The diagram must follow DrawTexts, which fills the whole page and would wipe out a
        // picture pasted before it.
        if (point->GetType() == CWaypoint::kAirport && tab != kGeneralTab && diagrams) {
            try {
                const std::unique_ptr<CGDImage> diagram(diagrams->LoadDiagramImage(point->GetIdent()));
                if (diagram)
                    PasteDiagram(*diagram);
            } catch (const CFileException&) {
                // A damaged diagram file leaves the header and position.
            }
        }
    } else if (m_selectionType == kTaf && m_tafValid) {
        if (const CFullTAF* taf = PayloadOf<CFullTAF>(m_pSelection.get())) {
            m_pTabs->show();
            DrawTexts(infopanel::TafTexts(*taf, tab));
        }
    }
    update();
}

void CInflightInfoWnd::PasteDiagram(CGDImage& diagram)
{
    // A diagram is a whole page, far larger than the panel: taken at its own
    // size the panel showed its title block and nothing of the airfield. It
    // is made as small as the room below the position needs, never larger.
    const int roomWidth = m_pCanvas->GetWidth() - kDiagramX;
    const int roomHeight = m_pCanvas->GetHeight() - kDiagramY;
    if (roomWidth < 1 || roomHeight < 1 || diagram.GetWidth() < 1 || diagram.GetHeight() < 1)
        return;
    // The tighter side decides, so the proportions hold. With a room of 400 by 400, a diagram of
    // 800 by 1600 gives ratios of 0.5 and 0.25; the scale is 0.25 and the result 200 by 400.
    const double scale = std::min({1.0, static_cast<double>(roomWidth) / diagram.GetWidth(),
                                   static_cast<double>(roomHeight) / diagram.GetHeight()});
    // A very long, thin diagram could round down to a width or height of 0, so each side keeps at
    // least one pixel.
    if (scale < 1.0)
        diagram.ResizeSmooth({std::max(1, static_cast<int>(diagram.GetWidth() * scale)),
                              std::max(1, static_cast<int>(diagram.GetHeight() * scale))});
    m_pCanvas->PasteImage(diagram, kDiagramX, kDiagramY, 0, 0);
}

void CInflightInfoWnd::DrawTexts(const std::vector<SPanelText>& texts)
{
    if (!m_pCanvas)
        return;
    m_pCanvas->FillAll(kPageColour);
    for (const SPanelText& text : texts)
        m_pCanvas->DrawText(text.text, {text.x, text.y}, kTextColour, text.size, false, -1);
}

void CInflightInfoWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The panel is marked opaque, so Qt clears nothing behind it: the canvas, as large as the
    // panel, has to cover it. In list mode the grid lies over the whole panel instead.
    if (!m_listMode && m_pCanvas)
        PaintGDImage(painter, QPoint(0, 0), *m_pCanvas);
}

void CInflightInfoWnd::resizeEvent(QResizeEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    m_pCanvas = std::make_unique<CGDImage>(width(), height());
    // This colour stays visible when no page is drawn, as with no selection or a retired TAF.
    m_pCanvas->FillAll(kPanelColour);
    m_pApproaches->setGeometry(rect());
    m_pApproaches->FillStretchColumn();
    m_pTabs->setGeometry(0, 0, width(), kTabsHeight);
    // The tile is laid out again whenever the banner comes or goes: the page
    // shown is drawn anew on the new canvas, not left blank.
    if (m_pSelection)
        DrawPage();
}
