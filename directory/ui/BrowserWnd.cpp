/*
 * Hosts a web engine view and bridges its asynchronous work to plain calls. ShowHtml starts a load
 * and clears m_bLoaded; until Loaded sets it again, RunScript queues scripts in m_pendingScripts.
 * Element texts and values live in two lists that ElementScript turns into one script, run after
 * each load and at UpdateData(false). Values come back through ReadValues, clicks through
 * CBrowserPage to the handler registered for the id.
 */
#include "BrowserWnd.h"

#include "HtmlText.h"
#include "QuickSceneRelease.h"
#include "ReplaceAll.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>

namespace {

const char* const kRootMarker = "<!-- #RootPath -->";
const char* const kDataMarker = "<!-- #DataPath -->";

// Page texts are single-byte (ISO 8859-1), as the directory's data is.
std::string JsonText(const std::string& text)
{
    // A JSON string is a valid script literal.
    const QJsonArray wrapped{QString::fromLatin1(text.data(), qsizetype(text.size()))};
    // The JSON document takes an array or an object, so the text is wrapped in an array and the
    // brackets are cut off again: ["ab"] becomes "ab", quotes included.
    const QByteArray json = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2)).toLatin1().toStdString();
}

// A vector, unlike a map, keeps the order in which the ids were first set; setting an id again
// replaces its text in place.
void Keep(std::vector<std::pair<std::string, std::string>>& list, const std::string& id, const std::string& text)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == list.end())
        list.emplace_back(id, text);
    else
        found->second = text;
}

} // namespace

// "C:\Data" becomes "C:/Data/", and an empty folder becomes "/".
std::string SlashedFolder(const std::string& folder)
{
    std::string slashed = folder;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty() || slashed.back() != '/')
        slashed += '/';
    return slashed;
}

std::string FileAddressOfFolder(const std::string& folder)
{
    return FileAddress(SlashedFolder(folder));
}

CBrowserWnd::CBrowserWnd() : m_pView(new QWebEngineView(this))
{
    auto* page = new CBrowserPage(m_pView);
    page->SetClickHandler([this](const SClickedElement& element) { Clicked(element); });
    m_pView->setPage(page);
    m_pView->setContextMenuPolicy(Qt::NoContextMenu);
    // A window hidden behind another holds no picture of its page.
    ReleaseQuickScenesWhileHidden(*m_pView);
    connect(m_pView, &QWebEngineView::loadFinished, this, [this](bool ok) { Loaded(ok); });
}

CBrowserWnd::~CBrowserWnd()
{
    *m_pAlive = false;
}

void CBrowserWnd::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QStringLiteral("BrowserCtrl"));
    m_nId = id;
    // setParent hides a widget, so it has to be shown again.
    show();
}

// Takes effect at the next ShowHtml; a page already shown keeps the old addresses.
void CBrowserWnd::SetFolders(std::string rootFolder, std::string dataFolder)
{
    m_strRootFolder = std::move(rootFolder);
    m_strDataFolder = std::move(dataFolder);
}

std::string CBrowserWnd::ReplaceMarkers(std::string html) const
{
    ReplaceAll(html, kRootMarker, FileAddressOfFolder(m_strRootFolder));
    ReplaceAll(html, kDataMarker, FileAddressOfFolder(m_strDataFolder));
    return html;
}

void CBrowserWnd::ShowHtml(const std::string& html)
{
    m_strHtml = ReplaceMarkers(html);
    // Cleared before the load starts, so that scripts sent from here on wait for the new page
    // instead of running in the old one.
    m_bLoaded = false;
    m_pView->setHtml(QString::fromLatin1(m_strHtml.data(), qsizetype(m_strHtml.size())),
                     QUrl(QString::fromStdString(FileAddressOfFolder(m_strRootFolder))));
}

void CBrowserWnd::LoadHtmlFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    ShowHtml(std::string(text.constData(), std::size_t(text.size())));
}

// Unlike texts and values, this state is not kept, so it has to be set again after another page is
// shown.
void CBrowserWnd::EnableElement(const std::string& id, int enable)
{
    RunScript("(function(){var e=document.getElementById(" + JsonText(id) +
              ");if(e)e.disabled=" + (enable == 1 ? "false" : "true") + ";})()");
}

void CBrowserWnd::SetElementHtml(const std::string& id, const std::string& html)
{
    Keep(m_elementHtml, id, html);
}

std::string CBrowserWnd::GetElementHtml(const std::string& id) const
{
    const auto found =
        std::find_if(m_elementHtml.begin(), m_elementHtml.end(), [&](const auto& entry) { return entry.first == id; });
    return found == m_elementHtml.end() ? std::string() : found->second;
}

void CBrowserWnd::SetElementValue(const std::string& id, const std::string& value)
{
    Keep(m_elementValues, id, value);
}

// Texts go in before values, as a text may create the inputs the values are for. A selection is
// matched by its option's text and falls back to the first option: "Grass" against "Any" and
// "Paved" picks "Any". Ids the page lacks are skipped.
std::string CBrowserWnd::ElementScript() const
{
    std::string script = "(function(){function h(i,t){var e=document.getElementById(i);if(e)e.innerHTML=t;}"
                         "function v(i,t){var e=document.getElementById(i);if(!e)return;"
                         "if(e.tagName==='SELECT'){for(var k=0;k<e.options.length;++k)"
                         "if(e.options[k].text===t){e.selectedIndex=k;return;}e.selectedIndex=0;}else e.value=t;}";
    for (const auto& [id, html] : m_elementHtml)
        script += "h(" + JsonText(id) + "," + JsonText(html) + ");";
    for (const auto& [id, value] : m_elementValues)
        script += "v(" + JsonText(id) + "," + JsonText(value) + ");";
    return script + "})()";
}

void CBrowserWnd::UpdateData(bool fromPage, std::function<void(const Values&)> done)
{
    if (!fromPage) {
        RunScript(ElementScript());
        return;
    }
    std::vector<std::string> ids;
    // Only ids once given to SetElementValue are read back; done is used only in this direction.
    for (const auto& entry : m_elementValues)
        ids.push_back(entry.first);
    ReadValues(ids, [this, done = std::move(done)](const Values& values) {
        // The kept values are updated first, so that OnValuesRead and done already find the new
        // ones.
        for (const auto& [id, value] : values)
            Keep(m_elementValues, id, value);
        OnValuesRead(values);
        if (done)
            done(values);
    });
}

// An id the page lacks is missing from the values, not empty. done must be set, as it is called
// untested.
void CBrowserWnd::ReadValues(const std::vector<std::string>& ids, std::function<void(const Values&)> done)
{
    std::string script = "(function(){var r={};var ids=[";
    for (std::size_t i = 0; i < ids.size(); ++i)
        script += (i ? "," : "") + JsonText(ids[i]);
    script += "];ids.forEach(function(i){var e=document.getElementById(i);if(!e)return;"
              "r[i]=e.tagName==='SELECT'?(e.selectedIndex<0?'':e.options[e.selectedIndex].text):e.value;});"
              "return r;})()";
    RunScript(script, [done = std::move(done)](const QVariant& result) {
        Values values;
        const QVariantMap map = result.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            values[it.key().toStdString()] = it.value().toString().toLatin1().toStdString();
        done(values);
    });
}

void CBrowserWnd::RunScript(const std::string& script, std::function<void(const QVariant&)> done)
{
    if (!m_bLoaded) {
        m_pendingScripts.emplace_back(script, std::move(done));
        return;
    }
    const QString source = QString::fromLatin1(script.data(), qsizetype(script.size()));
    // The callback owns a share of the flag, so it can still test it after the window has gone;
    // this also covers callbacks that captured the window itself, as in UpdateData.
    if (done)
        m_pView->page()->runJavaScript(source, [alive = m_pAlive, done = std::move(done)](const QVariant& result) {
            if (*alive)
                done(result);
        });
    else
        m_pView->page()->runJavaScript(source);
}

void CBrowserWnd::OnClick(const std::string& id, std::function<void(const SClickedElement&)> handler)
{
    m_clickHandlers[id] = std::move(handler);
}

void CBrowserWnd::Clicked(const SClickedElement& element)
{
    // Handled after the engine's report returns: a handler may run a modal
    // window, whose own pages the engine could not draw from inside it.
    QTimer::singleShot(0, this, [this, element] {
        // Looked up when the timer fires, so a handler replaced meanwhile is the one called; the
        // element is captured by copy because the caller's may be gone by then.
        const auto found = m_clickHandlers.find(element.id);
        if (found != m_clickHandlers.end())
            found->second(element);
    });
}

void CBrowserWnd::Loaded(bool)
{
    // Set first, or RunScript would queue the scripts again. A failed load counts as well, so
    // waiting scripts are not held back.
    m_bLoaded = true;
    // The texts set while the page loaded go in first, then what waited.
    auto pending = std::move(m_pendingScripts);
    m_pendingScripts.clear();
    RunScript(ElementScript());
    for (auto& [script, done] : pending)
        RunScript(script, std::move(done));
}

void CBrowserWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pView->setGeometry(0, 0, event->size().width(), event->size().height());
}
