/*
 * Runs the tabbed Preferences dialog on a working copy of the program's preferences. OnInitDialog
 * makes the copy and adds the offered tabs; ShowCurrentPage creates a page when its tab is first
 * shown and keeps it for the dialog's life. OnOK has the created pages write into the copy, then
 * merges it back, saves and announces it, while OnCancel leaves the program's preferences alone.
 * SetPrefs must come before the dialog is shown, and m_tabPageIds must match the tab bar index for
 * index, since tabs are translated to pages through it.
 */
#include "PrefsDlg.h"

#include "AirportFilterDlg.h"
#include "AircraftPage.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "DirectToPrefs.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "Edition.h"
#include "IApplication.h"
#include "InflightPropertiesDlg.h"
#include "MovingMapConfigDlg.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "PilotListDlg.h"
#include "PlainLanguagePrefs.h"
#include "PrefsAirspaceDlg.h"
#include "PrefsDirectoryLoc.h"
#include "PrefsNavDataDlg.h"
#include "PrefsPropertiesDlg.h"
#include "PrefsTrafficDlg.h"
#include "WinApp.h"
#include "XMPrefs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A map window's copy of the overlay keeps its own wind altitude when the
// stored settings are copied into it; the dialog's copy stands for the stored
// settings themselves, so the altitude goes across with the rest.
void CopyWindAltitude(const CAllPrefs& from, CAllPrefs& to)
{
    to.GetDisplayMapPrefs()->GetDuatsMapPrefs()->SetWindAlt(from.GetDisplayMapPrefs()->GetDuatsMapPrefs()->GetWindAlt());
}

} // namespace

CPrefsDlg::CPrefsDlg(SPrefsServices services, QWidget* parent)
    : CDialog(kTemplateId, "Preferences", parent), m_services(std::move(services)), m_pTabs(new QTabBar(this)),
      m_pPageStack(new QStackedWidget(this))
{
    SetControlId(m_pTabs, kTabId);
    auto* reset = new QPushButton(QStringLiteral("Reset To Defaults"), this);
    SetControlId(reset, kResetId);
    m_pReset = reset;
    connect(reset, &QPushButton::clicked, this, [this] { OnResetToDefaults(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(MakeOkCancelRow(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pPageStack, 1);
    layout->addLayout(buttons);
    resize(700, 600);
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int) { ShowCurrentPage(); });
}

CPrefsDlg::~CPrefsDlg() = default;

// Keeps the pointer only; the copy is taken in OnInitDialog, and OnOK writes back through the same
// pointer, so the preferences must outlive the dialog.
void CPrefsDlg::SetPrefs(CAllPrefs* prefs, int highlightedLevel)
{
    m_pPrefs = prefs;
    m_nHighlightedLevel = highlightedLevel;
}

CPrefsPage* CPrefsDlg::GetPage(int pageId) const
{
    const auto found = m_pages.find(pageId);
    return found == m_pages.end() ? nullptr : found->second;
}

void CPrefsDlg::Notify(int code)
{
    NotifyApplication(code);
}

void CPrefsDlg::OnInitDialog()
{
    // Paired with NOTIFY_MODAL_CLOSED, which both OnOK and OnCancel send.
    Notify(NOTIFY_MODAL_OPENED);
    // Must exist before the first tab is added, because adding it already creates a page on this
    // copy. The folders and the preferences are dereferenced here, so neither may be null.
    m_pWorking = std::make_unique<CAllPrefs>(0, *m_services.folders, nullptr);
    m_pWorking->CopyFrom(*m_pPrefs);
    CopyWindAltitude(*m_pPrefs, *m_pWorking);

    const std::pair<int, const char*> pages[] = {
        {kGeneralPage, "General"},          {kNavigationPage, "Navigation"},
        {kAirspacePage, "Airspace"},        {kGpsPage, "GPS"},
        {kTrafficPage, "Traffic"},          {kNearestFilterPage, "Nearest Filter"},
        {kEmergencyFilterPage, "Emergency Filter"}, {kInflightPage, "Inflight"},
        {kAircraftPage, "Aircraft"},        {kPilotsPage, "Pilots"},
        {kDataFoldersPage, "Application Data Folders"}};
    for (const auto& [pageId, caption] : pages)
        AddPage(pageId, caption);

    // Stays 0 when the wanted page has no tab, for example the GPS page in a base edition.
    int startTab = 0;
    for (int tab = 0; tab < static_cast<int>(m_tabPageIds.size()); ++tab)
        if (m_tabPageIds[tab] == m_nStartPage)
            startTab = tab;
    m_pTabs->setCurrentIndex(startTab);
    // Setting the index sends no signal when the start tab is already current, so the page is
    // shown explicitly. If the signal did come, this second call finds the page made and does not
    // load it again.
    ShowCurrentPage();
}

// Static and independent of the services, so the menu commands can ask before a dialog exists.
// Pages not named in the switch belong to every edition.
bool CPrefsDlg::EditionOffers(int pageId, int edition)
{
    const bool baseEdition = edition == EDITION_AURIFAL || edition == EDITION_AURIFAL_PLUS;
    switch (pageId) {
    case kGpsPage:
    case kNearestFilterPage:
    case kEmergencyFilterPage:
        return !baseEdition;
    case kTrafficPage:
        return edition == EDITION_MAPCRATE_PRO;
    default:
        return true;
    }
}

// Adds to the edition's rule what this run can supply: a portable folder set has no data folders
// page, and the pilots and aircraft pages need their services. CreatePage relies on this when it
// dereferences those pointers.
bool CPrefsDlg::IsOffered(int pageId) const
{
    if (!EditionOffers(pageId, m_services.edition))
        return false;
    switch (pageId) {
    case kDataFoldersPage:
        return m_services.folders && !m_services.folders->IsPortable();
    case kPilotsPage:
        return m_services.pilots != nullptr;
    case kAircraftPage:
        return m_services.aircraft != nullptr;
    default:
        return true;
    }
}

void CPrefsDlg::AddPage(int pageId, const char* caption)
{
    if (!IsOffered(pageId))
        return;
    // The id goes in before the tab: the bar makes its first tab current at once, and the signal
    // leads to ShowCurrentPage, which looks the id up. The General page is therefore created even
    // when another page is to open.
    m_tabPageIds.push_back(pageId);
    m_pTabs->addTab(QString::fromLatin1(caption));
}

// Most pages get a part of the working copy, so their edits wait for OK; the aircraft and pilots
// pages get the live services instead. An unknown id gives null.
std::unique_ptr<CPrefsPage> CPrefsDlg::CreatePage(int pageId)
{
    CAllPrefs& prefs = *m_pWorking;
    switch (pageId) {
    case kGeneralPage:
        return std::make_unique<CPrefsPropertiesDlg>(prefs, m_services);
    case kNavigationPage:
        return std::make_unique<CPrefsNavDataDlg>(prefs, m_nHighlightedLevel);
    case kAirspacePage:
        return std::make_unique<CPrefsAirspaceDlg>(prefs, m_nHighlightedLevel);
    case kGpsPage:
        return std::make_unique<CMovingMapConfigDlg>(*prefs.GetGPSPrefs(), m_services);
    case kInflightPage:
        return std::make_unique<CInflightPropertiesDlg>(*prefs.GetInflightPrefs());
    case kTrafficPage:
        return std::make_unique<CPrefsTrafficDlg>(*prefs.GetTrafficPrefs(), m_services);
    case kNearestFilterPage:
        return std::make_unique<CAirportFilterDlg>(*prefs.GetNearestFilter());
    case kEmergencyFilterPage:
        return std::make_unique<CAirportFilterDlg>(*prefs.GetEmergencyFilter());
    case kAircraftPage:
        return std::make_unique<CAircraftPage>(*m_services.aircraft, m_services.documentsFolder);
    case kPilotsPage:
        return std::make_unique<CPilotListDlg>(*m_services.pilots);
    case kDataFoldersPage:
        return std::make_unique<CPrefsDirectoryLoc>(*prefs.GetDirectoryLocPrefs(), *m_services.folders);
    default:
        return nullptr;
    }
}

int CPrefsDlg::GetCurrentPageId() const
{
    const int tab = m_pTabs->currentIndex();
    return tab >= 0 && tab < static_cast<int>(m_tabPageIds.size()) ? m_tabPageIds[tab] : -1;
}

void CPrefsDlg::ShowCurrentPage()
{
    const int pageId = GetCurrentPageId();
    if (pageId < 0)
        return;
    CPrefsPage* page = GetPage(pageId);
    if (!page) {
        std::unique_ptr<CPrefsPage> made = CreatePage(pageId);
        if (!made)
            return;
        // The page stack becomes the owner through addWidget; m_pages keeps a plain pointer for
        // lookup and must not delete it.
        page = made.release();
        m_pPageStack->addWidget(page);
        m_pages[pageId] = page;
        // Loaded once, at creation. Loading again on each tab change would overwrite edits not yet
        // applied.
        page->LoadValues();
    }
    m_pPageStack->setCurrentWidget(page);
    m_pReset->setEnabled(page->HasDefaults());
}

void CPrefsDlg::OnResetToDefaults()
{
    const int tab = m_pTabs->currentIndex();
    if (tab < 0 || tab >= static_cast<int>(m_tabPageIds.size()))
        return;
    // Acts on the visible page alone, and what it resets reaches the program's preferences through
    // OnOK.
    if (CPrefsPage* page = GetPage(m_tabPageIds[tab]))
        page->ResetToDefaults();
}

void CPrefsDlg::OnOK()
{
    // A page whose field fails its check keeps the dialog open on that field,
    // so nothing is saved half-checked.
    for (int tab = 0; tab < static_cast<int>(m_tabPageIds.size()); ++tab) {
        // A page never opened is null here and is skipped, so its settings keep the values copied
        // at opening. Pages before a failing one have already written to the working copy, but the
        // program's preferences are still untouched, and the next OK applies every created page
        // again.
        CPrefsPage* page = GetPage(m_tabPageIds[tab]);
        if (page && !page->ApplyValues()) {
            m_pTabs->setCurrentIndex(tab);
            return;
        }
    }
    // Sent after all checks have passed; sooner, a refused OK would report the dialog closed while
    // it is still open.
    Notify(NOTIFY_MODAL_CLOSED);
    // Runs before the copy back, while m_pPrefs still holds the settings from before the edit and
    // the working copy the new ones. A failed write is reported but does not stop the other
    // settings from being saved.
    switch (m_pPrefs->GetXMPrefs()->WriteXmLinkIni(*m_pWorking->GetXMPrefs())) {
    case CXMPrefs::EIniWrite::kWritten:
        AfxMessageBox(kXmLinkRestartMessage, MB_ICONINFORMATION);
        break;
    case CXMPrefs::EIniWrite::kFailed:
        AfxMessageBox("The XMLink settings could not be saved to\n" +
                          NativePath(m_pPrefs->GetXMPrefs()->GetLocation().iniPath) +
                          "\nCheck that the XMLink software is installed.",
                      MB_ICONWARNING);
        break;
    case CXMPrefs::EIniWrite::kUnchanged:
        break;
    }
    // The aircraft page stores its file list in the program's preferences as
    // it goes; the copy taken at opening must not put the old list back.
    m_pWorking->GetAircraftFiles() = m_pPrefs->GetAircraftFiles();
    // Nor what the program keeps for the run and no page edits: the recent
    // direct-to targets, the last plain-language route and the map's course.
    m_pWorking->GetDirectToPrefs()->CopyFrom(*m_pPrefs->GetDirectToPrefs());
    m_pWorking->GetPlainLanguagePrefs()->CopyFrom(*m_pPrefs->GetPlainLanguagePrefs());
    m_pWorking->SetCourse(m_pPrefs->GetCourse());
    // The live values fetched above must be in the working copy by now, as this overwrites the
    // program's preferences with it.
    m_pPrefs->CopyFrom(*m_pWorking);
    CopyWindAltitude(*m_pWorking, *m_pPrefs);
    // The new settings are already in force in memory, so a failed save only warns; the
    // announcements and IDOK follow all the same.
    if (!m_pPrefs->Save())
        AfxMessageBox("The preferences could not be written to\n" + m_pPrefs->GetPrefsPath() +
                          "\nThey stay in force until the program ends.",
                      MB_ICONWARNING);
    // Comes after the copy back so that whoever reacts to an announcement finds the new settings
    // in the program's preferences.
    for (const auto& page : m_pages)
        page.second->AnnounceApplied();
    Notify(NOTIFY_MAP_SETTINGS_CHANGED);
    EndDialog(IDOK);
}

// The working copy is simply not copied back; no page is asked to apply or undo anything.
void CPrefsDlg::OnCancel()
{
    Notify(NOTIFY_MODAL_CLOSED);
    EndDialog(IDCANCEL);
}
