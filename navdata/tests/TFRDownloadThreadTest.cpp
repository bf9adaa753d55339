// The TFR download thread against a loopback server, with a stand-in
// application that records what the thread posts and handles it as the
// program does: a received text becomes the new TFR set, a failure keeps
// the set there is.

#include "AppMessages.h"
#include "IApplication.h"
#include "ServerBase.h"
#include "TFRDownloadThread.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRTestSupport.h"
#include "TestHttpServer.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct SPost {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CRecordingApp : public IApplication {
public:
    int Notify(int, void*) override { return 0; }

    std::vector<SPost> Posts() const
    {
        std::lock_guard lock(m_mutex);
        return m_posts;
    }

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) override
    {
        std::lock_guard lock(m_mutex);
        m_posts.push_back({message, wParam, lParam});
        if (deleter)
            deleter(wParam);
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<SPost> m_posts;
};

class TFRDownload : public TFRLogTest {
protected:
    void SetUp() override
    {
        TFRLogTest::SetUp();
        AfxSetApp(&m_app);
        ReplaceSet(TfrSet(1, TfrElement(1, "<ID>current</ID>")));
    }
    void TearDown() override
    {
        AfxSetApp(nullptr);
        theServerBase = m_savedServerBase;
        SafeDeleteList(m_set);
        TFRLogTest::TearDown();
    }

    // Runs one thread as the application starts it and hands back its one post.
    SPost RunThread()
    {
        const std::size_t before = m_app.Posts().size();
        std::unique_ptr<CTFRDownloadThread> thread(
            static_cast<CTFRDownloadThread*>(RUNTIME_CLASS(CTFRDownloadThread)->CreateObject()));
        thread->CreateThread(CREATE_SUSPENDED);
        thread->ResumeThread();
        CCoreThread::WaitUntilFinished(thread.get());
        DWORD exitCode = STILL_ACTIVE;
        EXPECT_TRUE(thread->GetExitCodeThread(exitCode));
        EXPECT_EQ(exitCode, 0u);

        const std::vector<SPost> posts = m_app.Posts();
        EXPECT_EQ(posts.size(), before + 1);
        const SPost post = posts.back();
        if (post.message == WM_APP_TFR_RECEIVED) {
            EXPECT_EQ(post.wParam, reinterpret_cast<WPARAM>(&thread->GetText()));
            m_received = thread->GetText();
            ReplaceSet(*reinterpret_cast<const std::string*>(post.wParam));
        }
        return post;   // the thread object goes, as the application deletes it
    }

    void ReplaceSet(const std::string& text)
    {
        SafeDeleteList(m_set);
        auto* parser = new CXercesXMLParser;
        parser->SetDoc(text);
        m_set = new CTFRList;
        m_set->ReadXml(parser);
    }

    std::vector<SPost> Posts() const { return m_app.Posts(); }

    CTFRList* m_set = nullptr;
    std::string m_received;

private:
    CRecordingApp m_app;
    std::string m_savedServerBase = theServerBase;
};

TEST_F(TFRDownload, ARepliedSetIsPostedWhole)
{
    CTestHttpServer server;
    theServerBase = server.BaseUrl() + "scripts/";
    const std::string small = TfrSet(1, TfrElement(1, "<ID>new</ID>"));
    // Bodies that fill reads exactly and that span several of them.
    const std::string bodies[] = {small, TfrSet(0, std::string(4096 - TfrSet(0, "").size(), ' ')),
                                  TfrSet(0, std::string(10000, ' '))};
    ASSERT_EQ(bodies[1].size(), 4096u);
    for (const std::string& body : bodies) {
        server.SetResponse("/scripts/tfrcsc.php", 200, body);
        const SPost post = RunThread();
        EXPECT_EQ(post.message, WM_APP_TFR_RECEIVED);
        EXPECT_EQ(post.lParam, 0);
        EXPECT_EQ(m_received, body);
    }
    EXPECT_EQ(server.RequestCount("/scripts/tfrcsc.php"), 3);
    EXPECT_NE(server.LastRequest().find("GET /scripts/tfrcsc.php HTTP/1.1"), std::string::npos);
    EXPECT_NE(CRuntimeClass::FromName("CTFRDownloadThread"), nullptr);

    server.SetResponse("/scripts/tfrcsc.php", 200, small);
    RunThread();
    ASSERT_EQ(m_set->GetSize(), 1);
    EXPECT_EQ(m_set->GetTFR(0)->GetId(), "new");
}

TEST_F(TFRDownload, AFailedDownloadPostsOneFailureAndTheSetStays)
{
    struct Case { int status; std::string body; const char* logged; };
    const Case cases[] = {
        {500, TfrSet(1, TfrElement(1, "<ID>x</ID>")), "HTTP status 500"},
        {404, "Not found", "HTTP status 404"},
        {200, "", "not a TFR set"},
        {200, "Database busy", "not a TFR set"},
        {200, "<HTML><BODY>Error</BODY></HTML>", "not a TFR set"},
        {200, "<TFRSET>" + TfrElement(1, "<ID>x</ID>") + "</TFRSET>", "not a TFR set"},
    };
    CTestHttpServer server;
    theServerBase = server.BaseUrl();
    for (const Case& c : cases) {
        ClearLog();
        server.SetResponse("/tfrcsc.php", c.status, c.body);
        const SPost post = RunThread();
        EXPECT_EQ(post.message, WM_APP_TFR_FAILED) << c.body;
        EXPECT_EQ(post.wParam, 0u);
        EXPECT_EQ(post.lParam, 0);
        EXPECT_NE(LogText().find(c.logged), std::string::npos) << LogText();
    }

    // Too big to be a TFR text.
    server.SetResponse("/tfrcsc.php", 200, TfrSet(0, std::string(CTFRDownloadThread::kMaxTextBytes, ' ')));
    EXPECT_EQ(RunThread().message, WM_APP_TFR_FAILED);

    server.Stop();
    EXPECT_EQ(RunThread().message, WM_APP_TFR_FAILED);

    const int requests = server.RequestCount();
    theServerBase = kServerBaseUnset;
    EXPECT_EQ(RunThread().message, WM_APP_TFR_FAILED);
    EXPECT_EQ(server.RequestCount(), requests);

    ASSERT_EQ(m_set->GetSize(), 1);
    EXPECT_EQ(m_set->GetTFR(0)->GetId(), "current");
}

// The program quits while the server keeps silent: the thread gives up at
// once, as with no connection, and the set stays.
TEST_F(TFRDownload, AStoppedDownloadOfASilentServerFailsAtOnce)
{
    CTestHttpServer server;
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/tfrcsc.php", silent);
    theServerBase = server.BaseUrl();
    ClearLog();
    CTFRDownloadThread thread;
    thread.CreateThread(CREATE_SUSPENDED);
    thread.ResumeThread();
    const auto asked = [&] { return server.RequestCount("/tfrcsc.php") == 1; };
    for (int waitedMs = 0; !asked() && waitedMs < 10000; waitedMs += 10)
        Sleep(10);
    ASSERT_TRUE(asked());
    const auto before = std::chrono::steady_clock::now();
    thread.Stop();
    CCoreThread::WaitUntilFinished(&thread);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts().back().message, WM_APP_TFR_FAILED);
    EXPECT_NE(LogText().find("stopped"), std::string::npos) << LogText();
    EXPECT_EQ(m_set->GetTFR(0)->GetId(), "current");
}

} // namespace
