#pragma once
// Panes that write what reaches them into a shared log, for the tests of the
// split windows and the page tabs.

#include "SplitBaseWnd.h"
#include "SplitDialog.h"

#include <string>
#include <utility>
#include <vector>

using PaneLog = std::vector<std::string>;

// A pane of type Pane that logs, under its name, the route data and the
// notifications it is given.
template <class Pane>
class CRecordingPane : public Pane {
public:
    template <class... PaneArgs>
    CRecordingPane(std::string name, PaneLog& log, PaneArgs&&... paneArgs)
        : Pane(std::forward<PaneArgs>(paneArgs)...), m_name(std::move(name)), m_log(log)
    {
    }
    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override
    {
        Pane::SetRouteData(route, pending);
        m_log.push_back(m_name + ":route");
    }
    int OnAppNotify(int code, void*) override
    {
        m_log.push_back(m_name + ":" + std::to_string(code));
        return 0;
    }

private:
    std::string m_name;
    PaneLog& m_log;
};

class CRecordingDialog : public CRecordingPane<CSplitDialog> {
public:
    CRecordingDialog(std::string name, PaneLog& log) : CRecordingPane(std::move(name), log, 0, nullptr) {}
};

using CRecordingWnd = CRecordingPane<CSplitBaseWnd>;
