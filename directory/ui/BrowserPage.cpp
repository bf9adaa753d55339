/*
 * Turns clicks in the page into calls of a C++ handler. The constructor installs ClickScript for
 * the documents the page loads; the script writes a marked line of JSON to the console, and
 * javaScriptConsoleMessage picks that line out, rebuilds the element and calls m_onClick.
 * acceptNavigationRequest is the second barrier, for links the script lets through.
 */
#include "BrowserPage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Must stay equal to the prefix written out in ClickScript, or no click is recognised.
const QString kClickMark = QStringLiteral("qz-click:");

} // namespace

std::string SClickedElement::Attribute(const std::string& name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

// A click on a picture without an id inside a link with id "a1" reports "a1". Where no ancestor
// has an id, the script returns before preventDefault, and a link there is stopped by
// acceptNavigationRequest.
const char* CBrowserPage::ClickScript()
{
    // Links and buttons of the page act through the program, never by
    // themselves: the nearest element with an id is reported.
    return R"JS(
document.addEventListener('click', function (event) {
    var element = event.target;
    while (element && element !== document && !element.id)
        element = element.parentNode;
    if (!element || element === document)
        return;
    var attributes = {};
    for (var i = 0; i < element.attributes.length; ++i)
        attributes[element.attributes[i].name.toUpperCase()] = element.attributes[i].value;
    var tag = element.tagName;
    var follows = event.target.closest('a,input[type=submit],input[type=button],button');
    if (follows || tag === 'A' || tag === 'IMG')
        event.preventDefault();
    console.log('qz-click:' + JSON.stringify({id: element.id, attributes: attributes}));
}, true);
document.addEventListener('submit', function (event) { event.preventDefault(); }, true);
)JS";
}

CBrowserPage::CBrowserPage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("qz-clicks"));
    script.setSourceCode(QString::fromLatin1(ClickScript()));
    // Installed at creation, so the listeners are there before the page's content can be clicked.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    scripts().insert(script);
}

bool CBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // The program's own text arrives as a typed data address; nothing else
    // may replace it.
    return type == NavigationTypeTyped && isMainFrame && url.scheme() == QStringLiteral("data");
}

void CBrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&)
{
    if (!message.startsWith(kClickMark) || !m_onClick)
        return;
    // Text that is not valid JSON parses to an empty object, which gives an element with an empty
    // id.
    const QJsonObject click = QJsonDocument::fromJson(message.mid(kClickMark.size()).toUtf8()).object();
    SClickedElement element;
    element.id = click.value(QStringLiteral("id")).toString().toStdString();
    const QJsonObject attributes = click.value(QStringLiteral("attributes")).toObject();
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        element.attributes[it.key().toStdString()] = it.value().toString().toStdString();
    m_onClick(element);
}
