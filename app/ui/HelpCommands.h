#pragma once
// The Help menu's pages, the About box and the end-user agreement, and the
// DUATS service's password-reset page. The Help Manual window is made on
// first use and kept for the run; Change History and News run modally and
// stay greyed while the maker's server address is unset, so nothing is
// contacted; the password reset is the page of the DUATS host the
// preferences name.

#include "CommandTarget.h"

#include <functional>
#include <memory>
#include <string>

class CHTMLDialog;
class QWidget;

class CHelpCommands : public CCommandTarget {
public:
    static constexpr UINT kAboutCommand = 57664;
    static constexpr UINT kHelpManualCommand = 32811;
    static constexpr UINT kChangeHistoryCommand = 32813;
    static constexpr UINT kNewsCommand = 32906;
    static constexpr UINT kViewAgreementCommand = 32897;
    static constexpr UINT kDuatsPasswordResetCommand = 32904;
    static constexpr const char* kManualFile = "QuazelManual.pdf";

    // Runs a modal page window; the tests answer it without a browser.
    using PageRunner = std::function<void(CHTMLDialog&)>;

    // The manual in the program's folder, else the one of the data set.
    static std::string ManualPath(const std::string& programFolder, const std::string& dataRoot);

    explicit CHelpCommands(QWidget* parent);
    ~CHelpCommands() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // The address News shows for an edition.
    static std::string NewsAddress(int edition);
    // The password-reset page of a DUATS host.
    static std::string PasswordResetAddress(const std::string& duatsHost);
    CHTMLDialog* GetHelpWindow() const { return m_pHelp.get(); }
    void SetPageRunner(PageRunner runner) { m_runPage = std::move(runner); }

private:
    void ShowHelpManual();
    void RunPage(const std::string& title, int width, int height, const std::string& address);
    void ShowAbout();

    QWidget* m_pParent;
    std::unique_ptr<CHTMLDialog> m_pHelp;
    PageRunner m_runPage;
};
