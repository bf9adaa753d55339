/*
 * Answers the Help menu's commands and sets their menu state. Web pages go through RunPage, which
 * fills a dialog and hands it to a replaceable runner, while the manual keeps one modeless window
 * that is shown again on each request. The conditions that enable a page's command are tested
 * again when it runs, so a command that arrives without passing the menu opens nothing while its
 * address is missing.
 */
#include "HelpCommands.h"

#include "AboutDlg.h"
#include "AllPrefs.h"
#include "AppGlobals.h"
#include "DuatsPrefs.h"
#include "Edition.h"
#include "HTMLDialog.h"
#include "Path.h"
#include "ServerBase.h"
#include "SettingsWizard.h"
#include "ShellGlobals.h"

#include <filesystem>

namespace {

// The DUATS host the sessions log on to; empty without preferences.
std::string DuatsHost()
{
    // Missing preferences at either level give an empty host, which both greys the reset command
    // and stops it in OnCommand.
    const CDuatsPrefs* prefs = theAllPrefs ? theAllPrefs->GetDuatsPrefs() : nullptr;
    return prefs ? prefs->GetIPAddress() : std::string();
}

} // namespace

// The default runner blocks in DoModal until the page is closed.
CHelpCommands::CHelpCommands(QWidget* parent)
    : m_pParent(parent), m_runPage([](CHTMLDialog& page) { page.DoModal(); })
{
}

CHelpCommands::~CHelpCommands() = default;

bool CHelpCommands::HasCommand(UINT id) const
{
    return id == kAboutCommand || id == kHelpManualCommand || id == kChangeHistoryCommand || id == kNewsCommand ||
           id == kViewAgreementCommand || id == kDuatsPasswordResetCommand;
}

bool CHelpCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    const UINT id = cmdUI.GetID();
    if (id == kDuatsPasswordResetCommand) {
        cmdUI.Enable(!DuatsHost().empty(), "No DUATS host is set in the preferences (DUATS set-up).");
        return true;
    }
    // The text depends on the edition and on whether the program runs portable, so it is set at
    // each update.
    if (id == kAboutCommand) {
        cmdUI.SetText(GetEditionInfo(g_nEdition, ShellGlobals().portable).aboutMenuText);
        return true;
    }
    // The manual and the agreement also end here: OnCommand handles them, but no menu state is set
    // for them.
    if (id != kChangeHistoryCommand && id != kNewsCommand)
        return false;
    cmdUI.Enable(IsServerBaseSet(), "The pages come from the maker's server, and " + ServerBaseUnsetText() + ".");
    return true;
}

bool CHelpCommands::OnCommand(UINT id)
{
    switch (id) {
    case kAboutCommand:
        ShowAbout();
        return true;
    case kHelpManualCommand:
        ShowHelpManual();
        return true;
    case kViewAgreementCommand: {
        const SShellGlobals& shell = ShellGlobals();
        CSettingsWizard wizard(shell.programFolder, shell.dataRoot, m_pParent);
        // The mode is set before either page of the wizard is shown.
        wizard.SetMode(CSettingsWizard::kHelpMenuMode);
        wizard.ShowSplash();
        wizard.ShowLicenseAgreement(true);
        return true;
    }
    case kChangeHistoryCommand:
        // The result is true even when no page opens; false is kept for ids that are not handled
        // here.
        if (IsServerBaseSet())
            RunPage("Change History", 400, 300, theServerBase + "changelog.php");
        return true;
    case kNewsCommand:
        if (IsServerBaseSet())
            RunPage("Quazel News", 700, 400, NewsAddress(g_nEdition));
        return true;
    case kDuatsPasswordResetCommand:
        if (!DuatsHost().empty())
            RunPage("DUATS Password Reset", 400, 300, PasswordResetAddress(DuatsHost()));
        return true;
    default:
        return false;
    }
}

// Every edition other than EDITION_MAPCRATE_PRO gets the second page. The name is appended
// directly, so the server base has to end with its slash.
std::string CHelpCommands::NewsAddress(int edition)
{
    return theServerBase + (edition == EDITION_MAPCRATE_PRO ? "mapcratenews.php" : "aurifalnews.php");
}

// The host goes in bare: a scheme or a trailing slash in the preference would end up doubled in
// the address.
std::string CHelpCommands::PasswordResetAddress(const std::string& duatsHost)
{
    // The pilot's password travels on this page: never in the clear.
    return "https://" + duatsHost + "/duats.cgi?CurForm=signon&Action=ResetPassword";
}

std::string CHelpCommands::ManualPath(const std::string& programFolder, const std::string& dataRoot)
{
    const std::string own = programFolder + kManualFile;
    // With an error code the check does not throw; a folder that cannot be examined counts as
    // lacking the manual. Without a data root the program folder's path is returned whether or not
    // the file exists.
    std::error_code ignored;
    if (dataRoot.empty() || std::filesystem::exists(NativePath(own), ignored))
        return own;
    return dataRoot + kManualFile;
}

void CHelpCommands::ShowHelpManual()
{
    // The manual's path is worked out once, at the first request, and set before the window is
    // made because initialisation loads it. Later requests show the same window again and bring it
    // to the front.
    if (!m_pHelp) {
        m_pHelp = std::make_unique<CHTMLDialog>("Help", 400, 400);
        m_pHelp->SetPageAddress(ManualPath(ShellGlobals().programFolder, ShellGlobals().dataRoot));
        m_pHelp->ShowModeless(false);
    }
    m_pHelp->show();
    m_pHelp->raise();
}

void CHelpCommands::RunPage(const std::string& title, int width, int height, const std::string& address)
{
    // The dialog lives on the stack, so a runner must be finished with it by the time it returns.
    CHTMLDialog page(title, width, height, m_pParent);
    page.SetPageAddress(address);
    m_runPage(page);
}

void CHelpCommands::ShowAbout()
{
    const SShellGlobals& shell = ShellGlobals();
    CAboutDlg about(GetServicesFolder(shell.programFolder, shell.dataRoot), g_nEdition, shell.portable, shell.icons,
                    m_pParent);
    about.DoModal();
}
