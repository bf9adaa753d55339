/*
 * Holds the in-flight pages in index order, loads and saves them as XML, and switches between
 * them. A switch tells the old page it is left while m_current still points to it, then moves
 * m_current, remembers it, builds the page's windows if it has none, shows it and tells it so.
 * OnAppNotify is the entry for codes: it does any page switch first and then passes the code to
 * the page that is current.
 */
#include "TileList.h"

#include "File.h"
#include "FileException.h"
#include "InflightCodes.h"
#include "InflightStatus.h"
#include "Path.h"
#include "TileConfigRemList.h"
#include "TilePage.h"
#include "TileTypes.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <filesystem>

namespace {

struct SDefaultPage {
    int status;
    int top;
    int bottom;
};

// The position here is the page's index; the system pages follow.
constexpr SDefaultPage kUserDefaults[] = {
    {CTilePage::kSplitTopActive, tiletype::kRouteList, tiletype::kVector},
    {CTilePage::kSingleTop, tiletype::kSatelliteWeather, tiletype::kNone},
    {CTilePage::kSplitTopActive, tiletype::kTaws, tiletype::kProfile},
    {CTilePage::kSingleTop, tiletype::kVector, tiletype::kNone},
    {CTilePage::kSingleTop, tiletype::kCheckList, tiletype::kNone},
    {CTilePage::kSingleTop, tiletype::kHits, tiletype::kNone},
    {CTilePage::kSingleTop, tiletype::kLandsat, tiletype::kNone},
};

constexpr int kSystemDefaults[] = {tiletype::kSelectChart, tiletype::kSelectPlate, tiletype::kRouteList};

}  // namespace

CTileList::CTileList() : m_pStatus(std::make_unique<CInflightStatus>()) {}

CTileList::~CTileList()
{
    DeleteAllPages();
}

std::string CTileList::FilePath(const std::string& settingsFolder)
{
    return NativePath(JoinPath(settingsFolder, "Local\\InFlight.xml"));
}

CTileList::LoadResult CTileList::Load(CTileHost* host)
{
    m_pHost = host;
    m_strLoadError.clear();
    DeleteAllPages();
    std::error_code error;
    LoadResult result = LoadResult::NoFile;
    if (!m_strPath.empty() && std::filesystem::exists(m_strPath, error)) {
        CXercesXMLParser parser;
        CMarkupNode* root = parser.LoadFile(m_strPath) ? parser.FindChildNode("InFlight", parser.GetRootNode()) : nullptr;
        if (!root) {
            // This text also tells Save that the file must be set aside before a new one is
            // written.
            m_strLoadError = parser.GetError().empty() ? "The file has no in-flight pages." : parser.GetError();
        } else {
            CMarkupNode* node = parser.FindChildNode("Page", root);
            for (; node; node = parser.FindNextNode("Page", node)) {
                auto page = std::make_unique<CTilePage>();
                // A page that cannot be read stays with the unique_ptr, is freed and does not
                // count toward the number checked below.
                if (page->ReadXml(&parser, node))
                    Add(page.release());
            }
            if (GetSize() != kPageCount)
                m_strLoadError = "The file holds " + std::to_string(GetSize()) + " usable pages instead of " +
                                 std::to_string(kPageCount) + ".";
        }
        result = m_strLoadError.empty() ? LoadResult::Read : LoadResult::Unreadable;
    }
    // Covers a missing file and one with too few or too many pages alike. SetDefaultPages clears
    // what was read, so it must run before AddSystemPages.
    if (GetSize() != kPageCount) {
        SetDefaultPages();
        AddSystemPages();
    }
    return result;
}

bool CTileList::Save()
{
    if (m_strPath.empty())
        return false;
    // A file that failed to load is moved out of the way first; if that fails nothing is written,
    // so its content is not overwritten.
    if (!m_strLoadError.empty()) {
        try {
            CFile::SetAside(m_strPath);
        } catch (const CFileException&) {
            return false;
        }
        // Cleared, or the next save would set aside the file written now.
        m_strLoadError.clear();
    }
    CXMLOutFile writer("InFlight");
    CMarkupNode* root = writer.AddRootElem();
    for (int i = 0; i < GetSize(); ++i)
        GetPage(i)->WriteXml(&writer, root);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(m_strPath).parent_path(), error);
    return writer.Save(m_strPath);
}

void CTileList::SetDefaultPages()
{
    DeleteAllPages();
    for (const SDefaultPage& page : kUserDefaults)
        AddPage(page.top, page.bottom, page.status, 0);
}

void CTileList::AddSystemPages()
{
    for (int type : kSystemDefaults)
        AddPage(type, tiletype::kNone, CTilePage::kSingleTop, 1);
}

CTilePage* CTileList::AddPage(int topType, int bottomType, int status, int system)
{
    auto* page = new CTilePage(topType, bottomType, status, system);
    Add(page);
    return page;
}

void CTileList::DeleteAllPages()
{
    while (GetSize() > 0) {
        CTilePage* page = GetPage(0);
        // The panels go while the page still exists. Deleting the page does not take its pointer
        // off the list, so RemoveAt follows.
        page->DestroyPanels();
        delete page;
        RemoveAt(0);
    }
}

CTilePage* CTileList::GetPage(int index) const
{
    return index >= 0 && index < GetSize() ? static_cast<CTilePage*>(GetAt(index)) : nullptr;
}

void CTileList::SetPageArea(int width, int height, int top)
{
    // Kept for pages without windows, which ShowCurrentPage lays out with these values once it has
    // made them.
    m_width = width;
    m_height = height;
    m_top = top;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetPage(i)->HasWindows())
            GetPage(i)->Layout(width, height, top);
    }
}

void CTileList::Remember()
{
    if (m_pRemembered)
        m_pRemembered->SetPage(m_current);
}

void CTileList::SelectPage(int index)
{
    if (!GetPage(index))
        return;
    // Must come before m_current changes, since OnAppNotify speaks to the current page.
    LeavePage(index);
    m_current = index;
    Remember();
    ShowCurrentPage();
    EnterPage();
}

void CTileList::LeavePage(int next)
{
    // True when the same page is chosen again. It stays set until EnterPage has sent its own code,
    // so both notifications carry it.
    m_pStatus->SetPageKept(next == m_current);
    OnAppNotify(inflight::kPageLeft, m_pStatus.get());
}

void CTileList::EnterPage()
{
    OnAppNotify(inflight::kPageShown, m_pStatus.get());
    m_pStatus->SetPageKept(false);
}

void CTileList::ShowCurrentPage()
{
    CTilePage* current = Current();
    if (!current)
        return;
    if (!current->HasWindows() && m_pHost) {
        current->CreateWindows(m_pHost);
        current->SetWindowsCreated();
    }
    // Takes in the current page too, even one just created, so it gets the leaving code and is
    // hidden before it is shown.
    for (int i = 0; i < GetSize(); ++i) {
        CTilePage* page = GetPage(i);
        if (page->HasWindows()) {
            page->OnAppNotify(inflight::kPageLeaving, nullptr);
            page->ShowWindows(false);
        }
    }
    current->Show(1);
    SetPageArea(m_width, m_height, m_top);
}

void CTileList::ShowSelectorPage(int index, int againCode)
{
    LeavePage(index);
    // Unlike in SelectPage, a page already in front is not hidden and shown again; it gets
    // againCode instead.
    if (m_current == index) {
        if (Current())
            Current()->OnAppNotify(againCode, nullptr);
    } else {
        m_current = index;
        Remember();
        ShowCurrentPage();
    }
    EnterPage();
}

void CTileList::ShowChartSelectPage()
{
    ShowSelectorPage(kChartSelectPage, inflight::kChartSelectAgain);
}

void CTileList::ShowPlateSelectPage()
{
    ShowSelectorPage(kPlateSelectPage, inflight::kPlateSelectAgain);
    // Sent after the switch so that it reaches the plate page.
    OnAppNotify(inflight::kPlateSelectShown, nullptr);
}

void CTileList::OnAppNotify(int code, void* data)
{
    if (GetSize() == 0)
        return;
    switch (code) {
    case inflight::kPlateSelectPage:
    case inflight::kPlatePage:
        ShowPlateSelectPage();
        break;
    case inflight::kSelectPage:
        // The pointer itself carries the index; it is not an address.
        SelectPage(static_cast<int>(reinterpret_cast<intptr_t>(data)));
        break;
    case inflight::kResetPages:
        // Bypasses Remember, so the stored page survives the reset.
        m_current = 0;
        SetPageArea(m_width, m_height, m_top);
        ShowCurrentPage();
        break;
    case inflight::kRememberedPage:
        m_pRemembered = static_cast<CTileConfigRemList*>(data);
        if (m_pRemembered && m_pRemembered->GetPage() >= 0 && GetPage(m_pRemembered->GetPage())) {
            m_current = m_pRemembered->GetPage();
            ShowCurrentPage();
        }
        break;
    case inflight::kChartSelectPage:
        ShowChartSelectPage();
        break;
    default:
        break;
    }
    if (CTilePage* current = Current())
        current->OnAppNotify(code, data);
}

// Skips the page switching of OnAppNotify and also reaches pages without windows.
void CTileList::NotifyAllPages(int code, void* data)
{
    for (int i = 0; i < GetSize(); ++i)
        GetPage(i)->OnAppNotify(code, data);
}
