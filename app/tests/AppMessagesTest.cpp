// The application's thread messages and its share of the notifications.

#include "AppGlobals.h"
#include "AppMessages.h"
#include "AppTestSupport.h"
#include "FakeMessageBox.h"
#include "LimitSingleInstance.h"
#include "NotifyCodes.h"
#include "QzEngineApp.h"
#include "TFRList.h"

#include <QTest>

#include <thread>
#include <vector>

namespace {

// Records every notification it receives, with the TFR list in force then.
class Recorder : public CAppNotifyReceiver {
public:
    // The list pointer is copied at the moment of the call, so a later change of the global list
    // does not alter what was recorded.
    struct SSeen {
        int code;
        void* data;
        CTFRList* tfrList;
    };
    // Only a reference to the log is kept: several recorders can share one log, which then holds
    // their calls in the order they came, and the log must outlive them.
    explicit Recorder(std::vector<std::pair<char, SSeen>>& log, char name) : m_log(log), m_name(name) {}
    int OnAppNotify(int code, void* data) override
    {
        m_log.push_back({m_name, {code, data, g_pTFRList}});
        return 0;
    }

private:
    std::vector<std::pair<char, SSeen>>& m_log;
    char m_name;
};

using AppMessages = AppFolderTest;

TEST_F(AppMessages, SecondInstanceShowsTheRunningMessageAndEnds)
{
    // Holds the instance name until the test ends, so the application started below finds it
    // taken.
    const CLimitSingleInstance first(CQzEngineApp::kInstanceName);
    ASSERT_FALSE(first.IsAnotherInstanceRunning());

    CQzEngineApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    // Taken before the box is moved into the application, which owns it from then on; the
    // reference stays good as long as the application keeps the box.
    CFakeMessageBox& shown = *box;
    app.SetMessageBox(std::move(box));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.ExitInstance(), 0);   // copes with the start that stopped at once
    ASSERT_EQ(shown.Shown().size(), 1u);
    EXPECT_EQ(shown.Shown()[0].text, "Quazel product already running.");
}

TEST_F(AppMessages, PostedMessagesArriveInEachWorkersOrder)
{
    constexpr int kWorkers = 4;
    constexpr int kPerWorker = 1000;
    CQzEngineApp app;
    std::vector<std::pair<char, Recorder::SSeen>> log;
    Recorder view(log, 'v');
    app.SetNotifyReceiver(&view);

    // Each worker posts its sequence as web-information pages, with one
    // product notification of its own in between now and then.
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        // The worker number is captured by value, since the loop goes on changing its variable
        // while the threads run.
        workers.emplace_back([worker] {
            for (int i = 0; i < kPerWorker; ++i) {
                // Worker and step travel in one number: worker 2 at step 37 posts 2037, which the
                // check below splits again into 2037 / 1000 = 2 and 2037 % 1000 = 37.
                AfxGetApp()->PostThreadMessage(WM_APP_SHOW_WEBINFO, static_cast<WPARAM>(worker * kPerWorker + i), 0);
                if (i % 100 == 0)
                    AfxGetApp()->PostThreadMessage(WM_APP_XM_PRODUCT, 0, NOTIFY_XM_PRODUCT_FIRST + worker);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // 4 * 1000 pages and 4 * 10 product notifications, at steps 0, 100, up to 900, make 4040.
    constexpr size_t kExpected = kWorkers * kPerWorker + kWorkers * (kPerWorker / 100);
    // Waiting turns this thread's event loop, which the posted messages need to be delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == kExpected; }));

    // Holds for each worker the step its next page must carry. Workers may interleave freely; a
    // lost, doubled or overtaken page breaks the match for its own worker.
    std::vector<int> next(kWorkers, 0);
    for (const auto& [name, seen] : log) {
        if (seen.code == NOTIFY_SHOW_WEB_PANEL) {
            // The pointer carries the posted number itself, not an address, so it is converted
            // back and never followed.
            const auto value = static_cast<int>(reinterpret_cast<WPARAM>(seen.data));
            const int worker = value / kPerWorker;
            ASSERT_EQ(value % kPerWorker, next[worker]) << "worker " << worker;
            ++next[worker];
        } else {
            // The distance from the first product code is the worker's number. After its page of
            // step 300 that worker's next is 301, and (301 - 1) % 100 is 0.
            ASSERT_GE(seen.code, NOTIFY_XM_PRODUCT_FIRST);
            ASSERT_LT(seen.code, NOTIFY_XM_PRODUCT_FIRST + kWorkers);
            EXPECT_EQ(seen.data, nullptr);
            // A product notification follows its worker's page of the same step.
            EXPECT_EQ((next[seen.code - NOTIFY_XM_PRODUCT_FIRST] - 1) % 100, 0);
        }
    }
    // The recorder is declared after the application and so destroyed before it; taking it out
    // first leaves no pointer to a dead receiver.
    app.SetNotifyReceiver(nullptr);
}

TEST_F(AppMessages, TfrTextReplacesTheListBeforeAnyWindowSeesIt)
{
    CQzEngineApp app;
    std::vector<std::pair<char, Recorder::SSeen>> log;
    Recorder view(log, 'v');
    Recorder frame(log, 'f');
    app.SetNotifyReceiver(&view);
    app.SetFrameNotifyReceiver(&frame);

    const std::string text =
        "<?xml version=\"1.0\"?><TFRSET><TFRCOUNT>2</TFRCOUNT>"
        "<TFR1><ID>1</ID></TFR1><TFR2><ID>2</ID></TFR2></TFRSET>";
    // Notify runs in this call rather than through the message queue, so the log can be checked
    // straight away. The cast is there only because the data parameter is a plain void pointer.
    app.Notify(NOTIFY_TFR_TEXT, const_cast<std::string*>(&text));
    CTFRList* first = g_pTFRList;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCount(), 2);

    ASSERT_EQ(log.size(), 4u);
    // Each notification goes to the view and then the frame, and the data change is told in full
    // before the text itself.
    const char order[] = {'v', 'f', 'v', 'f'};
    const int codes[] = {NOTIFY_NAVDATA_CHANGED, NOTIFY_NAVDATA_CHANGED, NOTIFY_TFR_TEXT, NOTIFY_TFR_TEXT};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].first, order[i]) << i;
        EXPECT_EQ(log[i].second.code, codes[i]) << i;
        // The same list in all four entries shows that it was in place before the first receiver
        // was called.
        EXPECT_EQ(log[i].second.tfrList, first) << i;
    }

    // A second text replaces the list again; an empty one leaves an empty list.
    const std::string empty;
    app.Notify(NOTIFY_TFR_TEXT, const_cast<std::string*>(&empty));
    ASSERT_NE(g_pTFRList, nullptr);
    EXPECT_EQ(g_pTFRList->GetCount(), 0);

    app.SetNotifyReceiver(nullptr);
    app.SetFrameNotifyReceiver(nullptr);
    // The list is global and would outlast this test, so it is deleted here, after both receivers
    // are detached.
    DeleteGlobalObjects();
    EXPECT_EQ(g_pTFRList, nullptr);
}

// A weather import that brought no winds is heard by the windows, which
// then stop counting its bytes.
TEST_F(AppMessages, AnImportWithoutWindsReachesTheWindows)
{
    CQzEngineApp app;
    std::vector<std::pair<char, Recorder::SSeen>> log;
    Recorder view(log, 'v');
    app.SetNotifyReceiver(&view);
    AfxGetApp()->PostThreadMessage(WM_APP_WINDS_FAILED, 0, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second.code, NOTIFY_WINDS_FAILED);
    app.SetNotifyReceiver(nullptr);
}

TEST_F(AppMessages, ReceiverErrorsAndDataUpdatesShowTheirMessages)
{
    CQzEngineApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox& shown = *box;
    app.SetMessageBox(std::move(box));
    // Code 32 leads to the general text, without the receiver's name or a failed step.
    AfxGetApp()->PostThreadMessage(WM_APP_RECEIVER_ERROR, 32, 0);
    AfxGetApp()->PostThreadMessage(WM_APP_DATA_UPDATE_READY, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.Shown().size() == 2; }));
    EXPECT_EQ(shown.Shown()[0].text, "An unknown error has occured.");
    EXPECT_EQ(shown.Shown()[1].text, "Update ready, please restart the program to install the new data files.");
}

// A serial port that cannot be opened posts the failed step and then that
// there is no connection: one failure, one box. A later failure of another
// kind still gets its own.
TEST_F(AppMessages, APortThatCannotBeOpenedIsToldInOneBox)
{
    CQzEngineApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox& shown = *box;
    app.SetMessageBox(std::move(box));
    // Each code is a receiver's base plus a step. Of the five posts, the two that only add "cannot
    // connect" after a failure of the same receiver get no box, which leaves three.
    for (WPARAM code : {RECEIVER_ERROR_NMEA + RECEIVER_ERROR_OPEN_PORT, RECEIVER_ERROR_NMEA + RECEIVER_ERROR_CANNOT_CONNECT,
                        RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_READ_SETTINGS,
                        RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_CANNOT_CONNECT,
                        RECEIVER_ERROR_NMEA + RECEIVER_ERROR_LOST_SIGNAL})
        AfxGetApp()->PostThreadMessage(WM_APP_RECEIVER_ERROR, code, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.Shown().size() == 3; }));
    // The wait above ends as soon as the third box is there; turning the loop a little longer
    // gives a surplus fourth one the chance to show up.
    QTest::qWait(50);
    ASSERT_EQ(shown.Shown().size(), 3u);
    EXPECT_EQ(shown.Shown()[0].text, "GPS Communication: NMEA Receiver\nCould not open COM port.\nCheck connection and power to device.");
    EXPECT_EQ(shown.Shown()[1].text,
              "GPS Communication: Garmin Serial Receiver\nCould not read COM port settings.\nCheck connection and power to device.");
    // The NMEA receiver has had a box already, yet this different failure is still told.
    EXPECT_EQ(shown.Shown()[2].text, "GPS Communication: NMEA Receiver\nLost signal from GPS device.\nCheck connection and power to device.");
}

} // namespace
