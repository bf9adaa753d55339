/*
 * Gives the directory's pages their shared behaviour: taking an airport, binding the frame's
 * clicks, showing help, printing and stopping picture work. A click either acts here or is posted
 * as a message to the parent's sink. SetAirport ends in the virtual BuildPage, where a derived
 * page draws itself, and timer ticks arrive through the virtual OnTimer. The print preview works
 * on the same airport and picture set as the page that opened it.
 */
#include "ZuriraZaruvBaseDlg.h"

#include "AppGlobals.h"
#include "AppDataPaths.h"
#include "AppMessages.h"
#include "DirectoryPictures.h"
#include "FGPrintDlg.h"
#include "FileException.h"
#include "GDImage.h"
#include "HTMLBlockList.h"
#include "HtmlDialog.h"
#include "HtmlText.h"
#include "Path.h"
#include "SaveTextFile.h"
#include "ZuriraZaruvAirport.h"

#include <QTimer>

#include <cstdio>
#include <filesystem>

using DirectoryPages::CHTMLDialog;

// The timer callback calls the virtual OnTimer, so ticks reach a derived page's override first.
CZuriraZaruvBaseDlg::CZuriraZaruvBaseDlg()
    : m_pictures(std::make_shared<CDirectoryPictureSet>()), m_timers([this](UINT id) { OnTimer(id); })
{
    SetFolders(AppFolder(), g_pAppPaths ? g_pAppPaths->GetDataPath() : std::string());
    OnClick("HelpMenu", [this](const SClickedElement& element) { OnHelpMenu(element); });
}

CZuriraZaruvBaseDlg::~CZuriraZaruvBaseDlg() = default;

std::string CZuriraZaruvBaseDlg::AppFolder()
{
    // The installed pictures lie where the program's other "Services" files
    // do: beside the program, or in the data root of a program run from its
    // build.
    return g_pAppPaths ? SlashedFolder(GetServicesFolder(g_pAppPaths->GetAppPath(), g_pAppPaths->GetDataPath()))
                       : std::string("/");
}

std::string CZuriraZaruvBaseDlg::LocalFolder()
{
    return g_pAppPaths ? SlashedFolder(NativePath(JoinPath(g_pAppPaths->GetSettingsPath(), "Local\\")))
                       : SlashedFolder(std::filesystem::temp_directory_path().string());
}

void CZuriraZaruvBaseDlg::SetAirport(CZuriraZaruvAirport* airport)
{
    // The tree hands a new airport without a reset: a picture of the previous
    // airport still on its way must not land on this one's page.
    StopPictureTimers();
    // Only the pointer is kept and the destructor does not delete it, so the airport has to
    // outlive its use by the page.
    m_pAirport = airport;
    BuildPage();
}

void CZuriraZaruvBaseDlg::LoadTemplateBlock(const std::string& name)
{
    const char* text = g_pHTMLBlocks ? g_pHTMLBlocks->GetBlockText(name) : nullptr;
    ShowHtml(text ? text : "");
}

void CZuriraZaruvBaseDlg::DeleteLocalImage(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(LocalFolder() + name, ignored);
}

void CZuriraZaruvBaseDlg::DeleteFullSizePicture(const std::string& name, int slot)
{
    DeleteLocalImage(Pictures().FileName(name));
    Pictures().SetFullSize(slot, {});
}

void CZuriraZaruvBaseDlg::BindFrameClicks(bool tabs, bool print)
{
    if (tabs) {
        OnClick("airportdata", [this](const SClickedElement&) { PostToParent(WM_FG_SHOW_PAGE, AirportPage); });
        OnClick("airportairspace", [this](const SClickedElement&) { PostToParent(WM_FG_SHOW_PAGE, AirspacePage); });
        OnClick("airportofffield", [this](const SClickedElement&) { PostToParent(WM_FG_SHOW_PAGE, OffFieldPage); });
    }
    if (print)
        OnClick("gobutton", [this](const SClickedElement&) { OnPrint(); });
}

// The sink is looked up when the posted call runs, not when it is queued; without one the message
// is dropped. Passing this as context cancels the call if the page is destroyed first.
void CZuriraZaruvBaseDlg::PostToParent(UINT message, WPARAM wParam)
{
    // Posted: the page's click handling ends before the parent acts.
    QTimer::singleShot(0, this, [this, message, wParam] {
        if (m_parentSink)
            m_parentSink(message, wParam);
    });
}

void CZuriraZaruvBaseDlg::StopPictureTimers()
{
    m_timers.KillTimer(kPictureTimer);
    m_timers.KillTimer(kFullSizeTimer);
    m_timers.KillTimer(kScaledTimer);
}

bool CZuriraZaruvBaseDlg::PicturesPending() const
{
    return m_timers.IsRunning(kPictureTimer) || m_timers.IsRunning(kFullSizeTimer) || m_timers.IsRunning(kScaledTimer);
}

// Callers need only one test, since a null result, a missing file and a picture of zero width or
// height all come back as null. Exceptions other than CFileException pass through.
CGDImage* CZuriraZaruvBaseDlg::PictureWithPixels(const std::function<CGDImage*()>& read)
{
    CGDImage* picture = nullptr;
    try {
        picture = read();
    } catch (const CFileException&) {
        // A missing picture file shows as no picture.
        return nullptr;
    }
    return picture && picture->GetWidth() > 0 && picture->GetHeight() > 0 ? picture : nullptr;
}

void CZuriraZaruvBaseDlg::BuildTabs(Page selected)
{
    // One string serves all three tabs because BuildTabButton overwrites it.
    std::string tab;
    BuildTabButton(tab, selected == AirportPage, "Airport Info &amp; Diagram", "airportdata");
    SetElementHtml("airportinfotab", tab);
    BuildTabButton(tab, selected == AirspacePage, "Airspace Graphic", "airportairspace");
    SetElementHtml("airportspacetab", tab);
    BuildTabButton(tab, selected == OffFieldPage, "Off-Field Info", "airportofffield");
    SetElementHtml("airportofffieldtab", tab);
    // BD is the one-half sign in Latin-1. The space after it also ends the hex escape, which would
    // otherwise swallow a following hex digit.
    SetElementValue("size", "8\xBD x 11");
}

void CZuriraZaruvBaseDlg::OnHelpMenu(const SClickedElement& element)
{
    // Stays 0 when the attribute holds no number, and HelpMenuAction answers 0 with None.
    int number = 0;
    std::sscanf(element.Attribute("HELPNUM").c_str(), "%d", &number);
    const SHelpAction action = HelpMenuAction(number);
    switch (action.kind) {
    case SHelpAction::Topic:
        ShowHelpTopic(action.name);
        break;
    case SHelpAction::Image:
        ShowHtmlDialog(AppFolder() + "Services/ZuriraZaruv/" + action.name, this);
        break;
    case SHelpAction::SearchPage:
        PostToParent(WM_FG_SHOW_PAGE, SearchPage);
        break;
    case SHelpAction::None:
        break;
    }
}

void CZuriraZaruvBaseDlg::ShowHelpTopic(const std::string& name)
{
    const char* block = g_pHTMLBlocks ? g_pHTMLBlocks->GetBlockText(name) : nullptr;
    // Each topic overwrites the same help.html, so the file holds just the last one shown. An
    // unknown block gives an empty text.
    const std::string path = LocalFolder() + "help.html";
    // A help page that cannot be written is not shown.
    if (SaveTextFile(path, HelpTopicText(block ? block : "", AppFolder())))
        ShowHtmlDialog(path, this);
}

void CZuriraZaruvBaseDlg::ShowHtmlDialog(const std::string& path, QWidget* parent)
{
    CHTMLDialog dialog("", 400, 400, parent);
    dialog.SetPageAddress(FileAddress(path));
    dialog.exec();
}

void CZuriraZaruvBaseDlg::OnPrint()
{
    UpdateData(true, [this](const Values&) {
        // Not from inside the engine's answer: the preview is a page too.
        QTimer::singleShot(0, this, [this] {
            // The airport is read when the preview opens, not at the click. The shared picture set
            // lets the preview find the pictures this page has written.
            CFGPrintDlg preview(650, 400, this);
            preview.SetAirport(m_pAirport).SetPictureSet(m_pictures);
            preview.exec();
            // Started after exec returns, so the values read before the preview are put back into
            // the page 300 ms after it closes.
            m_timers.SetTimer(kPrintTimer, 300);
        });
    });
}

// The print timer is killed on its first tick, so it works as a one-shot. An override has to pass
// kPrintTimer on to this method, or the page's values are not restored after printing.
void CZuriraZaruvBaseDlg::OnTimer(UINT id)
{
    if (id == kPrintTimer) {
        UpdateData(false);
        m_timers.KillTimer(kPrintTimer);
    }
}
