/*
 * Keeps two panels and a status, and derives from the status which panels are moved, shown and
 * marked active. A page gets its content from the constructor or ReadXml, then CreateWindows makes
 * the windows and lays them out. Later changes set the status or the maximised flag and end in
 * Show, which lays out again. Codes enter through OnAppNotify, which handles some for the page,
 * sends a fixed set to the active panel and gives the rest to both. A panel calls back into Show
 * when its zoom changes, and the page reads that zoom from the active panel instead of storing it.
 */
#include "TilePage.h"

#include "DetermineActiveWindow.h"
#include "IApplication.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "TilePanel.h"
#include "TileTypes.h"
#include "TileWindow.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>

namespace {

// Without an application object the notification is dropped.
void NotifyApp(int code, void* data)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(code, data);
}

// The codes only the active tile acts on.
constexpr int kActiveTileCodes[] = {165, 538, 540, 541, 552, 558, 564, 566, 567, 568, 569,
                                    576, 594, 616, 629, 641, 649, 651, 652, 657, 672};

// Code 651 has to stay in this list: a panel takes ownership of the object that comes with it, so
// the default route to both panels would give one object two owners and delete it twice.
bool IsActiveTileCode(int code)
{
    return std::find(std::begin(kActiveTileCodes), std::end(kActiveTileCodes), code) != std::end(kActiveTileCodes);
}

}  // namespace

// Status -1 matches no Status value, so Layout moves nothing until ReadXml has set a real one.
CTilePage::CTilePage() : CTilePage(tiletype::kNone, tiletype::kNone, -1, 0) {}

// The panels get this page before it is fully built, which works because their constructor only
// stores the pointer.
CTilePage::CTilePage(int topType, int bottomType, int status, int system)
    : m_status(status),
      m_system(system),
      m_pTop(std::make_unique<CTilePanel>(this, topType)),
      m_pBottom(std::make_unique<CTilePanel>(this, bottomType))
{
}

// Defined here because the header only forward-declares CTilePanel, and unique_ptr needs the
// complete type to delete it.
CTilePage::~CTilePage() = default;

// Rejects a Status other than Split or Single, a missing Top, and a missing Bottom on a split
// page. Nothing is rolled back on 0: the system number, status or top type may already have
// changed, so a rejected page must not be used.
int CTilePage::ReadXml(CXercesXMLParser* parser, CMarkupNode* page)
{
    m_system = parser->GetChildInt("System", page, m_system);
    const std::string status = parser->GetChildString("Status", page, "");
    if (status == "Split")
        m_status = kSplitTopActive;
    else if (status == "Single")
        m_status = kSingleTop;
    else
        return 0;

    CMarkupNode* top = parser->FindChildNode("Top", page);
    if (!top)
        return 0;
    m_pTop->SetType(tiletype::FromName(parser->GetChildString("Type", top, "")));
    m_pTop->ReadBlockPrefs(parser, top);
    if (m_status == kSplitTopActive) {
        CMarkupNode* bottom = parser->FindChildNode("Bottom", page);
        if (!bottom)
            return 0;
        m_pBottom->SetType(tiletype::FromName(parser->GetChildString("Type", bottom, "")));
        m_pBottom->ReadBlockPrefs(parser, bottom);
    }

    // The instruments tile shows nothing: a split page drops it, a lone one
    // becomes satellite imagery.
    const int topType = m_pTop->GetType();
    const int bottomType = m_pBottom->GetType();
    // With types 0 over 6 the top panel takes 6 and the page becomes a one-tile page; with 6 over
    // 0 the top stays and only the status changes.
    if (m_status == kSplitTopActive && topType == tiletype::kInstruments) {
        m_pTop->SetType(bottomType);
        m_status = kSingleTop;
    } else if (m_status == kSplitTopActive && bottomType == tiletype::kInstruments) {
        m_status = kSingleTop;
    } else if (topType == tiletype::kInstruments || bottomType == tiletype::kInstruments) {
        m_pTop->SetType(tiletype::kLandsat);
        m_pBottom->SetType(tiletype::kLandsat);
    }
    return 1;
}

// Neither the maximised flag nor the active half is stored, so a split page comes back with its
// top tile active.
void CTilePage::WriteXml(CXMLOutFile* writer, CMarkupNode* parent) const
{
    CMarkupNode* page = writer->AddChildElem("Page", parent);
    writer->AddChildInt(page, "System", m_system);
    const auto writePanel = [writer, page](const char* name, const CTilePanel& panel) {
        CMarkupNode* node = writer->AddChildElem(name, page);
        // A type without a stored name leaves the Type element out, and ReadXml then turns the
        // missing name into kNone.
        const std::string type = tiletype::StoredName(panel.GetType());
        if (!type.empty())
            writer->AddChildString(node, "Type", type);
        panel.WriteBlockPrefs(writer, node);
    };
    if (IsSplit()) {
        writer->AddChildString(page, "Status", "Split");
        writePanel("Top", *m_pTop);
        writePanel("Bottom", *m_pBottom);
    } else {
        // A page showing only its bottom tile is stored as the one-tile page
        // it looks like, so the file keeps it.
        writer->AddChildString(page, "Status", "Single");
        writePanel("Top", m_status == kSingleBottom ? *m_pBottom : *m_pTop);
    }
}

// The tile value reaches the windows only here, so SetTileValue has to come first. HasWindows
// stays false until SetWindowsCreated is called.
void CTilePage::CreateWindows(CTileHost* host)
{
    m_pHost = host;
    m_pTop->CreateWindow(host, m_tileValue);
    m_pBottom->CreateWindow(host, m_tileValue);
    Show(0);
}

void CTilePage::ShowWindows(bool show)
{
    m_pTop->ShowWindow(show);
    m_pBottom->ShowWindow(show);
}

// Both types read as kNone afterwards. Layout, Show and the notification routes use the panels
// unchecked, so they must not run after this.
void CTilePage::DestroyPanels()
{
    m_pTop.reset();
    m_pBottom.reset();
}

// Any status that does not name the bottom tile gives the top one, including the -1 of an unread
// page.
CTilePanel* CTilePage::GetActivePanel() const
{
    return m_status == kSplitBottomActive || m_status == kSingleBottom ? m_pBottom.get() : m_pTop.get();
}

void CTilePage::NotifyActivePanel(int code, void* data)
{
    GetActivePanel()->OnAppNotify(code, data);
}

int CTilePage::GetTopType() const
{
    return m_pTop ? m_pTop->GetType() : tiletype::kNone;
}

int CTilePage::GetBottomType() const
{
    return m_pBottom ? m_pBottom->GetType() : tiletype::kNone;
}

// Only the active panel's zoom counts; a zoomed tile that is not active does not hide the other.
bool CTilePage::ShowsActiveAlone() const
{
    return m_maximised || GetActivePanel()->IsZoomed();
}

void CTilePage::Layout(int width, int height, int top)
{
    m_width = width;
    m_height = height;
    if (top != -1)
        m_top = top;
    const SCockpitRect whole{0, m_top, width, m_top + height};
    if (ShowsActiveAlone()) {
        // Both tiles of a split page get the whole area, so switching the active one only changes
        // which is shown.
        if (IsSplit()) {
            m_pTop->Move(whole);
            m_pBottom->Move(whole);
        }
        return;
    }
    switch (m_status) {
    case kSplitTopActive:
    case kSplitBottomActive:
        // An 800 by 480 area at top 40 gives {0, 40, 400, 520} and {400, 40, 800, 520}. A square
        // area is stacked like a tall one, and an odd pixel goes to the bottom tile.
        if (width > height) {
            m_pTop->Move({0, m_top, width / 2, m_top + height});
            m_pBottom->Move({width / 2, m_top, width, m_top + height});
        } else {
            m_pTop->Move({0, m_top, width, m_top + height / 2});
            m_pBottom->Move({0, m_top + height / 2, width, m_top + height});
        }
        break;
    case kSingleTop:
        m_pTop->Move(whole);
        break;
    case kSingleBottom:
        m_pBottom->Move(whole);
        break;
    default:
        break;
    }
}

void CTilePage::Show(int notify)
{
    // Uses the stored area, so a change of status or zoom takes effect without the caller knowing
    // the page size.
    Layout(m_width, m_height, m_top);
    bool showTop = true;
    bool showBottom = true;
    if (ShowsActiveAlone()) {
        showBottom = m_status == kSplitBottomActive || m_status == kSingleBottom;
        showTop = !showBottom;
    } else if (m_status == kSingleTop) {
        showBottom = false;
    } else if (m_status == kSingleBottom) {
        showTop = false;
    }
    m_pTop->ShowWindow(showTop);
    m_pBottom->ShowWindow(showBottom);
    CTilePanel* active = GetActivePanel();
    // The flag travels in the pointer value itself, 1 for the active panel and 0 for the other;
    // receivers must not dereference it.
    m_pTop->OnAppNotify(inflight::kActiveFrame, reinterpret_cast<void*>(static_cast<intptr_t>(active == m_pTop.get())));
    m_pBottom->OnAppNotify(inflight::kActiveFrame,
                           reinterpret_cast<void*>(static_cast<intptr_t>(active == m_pBottom.get())));
    if (notify) {
        NotifyApp(inflight::kMaximisedChanged, reinterpret_cast<void*>(static_cast<intptr_t>(m_maximised)));
        NotifyApp(inflight::kSoftKeysRefresh, nullptr);
    }
}

// Types 6 and -1 give a single top, -1 and 6 a single bottom, 6 and 8 a split page with the top
// active. Two times -1 ends as a single top without a tile. The status is set before Show, which
// lays out by it.
void CTilePage::ApplyConfiguration(int topType, int bottomType)
{
    m_maximised = 0;
    m_pTop->SetType(topType);
    m_pTop->OnAppNotify(inflight::kTileTypeChanged, nullptr);
    m_pBottom->SetType(bottomType);
    m_pBottom->OnAppNotify(inflight::kTileTypeChanged, nullptr);
    if (bottomType == tiletype::kNone)
        m_status = kSingleTop;
    else if (topType == tiletype::kNone)
        m_status = kSingleBottom;
    else
        m_status = kSplitTopActive;
    Show(1);
    NotifyApp(inflight::kPagesRelabelled, nullptr);
}

void CTilePage::Configure()
{
    // The dialog works on copies, so a cancelled choice leaves the page as it was.
    int top = GetTopType();
    int bottom = IsSplit() ? GetBottomType() : tiletype::kNone;
    if (m_pHost && m_pHost->ChoosePageTiles(top, bottom))
        ApplyConfiguration(top, bottom);
}

void CTilePage::ProbeActiveWindow(const void* pressed)
{
    if (!IsSplit())
        return;
    // The probe lives on the stack and passes through both panels in turn, so a tile may use it
    // only during the call. The top tile is asked first, and Show runs only when the active tile
    // really changes.
    CDetermineActiveWindow probe(pressed);
    m_pTop->OnAppNotify(inflight::kActiveWindowProbe, &probe);
    if (probe.IsFound()) {
        if (m_status != kSplitTopActive) {
            m_status = kSplitTopActive;
            Show(1);
        }
        return;
    }
    m_pBottom->OnAppNotify(inflight::kActiveWindowProbe, &probe);
    if (probe.IsFound() && m_status != kSplitBottomActive) {
        m_status = kSplitBottomActive;
        Show(1);
    }
}

void CTilePage::FillButtonState(CInflightButtonStatus* state)
{
    if (!state)
        return;
    // Only the toggle that leads to the other tile stays visible: back while the top is active,
    // forward while the bottom is. A one-tile page has nothing to toggle or maximise.
    if (IsSplit()) {
        if (m_status == kSplitTopActive)
            state->m_hideForwardToggle = 1;
        else
            state->m_hideBackToggle = 1;
    } else {
        state->m_hideForwardToggle = 1;
        state->m_hideBackToggle = 1;
        state->m_hideMaximise = 1;
    }
    // Asked last, so the active tile sees the page's choices already filled in.
    NotifyActivePanel(inflight::kSoftKeyQuery, state);
}

void CTilePage::OnAppNotify(int code, void* data)
{
    // Checked before the switch, so a code in the list never reaches the page's own cases.
    if (IsActiveTileCode(code)) {
        NotifyActivePanel(code, data);
        return;
    }
    switch (code) {
    // Stopped here, since the default branch would pass them to both tiles.
    case 539:
    case inflight::kPageLeaving:
        return;
    case inflight::kToggleActiveTile:
        if (m_status == kSplitTopActive)
            m_status = kSplitBottomActive;
        else if (m_status == kSplitBottomActive)
            m_status = kSplitTopActive;
        // The status has changed by now, so the code that follows goes to the newly active tile. A
        // one-tile page keeps its status but is still shown again.
        Show(1);
        NotifyActivePanel(code, data);
        return;
    case inflight::kConfigurePage:
        Configure();
        return;
    case inflight::kToggleMaximised:
        m_maximised = !m_maximised;
        Show(1);
        return;
    case inflight::kShowPageAgain:
        Show(1);
        return;
    case inflight::kSoftKeyQuery:
        FillButtonState(static_cast<CInflightButtonStatus*>(data));
        return;
    case inflight::kWindowPressed:
        ProbeActiveWindow(data);
        return;
    default:
        m_pTop->OnAppNotify(code, data);
        m_pBottom->OnAppNotify(code, data);
    }
}
