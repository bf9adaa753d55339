#include "Internet.h"

#include "HttpClient.h"
#include "ServerBase.h"

#include <string>

namespace {

// The first line of text without its end (CR, LF or CR LF).
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

int CInternet::CheckConnection(const std::atomic<bool>* stop)
{
    if (!IsServerBaseSet())
        return 0;
    CHttpClient client;
    client.SetConnectTimeoutMs(kConnectTimeoutMs);
    client.SetTransferTimeoutMs(kTransferTimeoutMs);
    client.SetMaxBodyBytes(kMaxReplyBytes);
    client.SetStopFlag(stop);
    const SHttpReply reply = client.Get(theServerBase + "getok.php");
    // An error page (a proxy's or the server's own) says nothing about the script.
    return reply.IsSuccess() && FirstLine(reply.body) == "OK" ? 1 : 0;
}
