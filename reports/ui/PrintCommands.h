#pragma once
// File/Print: the selected tab's panel writes its printable page as a PDF
// in the documents folder's "Preview" folder, Print Preview shows it, and
// the file is removed half a second after the preview closes. Greyed on
// panels that have no printable page.

#include "CommandTarget.h"
#include "RootTime.h"

#include <functional>
#include <string>

class QWidget;

class CPrintCommands : public CCommandTarget {
public:
    static constexpr UINT kPrintCommand = 57607;
    static constexpr int kRemoveDelayMs = 500;
    static constexpr const char* kNothingToPrint =
        "This tab has nothing to print: the Chart tab prints its map, the DUATS tab the briefing it shows.";

    // How the command reaches the selected tab's panel.
    struct SPanelAccess {
        // The panel event that has the selected panel write its printable
        // page to a path (data: the path text); 0 when it has none.
        std::function<int()> printEvent;
        std::function<void(int code, void* data)> notifyPanel;
    };

    // documentsFolder ends with a separator; parent owns the preview.
    CPrintCommands(std::string documentsFolder, SPanelAccess panel, QWidget* parent,
                   ClockSource clock = SystemClockNow);

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    void OnPrint();
    // The path of a preview made now.
    std::string MakePreviewPath() const;

private:
    std::string m_strDocumentsFolder;
    SPanelAccess m_panel;
    QWidget* m_pParent;
    ClockSource m_clock;
};
