#pragma once
// The common frame of the directory's pages: the airport shown, the page
// template from the HTML block store, the tab buttons, boxed sections and
// help menu every page draws, the clicks every page binds (tabs, print,
// help) and the help pages shown in a web-page dialog.

#include "BrowserWnd.h"
#include "WindowTimers.h"

#include <functional>
#include <memory>
#include <string>

class CDirectoryPictureSet;
class CGDImage;
class CZuriraZaruvAirport;

// What a click on a help menu entry does.
struct SHelpAction {
    enum Kind { None, Topic, Image, SearchPage };
    Kind kind = None;
    std::string name;   // the help topic's block or the picture's file name

    bool operator==(const SHelpAction&) const = default;
};

class CZuriraZaruvBaseDlg : public CBrowserWnd {
public:
    // The pages a page asks its parent to show.
    enum Page { SearchPage, ResultsPage, AirportPage, AirspacePage, OffFieldPage };
    static constexpr UINT kPrintTimer = 1100;
    // The airport pages' pictures: read, then written scaled, then full size.
    static constexpr UINT kPictureTimer = 1000;
    static constexpr UINT kFullSizeTimer = 1001;
    static constexpr UINT kScaledTimer = 1002;

    // Receives what a page posts to its parent window (message, wParam).
    using ParentSink = std::function<void(UINT message, WPARAM wParam)>;

    CZuriraZaruvBaseDlg();
    ~CZuriraZaruvBaseDlg() override;

    void SetParentSink(ParentSink sink) { m_parentSink = std::move(sink); }
    // The pictures this page writes and prints, shared by the pages of one
    // window; each page starts with a set of its own.
    void SetPictureSet(std::shared_ptr<CDirectoryPictureSet> pictures) { m_pictures = std::move(pictures); }
    CDirectoryPictureSet& Pictures() const { return *m_pictures; }
    // Stores the airport and rebuilds the page for it.
    void SetAirport(CZuriraZaruvAirport* airport);
    CZuriraZaruvAirport* GetAirport() const { return m_pAirport; }
    // Shows the template block of that name (none: an empty page).
    void LoadTemplateBlock(const std::string& name);
    virtual void BuildPage() {}

    // Whether a picture of the page is still being read or written; once
    // not, the page loads none until it is given an airport again.
    bool PicturesPending() const;

    // Deletes a picture of the settings folder's "Local" folder; errors ignored.
    static void DeleteLocalImage(const std::string& name);
    // Deletes a full-size picture and forgets its size, so that the print
    // preview does not look for it until it is written again.
    void DeleteFullSizePicture(const std::string& name, int slot);
    // The settings folder's "Local" folder, ending in a separator.
    static std::string LocalFolder();
    static std::string AppFolder();

    // The HTML builders every page shares.
    static void BuildNavMenu(std::string& html);
    static std::string BuildHelpMenuItem(int helpNumber);
    static void BuildTabButton(std::string& out, int on, const std::string& caption, const std::string& id);
    static void BuildHeaderTable(std::string& out, const std::string& title, const std::string& divId,
                                 const std::string& rightText);
    // The footer row of the airport pages, width pixels wide.
    static std::string FooterRow(int width);
    // The airport pages' frame: menu, title, tabs, print row, the content
    // rows and the footer.
    static std::string AirportPageFrame(const std::string& contentRows);
    // "State, City; Name (IDENT)".
    static std::string PageTitle(const CZuriraZaruvAirport& airport);
    // The picture read, when it has pixels; null when it has none or its
    // file is missing.
    static CGDImage* PictureWithPixels(const std::function<CGDImage*()>& read);
    // What help menu entry number does.
    static SHelpAction HelpMenuAction(int helpNumber);
    // A help topic's text with its pictures pointed at the application folder.
    static std::string HelpTopicText(std::string text, const std::string& appFolder);

protected:
    // Binds the shared clicks that this page offers.
    void BindFrameClicks(bool tabs, bool print);
    void PostToParent(UINT message, WPARAM wParam);
    // The timer handler of the page; the frame handles the print timer.
    virtual void OnTimer(UINT id);
    CWindowTimers& Timers() { return m_timers; }

    // Stops the picture timers.
    void StopPictureTimers();

    // The shared tab buttons and the print-size selection, the one chosen
    // being selected.
    void BuildTabs(Page selected);

    CZuriraZaruvAirport* m_pAirport = nullptr;

private:
    void OnHelpMenu(const SClickedElement& element);
    void OnPrint();
    void ShowHelpTopic(const std::string& name);
    static void ShowHtmlDialog(const std::string& path, QWidget* parent);

    ParentSink m_parentSink;
    std::shared_ptr<CDirectoryPictureSet> m_pictures;
    CWindowTimers m_timers;
};
