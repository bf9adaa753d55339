#pragma once
// Panes that write what reaches them into a shared log, for the tests of the
// split windows and the page tabs.

#include "SplitBaseWnd.h"
#include "SplitDialog.h"

#include <string>
#include <vector>

using PaneLog = std::vector<std::string>;

class CRecordingDialog : public CSplitDialog {
public:
    CRecordingDialog(std::string name, PaneLog& log) : CSplitDialog(0, nullptr), m_name(std::move(name)), m_log(log) {}
    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override
    {
        CSplitDialog::SetRouteData(route, pending);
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

class CRecordingWnd : public CSplitBaseWnd {
public:
    CRecordingWnd(std::string name, PaneLog& log) : m_name(std::move(name)), m_log(log) {}
    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override
    {
        CSplitBaseWnd::SetRouteData(route, pending);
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
