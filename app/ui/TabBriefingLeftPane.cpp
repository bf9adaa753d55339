/*
 * Lists the saved briefings and downloaded charts found on disk and announces what the pilot picks
 * through the application's notifications. FillTextList and FillChartTree rebuild the two views
 * from folder snapshots, at the start and again when a DUATS status is hidden or briefings are
 * deleted. List rows index m_briefingNames, and chart items carry addresses of objects held in
 * m_treeObjects, so each view and its backing store must be rebuilt together. Signals are blocked
 * during a rebuild so that it announces nothing.
 */
#include "TabBriefingLeftPane.h"

#include "AppGlobals.h"
#include "DUATSCommandDlg.h"
#include "DirInfo.h"
#include "DuatsShellContext.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "RootTime.h"
#include "ShellGlobals.h"
#include "TreeWeatherObject.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"
#include "WinApp.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace {

// The DUATS weather-graphics regions whose catalogues title the charts, in
// the order a code is looked up.
constexpr std::array kCatalogRegions = {12, 13, 14, 15, 16, 22};
constexpr std::size_t kStampLength = 14;

// Does nothing when there is no application object.
void Announce(int code, void* data)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(code, data);
}

// "September 10, 2012 (08:30)" for a name that starts with YYYYMMDDhhmmss.
std::string LongDateOfStamp(const std::string& name)
{
    // Reads a number of fixed width from the name. For "20120910083000", field(0, 4) is 2012 and
    // field(4, 2) is 9. A character that is no digit counts as 0, and a name that ends early
    // yields the digits it has, or 0.
    const auto field = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length && i < name.size(); ++i)
            value = name[i] >= '0' && name[i] <= '9' ? value * 10 + (name[i] - '0') : value * 10;
        return value;
    };
    return CRootTime(field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2)).FormatLongDate();
}

// A NEXRAD loop frame ("x1xreg05.png", or "x1lreg05.png" of an "xnl" chart),
// which plays with its chart and is no chart of its own.
bool IsLoopFrame(const std::string& fileName)
{
    if (fileName.size() < 3 || fileName[0] != 'x')
        return false;
    // "x1xreg05.png" has 'x' third and no 'n' second, so it is a frame; "xnxreg05.png" is a chart.
    // With 'l' third, a second character from 1 to 7 marks a frame, so "xnlreg05.png" is a chart
    // too.
    return fileName[2] == 'x' ? fileName[1] != 'n' : fileName[2] == 'l' && fileName[1] >= '1' && fileName[1] <= '7';
}

// Every snapshot item of the folder, in snapshot order, as name and folder.
template <typename Visit>
void ForEachItem(const CDirInfo& snapshot, Visit&& visit)
{
    // Both strings are reused from item to item, so a visitor that wants to keep one must copy it.
    // Items that GetItem refuses are passed over.
    std::string name;
    std::string relativePath;
    std::uint64_t size = 0;
    for (int i = 0; i < snapshot.GetItemCount(); ++i)
        if (snapshot.GetItem(i, name, relativePath, size))
            visit(name, relativePath);
}

// Loads the chart catalogues once on construction and then answers title lookups from memory, so
// one object serves a whole fill of the tree.
class CChartTitles {
public:
    explicit CChartTitles(const std::string& programFolder)
    {
        for (std::size_t i = 0; i < kCatalogRegions.size(); ++i) {
            try {
                m_catalogs[i].LoadCatalog(kCatalogRegions[i], programFolder);
            } catch (const std::exception&) {
                // A missing catalogue leaves its charts titled by code.
            }
        }
    }
    // The catalogue title of the chart code, else the code itself.
    std::string TitleOf(const std::string& code) const
    {
        // The catalogues are searched in the order of kCatalogRegions; a code found in several
        // takes its title from the first.
        for (const CWeatherFileList& catalog : m_catalogs)
            for (int i = 0; i < catalog.GetSize(); ++i)
                if (const CWeatherFile* chart = catalog.GetChart(i); chart && chart->GetCode() == code)
                    return chart->GetTitle();
        return code;
    }

private:
    std::array<CWeatherFileList, kCatalogRegions.size()> m_catalogs;
};

} // namespace

CTabBriefingLeftPane::CTabBriefingLeftPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent),
      m_pCommands(new CDUATSCommandDlg(MakeDuatsCommandWindowContext(), this)),
      m_pTabs(new QTabBar(this)),
      m_pList(new QListWidget(this)),
      m_pTree(new QTreeWidget(this))
{
    m_pTabs->setObjectName(QString::number(kTabsId));
    m_pTabs->addTab("WX Text");
    m_pTabs->addTab("WX Graphics");
    m_pList->setObjectName(QString::number(kListId));
    m_pList->setUniformItemSizes(true);
    m_pTree->setObjectName(QString::number(kTreeId));
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    // Turns the command dialog into a plain child laid out inside the pane instead of a window of
    // its own. Changing the flags hides a widget, so show() has to come after.
    m_pCommands->setWindowFlags(Qt::Widget);
    m_pCommands->Create();
    m_pCommands->show();

    // Connected after the tabs were added, so the first tab's selection is not announced; ShowTab
    // is called directly below to set the starting view. The index travels inside the data
    // pointer.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) {
        ShowTab(index);
        Announce(NOTIFY_BRIEFING_TAB_CHANGED, reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
    });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) { ShowBriefing(row); });
    // The first line is selected unread, so a click on it must read it too.
    connect(m_pList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowBriefing(m_pList->row(item)); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* item) {
        // The item holds the address of its chart object as a number. A download's heading and the
        // "None downloaded" line carry none, which reads as 0, so they announce nothing.
        auto* chart = item ? reinterpret_cast<CTreeWeatherObject*>(item->data(0, Qt::UserRole).value<quintptr>())
                           : nullptr;
        if (chart)
            Announce(NOTIFY_BRIEFING_SELECTED, chart);
    });
    ShowTab(m_pTabs->currentIndex());
    RecalcLayout();
    FillTextList();
    FillChartTree();
}

// Defined here because the header only declares CTreeWeatherObject, and destroying m_treeObjects
// needs the full type.
CTabBriefingLeftPane::~CTabBriefingLeftPane() = default;

int CTabBriefingLeftPane::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_HIDE_DUATS_STATUS:
    case NOTIFY_BRIEFINGS_DELETED:
        FillTextList();
        FillChartTree();
        break;
    case NOTIFY_BRIEFING_LEFT_REQUEST: OpenBriefingInEditor(); break;
    default: break;
    }
    // The command window hears every code as well, but without its data.
    m_pCommands->OnAppNotify(code);
    return CSplitDialog::OnAppNotify(code, data);
}

std::string CTabBriefingLeftPane::BriefingsFolder() const
{
    // The folder name is appended without a separator, so weatherRoot must end in one.
    return ShellGlobals().weatherRoot + "WeatherBriefings/";
}

void CTabBriefingLeftPane::FillTextList()
{
    // Clearing the list and selecting its first row would otherwise announce a briefing the pilot
    // did not pick.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    std::vector<std::string> names;
    ForEachItem(CDirInfo(BriefingsFolder(), "*.*", ""), [&](const std::string& name, const std::string&) {
        // Names of ten characters or fewer are left out, which also drops entries with an empty
        // name.
        if (name.size() > 10)
            names.push_back(name);
    });
    // The names start with year, month and day, so descending text order puts the newest first.
    // The rows are then added in this same order, which lets ShowBriefing use a row as an index.
    std::sort(names.begin(), names.end(), std::greater<>());
    m_briefingNames = std::move(names);
    for (const std::string& name : m_briefingNames)
        m_pList->addItem(ToQString(LongDateOfStamp(name)));
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
}

void CTabBriefingLeftPane::FillChartTree()
{
    const CChartTitles titles(GetServicesFolder(ShellGlobals().programFolder, ShellGlobals().dataRoot));
    const QSignalBlocker quiet(m_pTree);
    // The items go before the chart objects whose addresses they hold.
    m_pTree->clear();
    m_treeObjects.clear();
    const std::string chartsFolder = ShellGlobals().weatherRoot + "WeatherCharts/";
    const CDirInfo charts(chartsFolder, "*.*", "");
    std::vector<std::string> downloads;
    ForEachItem(charts, [&](const std::string& name, const std::string& relativePath) {
        // An entry without a file name stands for a folder; its relative path is one download,
        // named by its time stamp.
        if (name.empty())
            downloads.push_back(relativePath);
    });
    std::sort(downloads.begin(), downloads.end(), std::greater<>());
    for (const std::string& download : downloads) {
        auto* root = new QTreeWidgetItem(m_pTree, {ToQString(LongDateOfStamp(download))});
        ForEachItem(CDirInfo(chartsFolder, "*.*", download), [&](const std::string& name, const std::string& folder) {
            if (name.empty() || IsLoopFrame(name))
                return;
            // The tree keeps this object's address. Holding it through a unique_ptr keeps that
            // address steady when the vector grows.
            auto& chart = m_treeObjects.emplace_back(std::make_unique<CTreeWeatherObject>(folder + name));
            // The code is the file name less its last four characters: "abc12.png" gives "abc12".
            // A name of four characters or fewer gives an empty code.
            const std::string code = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
            auto* item = new QTreeWidgetItem(root, {ToQString(titles.TitleOf(code))});
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(chart.get())));
        });
    }
    if (downloads.empty()) {
        // A line that cannot be picked says why the tree is empty.
        auto* none = new QTreeWidgetItem(m_pTree, {ToQString(kNoChartsDownloaded)});
        none->setFlags(Qt::NoItemFlags);
        none->setToolTip(0, ToQString(kHowToGetCharts));
    }
}

// List and tree share one place in the pane, so one is shown at a time; an index other than 0 or 1
// hides both.
void CTabBriefingLeftPane::ShowTab(int index)
{
    m_pList->setVisible(index == 0);
    m_pTree->setVisible(index == 1);
}

void CTabBriefingLeftPane::ShowBriefing(int row)
{
    // Qt reports row -1 when nothing is current.
    if (row < 0 || row >= static_cast<int>(m_briefingNames.size()))
        return;
    std::ifstream file(BriefingsFolder() + m_briefingNames[row], std::ios::binary);
    std::ostringstream text;
    // Copying from an empty file sets the fail bit on the output stream, so an empty briefing also
    // ends here.
    if (!file || !(text << file.rdbuf()))
        return;   // an unreadable briefing leaves the text shown
    // Kept in a member because the notification hands out its address, which must stay valid while
    // the receivers read it.
    m_briefingText = text.str();
    Announce(NOTIFY_SHOW_BRIEFING, &m_briefingText);
}

void CTabBriefingLeftPane::OpenBriefingInEditor() const
{
    const int row = m_pList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_briefingNames.size())) {
        AfxMessageBox(kNoBriefingToView, MB_ICONWARNING);
        return;
    }
    // The desktop's own text editor, started without waiting.
    const std::string path = BriefingsFolder() + m_briefingNames[row];
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        AfxMessageBox("The briefing could not be opened in a text editor: the desktop has no program for text "
                      "files.\nIt is kept in\n" + path,
                      MB_ICONWARNING);
}

void CTabBriefingLeftPane::RecalcLayout()
{
    // Below a height of 500 the layout stops shrinking and its lower end is cut off. At 700 the
    // lists run from 26 to 365 and the command window from 370 to 700; at 400 the command window
    // starts at 170 and its last 100 pixels lie outside the pane.
    const int bottom = std::max(height(), 500);
    m_pTabs->setGeometry(0, 0, width(), 24);
    m_pList->setGeometry(5, 26, std::max(0, width() - 5), bottom - 335 - 26);
    m_pTree->setGeometry(5, 26, std::max(0, width() - 5), bottom - 335 - 26);
    m_pCommands->setGeometry(0, bottom - 330, width(), 330);
    update();
}

void CTabBriefingLeftPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}
