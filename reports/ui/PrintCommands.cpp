/*
 * Answers a single command: it has the selected panel write a PDF to a fresh time-stamped path,
 * shows that file in a modal preview and removes it afterwards. The panel is reached through the
 * two callbacks in m_panel, one giving the event code and the other sending it with the path.
 * Success is judged by whether the file exists when notifyPanel returns.
 */
#include "PrintCommands.h"

#include "PrintDlg.h"
#include "ReportFiles.h"

#include <QTimer>

#include <filesystem>
#include <system_error>

CPrintCommands::CPrintCommands(std::string documentsFolder, SPanelAccess panel, QWidget* parent, ClockSource clock)
    : m_strDocumentsFolder(std::move(documentsFolder)), m_panel(std::move(panel)), m_pParent(parent),
      m_clock(std::move(clock))
{
}

bool CPrintCommands::HasCommand(UINT id) const
{
    return id == kPrintCommand;
}

bool CPrintCommands::OnCommand(UINT id)
{
    if (id != kPrintCommand)
        return false;
    OnPrint();
    return true;
}

bool CPrintCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() != kPrintCommand)
        return false;
    cmdUI.Enable(m_panel.printEvent() != 0, kNothingToPrint);
    return true;
}

std::string CPrintCommands::MakePreviewPath() const
{
    return m_strDocumentsFolder + "Preview/P" + CReportFiles::MakeTimeStamp(m_clock()) + ".pdf";
}

void CPrintCommands::OnPrint()
{
    const int printEvent = m_panel.printEvent();
    if (printEvent == 0)
        return;
    std::string path = MakePreviewPath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // A preview of the same second, not yet removed, is no page of this one.
    std::filesystem::remove(path, error);
    m_panel.notifyPanel(printEvent, &path);
    if (!std::filesystem::exists(path, error))
        return;   // the panel has told the pilot why it wrote nothing
    CPrintDlg preview(m_pParent);
    preview.SetFilePath(path);
    preview.DoModal();
    // The lambda holds its own copy of the path, because OnPrint has returned by the time the
    // timer fires.
    QTimer::singleShot(kRemoveDelayMs, [path] {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    });
}
