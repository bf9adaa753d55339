#pragma once
// A child window that shows a page of HTML the program builds itself in the
// embedded web engine. Two markers in the text become file addresses of the
// program's folders. The engine answers asynchronously: element texts are
// kept here and pushed into the page once it has loaded, values are read
// back through callbacks, and clicks arrive through the handlers registered
// by element id.

#include "BrowserPage.h"
#include "Types.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWebEngineView;

class CBrowserWnd : public QWidget {
public:
    using Values = std::map<std::string, std::string>;

    CBrowserWnd();
    ~CBrowserWnd() override;

    // Makes the window a visible child of parent with the control id.
    void Create(QWidget* parent, UINT id);
    UINT GetDlgCtrlID() const { return m_nId; }

    // Shows the text with "<!-- #RootPath -->" and "<!-- #DataPath -->"
    // replaced by the file addresses of rootFolder and dataFolder.
    void ShowHtml(const std::string& html);
    // Shows a whole file; a file that cannot be read leaves the page as it is.
    void LoadHtmlFile(const std::string& path);
    // Enables (1) or disables (any other value) the element; none: nothing.
    void EnableElement(const std::string& id, int enable);

    // The folders the markers stand for (each with or without its separator).
    void SetFolders(std::string rootFolder, std::string dataFolder);
    // The text after the markers were replaced.
    const std::string& GetHtml() const { return m_strHtml; }
    // The markers replaced in html.
    std::string ReplaceMarkers(std::string html) const;

    // The inner HTML of an element, pushed with the next UpdateData(false).
    void SetElementHtml(const std::string& id, const std::string& html);
    // The inner HTML last set for the element; empty when none was.
    std::string GetElementHtml(const std::string& id) const;
    // The value of an input or the chosen text of a selection.
    void SetElementValue(const std::string& id, const std::string& value);
    // Pushes every element text and value into the page (false), in the
    // order they were first set; true reads the values back through done.
    void UpdateData(bool fromPage, std::function<void(const Values&)> done = {});
    // Reads the values of the given inputs and selections.
    void ReadValues(const std::vector<std::string>& ids, std::function<void(const Values&)> done);
    // Runs a script in the page once it has loaded.
    void RunScript(const std::string& script, std::function<void(const QVariant&)> done = {});

    // Calls handler for clicks on elements with this id.
    void OnClick(const std::string& id, std::function<void(const SClickedElement&)> handler);

    bool IsLoaded() const { return m_bLoaded; }
    QWebEngineView* GetView() const { return m_pView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The page's own values after they were read back from the page.
    virtual void OnValuesRead(const Values&) {}

private:
    void Clicked(const SClickedElement& element);
    void Loaded(bool ok);
    std::string ElementScript() const;

    UINT m_nId = 0;
    QWebEngineView* m_pView;
    std::string m_strHtml;
    std::string m_strRootFolder;
    std::string m_strDataFolder;
    bool m_bLoaded = false;
    // Cleared when the window goes: the engine answers scripts still running
    // while it tears its page down, after this window's members are gone.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    std::vector<std::pair<std::string, std::string>> m_elementHtml;
    std::vector<std::pair<std::string, std::string>> m_elementValues;
    std::vector<std::pair<std::string, std::function<void(const QVariant&)>>> m_pendingScripts;
    std::map<std::string, std::function<void(const SClickedElement&)>> m_clickHandlers;
};

// A folder as the start of a file address ("file:///..."/), backslashes
// turned into slashes, ending in a slash.
std::string FileAddressOfFolder(const std::string& folder);
// The folder with its backslashes turned into slashes, ending in a slash.
std::string SlashedFolder(const std::string& folder);
