#pragma once
// A modal dialog that shows one web page (a file of the program, a help
// picture) above a Close button.

#include <QDialog>

#include <string>

class QPushButton;
class QWebEngineView;

// The shell has the full Help window of this name; the directory's pages
// keep this plain one in their own namespace, so the two never meet.
namespace DirectoryPages {

class CHTMLDialog : public QDialog {
public:
    CHTMLDialog(const std::string& title, int width, int height, QWidget* parent);

    // The address shown when the dialog opens.
    void SetPageAddress(const std::string& address) { m_strAddress = address; }
    const std::string& GetPageAddress() const { return m_strAddress; }
    QWebEngineView* GetBrowser() const { return m_pBrowser; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The browser above a 40-pixel band, Close at the band's right.
    virtual void RecalcLayout();

private:
    std::string m_strAddress;
    bool m_bNavigated = false;
    QWebEngineView* m_pBrowser;
    QPushButton* m_pClose;
};

} // namespace DirectoryPages
