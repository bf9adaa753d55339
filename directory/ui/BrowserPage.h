#pragma once
// The web page under a browser window: it shows only the text it is given,
// refuses every navigation away from it, and reports the clicks the page's
// script catches (an element id with its attributes) to its window.

#include <QWebEnginePage>

#include <functional>
#include <map>
#include <string>

// A clicked element: its id and its attributes by name in upper case.
struct SClickedElement {
    std::string id;
    std::map<std::string, std::string> attributes;

    // The attribute's text; empty when the element has none.
    std::string Attribute(const std::string& name) const;
};

class CBrowserPage : public QWebEnginePage {
public:
    using ClickHandler = std::function<void(const SClickedElement&)>;

    explicit CBrowserPage(QObject* parent);
    void SetClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }

    // The script that reports clicks on elements with an id (or a parent
    // with one) instead of following them.
    static const char* ClickScript();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    ClickHandler m_onClick;
};
