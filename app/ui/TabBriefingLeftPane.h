#pragma once
// The left pane of the DUATS tab: the DUATS command window, through which
// the pilot prepares, queues and sends DUATS requests.

#include "SplitDialog.h"

class CDUATSCommandDlg;

class CTabBriefingLeftPane : public CSplitDialog {
public:
    static constexpr UINT kCommandWindowTemplate = 234;

    CTabBriefingLeftPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    CDUATSCommandDlg* GetCommandWindow() const { return m_pCommands; }

private:
    CDUATSCommandDlg* m_pCommands;
};
