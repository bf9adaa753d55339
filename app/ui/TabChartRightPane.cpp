#include "TabChartRightPane.h"

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "DisplayMapPrefs.h"
#include "Edition.h"
#include "MainFrame.h"
#include "MapBackgrounds.h"
#include "MapWnd.h"
#include "MasterWindList.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PrefsCommands.h"
#include "PrefsDlg.h"
#include "QtText.h"
#include "ServerBase.h"
#include "TabChartBottonPane.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "TabChartTopPane.h"
#include "ToolBarWnd.h"
#include "WinApp.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

constexpr UINT kInnerSplitId = 2002;
constexpr UINT kMapTemplate = 255;
constexpr UINT kProfileTemplate = 256;

constexpr int kChartToolBarTop = 4;
constexpr int kToolBarHeight = 30;

// The chart-type and level choices sit right of the toolbar, the status
// box right of them, each this far from the one before.
constexpr int kGapPx = 5;

// A whole fetch whose reply held no winds aloft hands over an empty list:
// the map then has no winds, and the line must not say they are in.
bool HoldsWinds()
{
    return g_pWinds && g_pWinds->GetSize() > 0;
}
constexpr int kStatusWidth = 100;
constexpr int kStatusHeight = 29;
constexpr int kStatusLargestPoints = 10;

// The map's mouse-mode buttons, and the codes that set and ask for the mode.
constexpr int kFirstModeButton = 52;
constexpr int kModeCount = 5;
constexpr int kFirstModeCode = 63;
constexpr int kQueryMouseMode = 142;
constexpr int kQueryBackground = 143;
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
};

constexpr SToolBarButton kChartButtons[] = {
    {kSearchButton, "buttonsearch.png", "Search", NOTIFY_OPEN_SEARCH},
    {51, "buttonchoice2.png", "Chart Preferences", NOTIFY_OPEN_PREFERENCES},
    {52, "buttonhand.png", "Map: Move Mode", 0},
    {53, "buttonpointer.png", "Map: Router Mode", 0},
    {54, "buttonruler.png", "Map: Ruler Mode", 0},
    {55, "buttonszoomin.png", "Map: Zoom In Mode", 0},
    {56, "buttonszoomout.png", "Map: Zoom Out Mode", 0},
    {kShowRouteButton, "buttonviewroute.png", "Show Route", NOTIFY_SHOW_ROUTE},
    {kNexradButton, "buttonweather.png", "Toggle Nexrad Overlay", NOTIFY_CHART_SHOW_NEXRAD},
    {kProfileButton, "buttonprofile.png", "Toggle Profile Display", NOTIFY_CHART_COMMAND},
};

// The GPS receiver's settings, in the editions that have a receiver; the
// main window's command, offered while no receiver runs.
constexpr SToolBarButton kConfigureGpsButton{CPrefsCommands::kConfigureGpsReceiverCommand, "buttongps.png",
                                             "Configure GPS Receiver", 0};

// Only the professional edition has the emergency and in-flight screens.
constexpr SToolBarButton kEditionButtons[] = {
    {505, "buttonemergency.png", "EMERGENCY LAND", NOTIFY_EMERGENCY_LAND},
    {581, "buttoninflight.png", "In-Flight", NOTIFY_LAUNCH_INFLIGHT},
};

// The button that broadcasts its notification when clicked; null for the
// others.
const SToolBarButton* FindBroadcastingButton(int id)
{
    for (const std::span<const SToolBarButton> table :
         {std::span<const SToolBarButton>(kChartButtons), std::span<const SToolBarButton>(kEditionButtons)})
        for (const SToolBarButton& button : table)
            if (button.id == id && button.notifyCode != 0)
                return &button;
    return nullptr;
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
    CreateMapChoices();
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
    if (HoldsWinds())
        m_strWindsText = "Winds: Okay";
    if (g_bTFRFailed)
        m_strTFRText = TfrFailedText();
    else if (g_pTFRList)
        m_strTFRText = "TFRs: Okay";
    RecalcLayout();
    UpdateButtonStates();
    ShowStatus();
    ShowMapChoices();
}

CTabChartRightPane::~CTabChartRightPane()
{
    // The inner split window deletes the map and profile panes with itself.
    delete m_pInnerSplit;
    delete m_pToolBar;
}

void CTabChartRightPane::CreateToolBar()
{
    m_pToolBar = new CToolBarWnd(FindShellIcon("toolbarbackground.png"), this);
    const auto add = [this](const SToolBarButton& button) {
        m_pToolBar->AddButton(FindShellIcon(button.image), button.id, button.tooltip);
    };
    for (const SToolBarButton& button : kChartButtons)
        add(button);
    if (CPrefsDlg::EditionOffers(CPrefsDlg::kGpsPage, g_nEdition))
        add(kConfigureGpsButton);
    if (g_nEdition == EDITION_MAPCRATE_PRO)
        for (const SToolBarButton& button : kEditionButtons)
            add(button);
    m_pToolBar->SetClickHandler([this](int id) { OnToolBarButton(id); });
    m_pToolBar->show();
}

void CTabChartRightPane::CreateMapChoices()
{
    m_pChartType = new QComboBox(this);
    m_pChartType->setObjectName(QString::number(kChartTypeChoiceId));
    for (const std::string& name : MapBackgroundNames(ShellGlobals().portable))
        m_pChartType->addItem(ToQString(name));
    m_pLevel = new QComboBox(this);
    m_pLevel->setObjectName(QString::number(kLevelChoiceId));
    const CDisplayMapPrefs* display = m_pMapPane->GetMapWnd()->GetDisplayPrefs();
    for (int level = 1; level <= display->GetZoomLevelCount(); ++level)
        m_pLevel->addItem(QStringLiteral("Level %1").arg(level));
    // Only the pilot's choice acts; the map's own changes are only shown.
    connect(m_pLevel, &QComboBox::activated, this, [this](int index) { OnLevelChosen(index); });
    connect(m_pChartType, &QComboBox::textActivated, this,
            [this](const QString& name) { OnChartTypeChosen(name.toStdString()); });
}

void CTabChartRightPane::ShowMapChoices()
{
    int level = 0;
    m_pInnerSplit->NotifyPanes(NOTIFY_PANEL_QUERY_ZOOM, &level);
    m_pLevel->setCurrentIndex(level - 1);
    int background = 0;
    m_pInnerSplit->NotifyPanes(kQueryBackground, &background);
    m_pChartType->setCurrentIndex(m_pChartType->findText(ToQString(MapBackgroundName(background))));
}

void CTabChartRightPane::OnLevelChosen(int index)
{
    m_pInnerSplit->NotifyPanes(NOTIFY_CHART_ZOOM, reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
}

void CTabChartRightPane::OnChartTypeChosen(const std::string& name)
{
    int chartType = MapBackgroundCode(name);
    if (theAllPrefs) {
        theAllPrefs->GetDisplayMapPrefs()->SetBackground(chartType);
        if (!theAllPrefs->Save())
            AfxMessageBox("The preferences could not be saved.", MB_ICONWARNING);
    }
    if (CWinApp* app = CWinApp::GetApp())
        app->Notify(NOTIFY_CHART_OPTIONS_CHANGED, &chartType);
}

void CTabChartRightPane::OnToolBarButton(int commandId)
{
    if (commandId == CPrefsCommands::kConfigureGpsReceiverCommand) {
        if (auto* frame = dynamic_cast<CMainFrame*>(window()))
            frame->RouteCommand(CPrefsCommands::kConfigureGpsReceiverCommand);
        return;
    }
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
    CMovingMapCtrl* gps = ShellGlobals().gps;
    m_pToolBar->SetButtonEnabled(CPrefsCommands::kConfigureGpsReceiverCommand, !(gps && gps->IsDeviceActive()));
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
        m_strWindsText = HoldsWinds() ? "Winds: Okay" : "Winds: None";
        ShowStatus();
        break;
    case NOTIFY_WINDS_FAILED:
        // The import that counted its bytes here ended without winds: the
        // map keeps the ones it has, if any.
        m_strWindsText = HoldsWinds() ? "Winds: Okay" : "Winds: ERROR";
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
    if (code == NOTIFY_SHOW_NEXRAD || code == NOTIFY_GPS_STARTED || code == NOTIFY_GPS_STOPPED)
        UpdateButtonStates();
    // A level or chart type set elsewhere (the map's zoom, a view script,
    // the preferences) shows in the choices.
    if (code == NOTIFY_MAP_VIEW_CHANGED || code == NOTIFY_CHART_ZOOM || code == NOTIFY_CHART_OPTIONS_CHANGED ||
        code == NOTIFY_MAP_SETTINGS_CHANGED)
        ShowMapChoices();
    return 0;
}

std::string CTabChartRightPane::TfrFailedText()
{
    // With no server to ask nothing went wrong: there is nothing to download.
    return IsServerBaseSet() ? "TFRs: ERROR" : "TFRs: Not set up";
}

void CTabChartRightPane::ShowStatus()
{
    const QString text = ToQString(m_strWindsText + "\n" + m_strTFRText);
    QFont font = m_pStatus->font();
    // Inside the label's margins of 3 px left and 1 px at the top.
    const QSize room(kStatusWidth - 3, kStatusHeight - 1);
    for (int points = kStatusLargestPoints; points > 1; --points) {
        font.setPointSize(points);
        const QRect drawn = QFontMetrics(font).boundingRect(QRect(0, 0, 1000, 1000), 0, text);
        if (drawn.width() <= room.width() && drawn.height() <= room.height())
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
    m_pToolBar->setGeometry(0, kChartToolBarTop, m_pToolBar->GetTotalWidth(), kToolBarHeight);
    // Each choice as wide as its longest entry, centred on the toolbar's height.
    int left = m_pToolBar->GetTotalWidth() + kGapPx;
    for (QComboBox* choice : {m_pChartType, m_pLevel}) {
        const QSize size = choice->sizeHint();
        choice->setGeometry(left, kChartToolBarTop + (kToolBarHeight - size.height()) / 2, size.width(), size.height());
        left += size.width() + kGapPx;
    }
    if (m_pStatus)
        m_pStatus->setGeometry(left, kChartToolBarTop, kStatusWidth, kStatusHeight);
}
