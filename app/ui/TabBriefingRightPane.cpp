/*
 * Shows either the text of a briefing or a weather chart, as the notifications from the
 * application direct. OnAppNotify unpacks each code's data and passes it to ShowText, ShowView,
 * ExportPdf or the chart window. ShowText remembers the text and the document revision it left
 * behind, so that it can tell a growing session from a new briefing or an edited one.
 */
#include "TabBriefingRightPane.h"

#include "BriefEdit.h"
#include "BriefingPdf.h"
#include "FileException.h"
#include "FontList.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "PlateButtons.h"
#include "QtText.h"
#include "ShellGlobals.h"
#include "ToolBarWnd.h"
#include "TreeWeatherObject.h"
#include "WeatherChartWnd.h"
#include "WinApp.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <filesystem>

namespace {

constexpr SPlateButton kBriefingButtons[] = {
    {CTabBriefingRightPane::kCmdViewInEditor, "briefing.png", "View Briefing in Notepad"},
    {CTabBriefingRightPane::kCmdExpand, "expandimage.png", "Toggle Weather Chart Expansion"},
};
constexpr const char* kFontSizes[] = {"Small", "Medium", "Large", "Very Large"};
// Index of "Medium" in kFontSizes.
constexpr int kMediumFont = 1;
constexpr int kToolBarStripPx = 35;

} // namespace

CTabBriefingRightPane::CTabBriefingRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent),
      m_pToolBar(MakePlateToolBar(this, kBriefingButtons, [this](int id) { OnToolBarButton(id); })),
      m_pChartWnd(new CWeatherChartWnd(ShellGlobals().weatherRoot,
                                       CWinApp::GetApp() ? CWinApp::GetApp()->GetProfile() : nullptr, this)),
      m_pFontSize(new QComboBox(this)),
      m_pEdit(new CBriefEdit(this))
{
    m_pChartWnd->setObjectName("WeatherWnd");
    m_pFontSize->setObjectName(QString::number(kFontSizeId));
    for (const char* size : kFontSizes)
        m_pFontSize->addItem(size);
    m_pEdit->setObjectName(QString::number(kEditId));
    m_pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pEdit->setPlaceholderText(kNoBriefingShown);
    // Filling the box has already made its first entry current. Connecting before the next line
    // lets the change from 0 to 1 run ApplyFontSize and give the editor its first font.
    connect(m_pFontSize, &QComboBox::currentIndexChanged, this, [this](int index) { ApplyFontSize(index); });
    m_pFontSize->setCurrentIndex(kMediumFont);
    ShowView(m_nShownView);
    m_pToolBar->SetButtonState(kCmdExpand, m_pChartWnd->GetExpand());
    RecalcLayout();
}

// What the data pointer means depends on the code: a string, a session, a chart object or, for a
// tab change, the index itself in place of an address.
int CTabBriefingRightPane::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_PANEL_BRIEFING_PDF:
        if (data)
            ExportPdf(*static_cast<const std::string*>(data));
        break;
    case NOTIFY_SHOW_BRIEFING:
        if (data)
            ShowText(*static_cast<const std::string*>(data));
        break;
    case NOTIFY_BRIEFING_SESSION:
        m_pEdit->SetSession(static_cast<CProcessCommands*>(data));
        m_pEdit->setFocus();
        break;
    case NOTIFY_BRIEFING_SELECTED:
        if (data)
            m_pChartWnd->ShowChart(static_cast<const CTreeWeatherObject*>(data)->GetPath());
        break;
    case NOTIFY_BRIEFING_TAB_CHANGED:
        ShowView(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
        break;
    default: break;
    }
    return CSplitDialog::OnAppNotify(code, data);
}

void CTabBriefingRightPane::ShowText(const std::string& text)
{
    // A live session's text grows at its end, tick by tick: only what is new
    // is added, so a long briefing is not laid out again each time.
    const bool grows = m_pEdit->document()->revision() == m_nShownRevision && text.size() > m_shownText.size() &&
                       text.compare(0, m_shownText.size(), m_shownText) == 0;
    if (grows) {
        QTextCursor end(m_pEdit->document());
        end.movePosition(QTextCursor::End);
        end.insertText(ToQString(text.substr(m_shownText.size())));
    } else if (text != m_shownText || m_pEdit->document()->revision() != m_nShownRevision) {
        // Taken when the text differs or the document was edited since. The same text over an
        // untouched document skips this and leaves the document as it is.
        m_pEdit->setPlainText(ToQString(text));
    }
    m_shownText = text;
    // Read after the change, since inserting or setting text raises the revision too. Read
    // earlier, it would make the next call take the pane's own change for an edit and set the
    // whole text again.
    m_nShownRevision = m_pEdit->document()->revision();
    m_pEdit->verticalScrollBar()->setValue(m_pEdit->verticalScrollBar()->maximum());
    m_pEdit->setFocus();
}

void CTabBriefingRightPane::OnToolBarButton(int commandId)
{
    switch (commandId) {
    case kCmdViewInEditor:
        // The left pane knows which briefing is selected, so the request goes out as a
        // notification, which it answers by opening the file.
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_BRIEFING_LEFT_REQUEST, nullptr);
        break;
    case kCmdExpand:
        m_pChartWnd->SetExpand(!m_pChartWnd->GetExpand());
        // The button shows the state read back from the chart window.
        m_pToolBar->SetButtonState(kCmdExpand, m_pChartWnd->GetExpand());
        break;
    default: break;
    }
}

// The index picks from kFontHeights, whose entries must stand in the order of kFontSizes. An index
// outside it, such as the -1 of a box without a selection, leaves the font alone.
void CTabBriefingRightPane::ApplyFontSize(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kFontHeights)))
        return;
    if (CFontList* fonts = ShellGlobals().fonts) {
        m_pEdit->setFont(*fonts->GetFont(kFontHeights[index], 400, "Courier New", 0, 0, 0));
        return;
    }
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    // Without a font list the font is built here, with a typewriter hint so that a substitute for
    // a missing Courier New keeps its columns aligned.
    font.setPixelSize(kFontHeights[index]);
    m_pEdit->setFont(font);
}

// The value comes from the left pane's tab index, so the view constants must follow the order of
// its tabs. Anything but kViewChart counts as text, which keeps exactly one of the two views
// switched on.
void CTabBriefingRightPane::ShowView(int view)
{
    m_nShownView = view == kViewChart ? kViewChart : kViewText;
    m_pEdit->setVisible(m_nShownView == kViewText);
    m_pChartWnd->setVisible(m_nShownView == kViewChart);
}

// Takes the text from the editor and not from m_shownText, so what was typed there is printed too.
// A text of nothing but blanks and line ends writes no file.
void CTabBriefingRightPane::ExportPdf(const std::string& path)
{
    // Print shows no preview without the file: the pilot is told why here.
    const std::string text = m_pEdit->toPlainText().toStdString();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        AfxMessageBox(kNoBriefingToPrint, MB_ICONWARNING);
        return;
    }
    try {
        WriteBriefingPdf(text, path);
    } catch (const CFileException&) {
        std::error_code ignored;
        // Removes what a failed write may have left, so that no partial file is taken for the
        // briefing. The error code form keeps a failed removal from throwing before the pilot is
        // told.
        std::filesystem::remove(path, ignored);
        AfxMessageBox("The briefing could not be written for printing to\n" + path, MB_ICONWARNING);
    }
}

void CTabBriefingRightPane::RecalcLayout()
{
    const int toolBarWidth = m_pToolBar->GetTotalWidth();
    m_pToolBar->setGeometry(0, 4, toolBarWidth, 30);
    m_pFontSize->setGeometry(toolBarWidth + 5, 4, 85, 20);
    // Both views get the same rectangle below the toolbar strip, as ShowView shows one of them at
    // a time. The height stops at 0 when the pane is lower than the strip.
    const QRect below(0, kToolBarStripPx, width(), std::max(0, height() - kToolBarStripPx));
    m_pEdit->setGeometry(below);
    m_pChartWnd->setGeometry(below);
    update();
}

void CTabBriefingRightPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}
