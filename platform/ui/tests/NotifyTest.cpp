#include "NotifyCodes.h"
#include "NotifyReceiverList.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs every event it sees and answers only the codes it knows.
class Recorder : public CAppNotifyReceiver {
public:
    Recorder(std::string name, Log& log, std::map<int, int> answers = {})
        : m_name(std::move(name)), m_log(log), m_answers(std::move(answers))
    {
    }
    int OnAppNotify(int code, void* data) override
    {
        m_log.push_back(m_name + ":" + std::to_string(code));
        if (onEvent)
            onEvent(code, data);
        const auto known = m_answers.find(code);
        return known == m_answers.end() ? 0 : known->second;
    }
    std::function<void(int code, void* data)> onEvent;

private:
    std::string m_name;
    Log& m_log;
    std::map<int, int> m_answers;
};

// The view passes every event on to its panes after acting on it.
class View : public Recorder {
public:
    explicit View(Log& log) : Recorder("view", log) {}
    int OnAppNotify(int code, void* data) override
    {
        Recorder::OnAppNotify(code, data);
        return panes.NotifyAll(code, data);
    }
    CNotifyReceiverList panes;
};

// An application that owns one code and announces another before it goes on.
class NotifyingApp : public CWinApp {
public:
    explicit NotifyingApp(Log& log) : m_log(log) {}
    int OnAppNotify(int code, void*) override
    {
        m_log.push_back("app:" + std::to_string(code));
        if (code == NOTIFY_TFR_TEXT)
            Notify(NOTIFY_NAVDATA_CHANGED, nullptr);
        return 99;
    }

private:
    Log& m_log;
};

struct NotifyPath : ::testing::Test {
    Log log;
    NotifyingApp app{log};
    View view{log};
    Recorder chart{"chart", log, {{NOTIFY_PANEL_QUERY_ZOOM, 1}}};
    Recorder profile{"profile", log};
    Recorder frame{"frame", log, {{NOTIFY_ROUTE_CHANGED, 5}}};

    void SetUp() override
    {
        view.panes.Add(&chart);
        view.panes.Add(&profile);
        app.SetNotifyReceiver(&view);
        app.SetFrameNotifyReceiver(&frame);
    }
};

TEST_F(NotifyPath, ReachesAppViewPanesThenFrameAndAnswersWithTheLast)
{
    EXPECT_EQ(app.Notify(NOTIFY_ROUTE_CHANGED, nullptr), 5);
    EXPECT_EQ(log, (Log{"app:73", "view:73", "chart:73", "profile:73", "frame:73"}));

    // A query answered by a pane; the frame ignores it and has the last word.
    int zoom = 0;
    chart.onEvent = [](int code, void* data) {
        if (code == NOTIFY_PANEL_QUERY_ZOOM)
            *static_cast<int*>(data) = 7;
    };
    EXPECT_EQ(app.Notify(NOTIFY_PANEL_QUERY_ZOOM, &zoom), 0);
    EXPECT_EQ(zoom, 7);

    // Nobody knows 12345: everyone sees it, nobody answers.
    EXPECT_EQ(app.Notify(12345, nullptr), 0);
}

TEST_F(NotifyPath, TheApplicationActsFirstSoWindowsSeeItsOwnEventsBefore)
{
    app.Notify(NOTIFY_TFR_TEXT, nullptr);
    EXPECT_EQ(log, (Log{"app:158", "app:46", "view:46", "chart:46", "profile:46", "frame:46", "view:158",
                        "chart:158", "profile:158", "frame:158"}));
}

TEST_F(NotifyPath, WithoutAViewTheFrameStillHearsAndWithNeitherTheAppAnswers)
{
    app.SetNotifyReceiver(nullptr);
    EXPECT_EQ(app.Notify(NOTIFY_ROUTE_CHANGED, nullptr), 5);
    EXPECT_EQ(log, (Log{"app:73", "frame:73"}));

    app.SetFrameNotifyReceiver(nullptr);
    EXPECT_EQ(app.Notify(NOTIFY_ROUTE_CHANGED, nullptr), 99);
}

TEST_F(NotifyPath, PanesMayComeAndGoDuringAnEvent)
{
    Recorder late{"late", log};
    chart.onEvent = [&](int code, void*) {
        if (code == NOTIFY_LEAVE_INFLIGHT) {
            view.panes.Remove(&profile);   // closed before its turn: not called
            view.panes.Add(&late);         // made now: hears from the next event on
        }
    };
    app.SetFrameNotifyReceiver(nullptr);
    app.Notify(NOTIFY_LEAVE_INFLIGHT, nullptr);
    app.Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_EQ(log, (Log{"app:534", "view:534", "chart:534", "app:73", "view:73", "chart:73", "late:73"}));
}

} // namespace
