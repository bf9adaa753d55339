#include "TabChartRightPane.h"

#include "AppGlobals.h"
#include "Edition.h"
#include "IconList.h"
#include "NotifyCodes.h"
#include "ServerBase.h"
#include "TabChartBottonPane.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "TabChartTopPane.h"
#include "ToolBarWnd.h"
#include "WinApp.h"

#include <QLabel>

#include <algorithm>
#include <span>

namespace {

constexpr UINT kInnerSplitId = 2002;
constexpr UINT kMapTemplate = 255;
constexpr UINT kProfileTemplate = 256;

constexpr int kToolBarTop = 4;
constexpr int kToolBarHeight = 30;

// The status box sits right of the toolbar, past the room of the chart-type
// and level choices.
constexpr int kStatusLeftOfToolBar = 165;
constexpr int kStatusWidth = 100;
constexpr int kStatusHeight = 29;
constexpr int kStatusLargestPoints = 10;

// The map's mouse-mode buttons, and the codes that set and ask for the mode.
constexpr int kFirstModeButton = 52;
constexpr int kModeCount = 5;
constexpr int kFirstModeCode = 63;
constexpr int kQueryMouseMode = 142;
constexpr int kSearchButton = 58;
constexpr int kShowRouteButton = 61;
constexpr int kProfileButton = 62;
constexpr int kNexradButton = 57;

constexpr int kMapNexradQuery = 57;

struct SToolBarButton {
    int id;
    const char* image;
    const char* tooltip;
    // The notification a click broadcasts; 0 for the buttons the pane
    // handles itself (the map's mouse modes).
    int notifyCode;
    // False greys the button.
    bool available;
};

constexpr SToolBarButton kButtons[] = {
    {kSearchButton, "buttonsearch.png", "Search", NOTIFY_OPEN_SEARCH, true},
    {51, "buttonchoice2.png", "Chart Preferences", NOTIFY_OPEN_PREFERENCES, true},
    {52, "buttonhand.png", "Map: Move Mode", 0, true},
    {53, "buttonpointer.png", "Map: Router Mode", 0, true},
    {54, "buttonruler.png", "Map: Ruler Mode", 0, true},
    {55, "buttonszoomin.png", "Map: Zoom In Mode", 0, true},
    {56, "buttonszoomout.png", "Map: Zoom Out Mode", 0, true},
    {kShowRouteButton, "buttonviewroute.png", "Show Route", NOTIFY_SHOW_ROUTE, true},
    {kNexradButton, "buttonweather.png", "Toggle Nexrad Overlay", NOTIFY_CHART_SHOW_NEXRAD, true},
    {kProfileButton, "buttonprofile.png", "Toggle Profile Display", NOTIFY_CHART_COMMAND, true},
};

// Only the professional edition has the emergency and in-flight screens.
constexpr SToolBarButton kEditionButtons[] = {
    {505, "buttonemergency.png", "EMERGENCY LAND", NOTIFY_EMERGENCY_LAND, true},
    {581, "buttoninflight.png", "In-Flight", NOTIFY_LAUNCH_INFLIGHT, true},
};

// The available button that broadcasts its notification when clicked; null
// for the others.
const SToolBarButton* FindBroadcastingButton(int id)
{
    for (const std::span<const SToolBarButton> table :
         {std::span<const SToolBarButton>(kButtons), std::span<const SToolBarButton>(kEditionButtons)})
        for (const SToolBarButton& button : table)
            if (button.id == id && button.notifyCode != 0 && button.available)
                return &button;
    return nullptr;
}

const CGDImage* FindIcon(const char* name)
{
    const CIconList* icons = ShellGlobals().icons;
    return icons ? icons->FindImage(name) : nullptr;
}

} // namespace

CTabChartRightPane::CTabChartRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pInnerSplit(new CSplitWnd)
{
    if (const CWinApp* app = CWinApp::GetApp())
        m_nProfileShown = app->GetProfileInt("ToolWindows", "ShowProfile", 1);
    m_pInnerSplit->SetOrientation(1);
    m_pInnerSplit->Create(this, "ChartPanel", kInnerSplitId);
    m_pMapPane = new CTabChartTopPane(kMapTemplate, m_pInnerSplit);
    m_pInnerSplit->SetTopPane(m_pMapPane, kMapTemplate, PANE_DIALOG);
    m_pInnerSplit->SetBottomPane(new CTabChartBottonPane(kProfileTemplate, m_pInnerSplit), kProfileTemplate,
                                 PANE_DIALOG);
    CreateToolBar();
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QString::fromLatin1(kStatusName));
    m_pStatus->setAutoFillBackground(true);
    QPalette palette = m_pStatus->palette();
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    palette.setColor(QPalette::WindowText, Qt::black);
    m_pStatus->setPalette(palette);
    m_pStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pStatus->setContentsMargins(3, 1, 0, 0);
    // Downloads that ended before the tab was first shown (the one of the
    // start often ends before the main window is made).
    if (g_pWinds)
        m_strWindsText = "Winds: Okay";
    if (g_bTFRFailed)
        m_strTFRText = TfrFailedText();
    else if (g_pTFRList)
        m_strTFRText = "TFRs: Okay";
    RecalcLayout();
    UpdateButtonStates();
    ShowStatus();
}

CTabChartRightPane::~CTabChartRightPane()
{
    // The inner split window deletes the map and profile panes with itself.
    delete m_pInnerSplit;
    delete m_pToolBar;
}

void CTabChartRightPane::CreateToolBar()
{
    m_pToolBar = new CToolBarWnd(FindIcon("toolbarbackground.png"), this);
    const auto add = [this](const SToolBarButton& button) {
        m_pToolBar->AddButton(FindIcon(button.image), button.id, button.tooltip);
        m_pToolBar->SetButtonEnabled(button.id, button.available);
    };
    for (const SToolBarButton& button : kButtons)
        add(button);
    if (g_nEdition == EDITION_MAPCRATE_PRO)
        for (const SToolBarButton& button : kEditionButtons)
            add(button);
    m_pToolBar->SetClickHandler([this](int id) { OnToolBarButton(id); });
    m_pToolBar->show();
}

void CTabChartRightPane::OnToolBarButton(int commandId)
{
    if (const SToolBarButton* button = FindBroadcastingButton(commandId)) {
        if (CWinApp* app = CWinApp::GetApp())
            app->Notify(button->notifyCode, nullptr);
        return;
    }
    const int mode = commandId - kFirstModeButton;
    if (mode < 0 || mode >= kModeCount)
        return;
    m_pInnerSplit->NotifyPanes(kFirstModeCode + mode, nullptr);
    UpdateButtonStates();
}

void CTabChartRightPane::UpdateButtonStates()
{
    int mouseMode = 0;
    m_pInnerSplit->NotifyPanes(kQueryMouseMode, &mouseMode);
    for (int i = 0; i < kModeCount; ++i)
        m_pToolBar->SetButtonState(kFirstModeButton + i, mouseMode == kFirstModeCode + i ? 1 : 0);
    m_pToolBar->SetButtonState(kProfileButton, m_nProfileShown ? 1 : 0);
    int nexradShown = 0;
    m_pInnerSplit->NotifyPanes(kMapNexradQuery, &nexradShown);
    m_pToolBar->SetButtonState(kNexradButton, nexradShown ? 1 : 0);
}

void CTabChartRightPane::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    CSplitDialog::SetRouteData(route, pending);
    m_pInnerSplit->SetPaneRouteData(route, pending);
}

int CTabChartRightPane::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_CHART_COMMAND:
        ToggleProfile();
        break;
    case NOTIFY_WINDS_IMPORTED:
        if (data) {
            m_strWindsText = "Winds: " + std::to_string(*static_cast<const int*>(data));
            ShowStatus();
        }
        break;
    case NOTIFY_WINDS_OKAY:
        m_strWindsText = "Winds: Okay";
        ShowStatus();
        break;
    case NOTIFY_WINDS_FAILED:
        // The import that counted its bytes here ended without winds: the
        // map keeps the ones it has, if any.
        m_strWindsText = g_pWinds ? "Winds: Okay" : "Winds: ERROR";
        ShowStatus();
        break;
    case NOTIFY_TFR_TEXT:
        m_strTFRText = "TFRs: Okay";
        ShowStatus();
        break;
    case NOTIFY_TFR_FAILED:
        m_strTFRText = TfrFailedText();
        ShowStatus();
        break;
    default:
        break;
    }
    m_pInnerSplit->NotifyPanes(code, data);
    // The overlay's button shows whether the map now holds an image.
    if (code == NOTIFY_SHOW_NEXRAD)
        UpdateButtonStates();
    return 0;
}

std::string CTabChartRightPane::TfrFailedText()
{
    // With no server to ask nothing went wrong: there is nothing to download.
    return IsServerBaseSet() ? "TFRs: ERROR" : "TFRs: Not set up";
}

void CTabChartRightPane::ShowStatus()
{
    const QString text = QString::fromStdString(m_strWindsText + "\n" + m_strTFRText);
    QFont font = m_pStatus->font();
    const int room = kStatusWidth - 3;
    for (int points = kStatusLargestPoints; points > 1; --points) {
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        if (metrics.boundingRect(QRect(0, 0, 1000, 1000), 0, text).width() <= room)
            break;
    }
    m_pStatus->setFont(font);
    m_pStatus->setText(text);
}

void CTabChartRightPane::ToggleProfile()
{
    m_nProfileShown = m_nProfileShown ? 0 : 1;
    RecalcLayout();
    UpdateButtonStates();
    if (CWinApp* app = CWinApp::GetApp())
        app->WriteProfileInt("ToolWindows", "ShowProfile", m_nProfileShown);
}

void CTabChartRightPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}

void CTabChartRightPane::RecalcLayout()
{
    const int height = this->height();
    m_pInnerSplit->setGeometry(0, kControlStripPx, width(), std::max(0, height - kControlStripPx));
    // Without the profile its pane lies below the visible area.
    m_pInnerSplit->SetSplitPosition(height - GetProfileHeight() - kControlStripPx);
    m_pToolBar->setGeometry(0, kToolBarTop, m_pToolBar->GetTotalWidth(), kToolBarHeight);
    if (m_pStatus)
        m_pStatus->setGeometry(m_pToolBar->GetTotalWidth() + kStatusLeftOfToolBar, kToolBarTop, kStatusWidth,
                               kStatusHeight);
}
