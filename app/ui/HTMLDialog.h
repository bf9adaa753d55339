#pragma once
// A resizable window that shows one web page, with a Close button: the Help
// Manual, Change History and News windows. "Help" and "Change History"
// reopen at the size they were closed at, centred; other titles always open
// at the size they are made with.

#include "SEDialogEx.h"

#include <string>

class QWebEngineView;

class CHTMLDialog : public CSEDialogEx {
public:
    static constexpr int kBrowserId = 2002;
    // The strip below the page that holds the Close button.
    static constexpr int kButtonStripHeight = 40;

    // width and height in dialog units.
    CHTMLDialog(std::string title, int width, int height, QWidget* parent = nullptr);

    // The page to show; set before the window is made.
    void SetPageAddress(const std::string& address) { m_strPageAddress = address; }
    const std::string& GetPageAddress() const { return m_strPageAddress; }
    const std::string& GetTitle() const { return m_strTitle; }
    QWebEngineView* GetBrowser() const { return m_pBrowser; }

protected:
    void OnInitDialog() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void RecalcLayout();

private:
    // Takes the saved size of the window's title, when it has one.
    void RestoreSavedSize();
    void StoreSize() const;

    std::string m_strTitle;
    std::string m_strPageAddress;
    QWebEngineView* m_pBrowser = nullptr;
};
