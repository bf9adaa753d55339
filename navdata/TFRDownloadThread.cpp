#include "TFRDownloadThread.h"

#include "AppMessages.h"
#include "HttpClient.h"
#include "IApplication.h"
#include "ServerBase.h"
#include "TFRList.h"
#include "TFRLog.h"
#include "XercesXMLParser.h"

IMPLEMENT_DYNCREATE(CTFRDownloadThread, CCoreThread)

bool CTFRDownloadThread::InitInstance()
{
    const bool received = Download();
    // Nothing of this object is touched after posting: the application may
    // delete it as soon as the thread has ended.
    if (IApplication* app = AfxGetApp()) {
        if (received)
            app->PostThreadMessage(WM_APP_TFR_RECEIVED, reinterpret_cast<WPARAM>(&m_strText), 0);
        else
            app->PostThreadMessage(WM_APP_TFR_FAILED, 0, 0);
    }
    return false;   // no message loop
}

bool CTFRDownloadThread::Download()
{
    if (!IsServerBaseSet())
        return Fail(ServerBaseUnsetText());
    CHttpClient client;
    client.SetMaxBodyBytes(kMaxTextBytes);
    client.SetStopFlag(&m_bStop);
    SHttpReply reply = client.Get(theServerBase + "tfrcsc.php");
    if (!reply.received)
        return Fail("the server could not be reached: " + reply.error);
    if (!reply.IsSuccess())
        return Fail("the server answered with HTTP status " + std::to_string(reply.status));
    // An empty or broken reply must not replace the restrictions the maps show.
    CXercesXMLParser parser;
    parser.SetDoc(reply.body);
    int count = 0;
    std::string problem;
    if (!CTFRList::FindSet(&parser, count, problem))
        return Fail("the server's reply is not a TFR set: " + problem);
    m_strText = std::move(reply.body);
    return true;
}

bool CTFRDownloadThread::Fail(const std::string& reason)
{
    m_strFailure = reason;
    WriteTFRLog("download failed: " + reason);
    return false;
}
