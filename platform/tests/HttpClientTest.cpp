/*
 * Exercises the HTTP client against local test servers, checking both the reply it returns and
 * what the server saw of the request. A test registers canned responses by path, asks for them
 * through the server's base URL, then reads the server's request counts and last request. The
 * reply keeps two outcomes apart: received says that an answer was taken, IsSuccess that its
 * status was a good one. Refusals by the client, such as a scheme it does not follow or a body too
 * large, show as received being false with a text in error.
 */
#include "HttpClient.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(HttpClient, ReturnsStatusAndBodyAndAsksForAFreshReply)
{
    CTestHttpServer server;
    server.SetResponse("/a.php", 200, "line 1\r\nline 2");
    server.SetResponse("/broken.php", 500, "OK\r\nerror page");

    CHttpClient client;
    SHttpReply reply = client.Get(server.BaseUrl() + "a.php");
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "line 1\r\nline 2");
    // The search includes the line end, so a longer value after no-cache would not match.
    EXPECT_NE(server.LastRequest().find("Cache-Control: no-cache\r\n"), std::string::npos);

    // An error status is still an answer: received stays true and the error page's body is kept,
    // while IsSuccess turns false.
    reply = client.Get(server.BaseUrl() + "broken.php");
    EXPECT_TRUE(reply.received);
    EXPECT_FALSE(reply.IsSuccess());
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "OK\r\nerror page");

    // No response was set for this path, so the server answers 404 itself. It still counts the
    // request: three in all, one of them for /a.php.
    reply = client.Get(server.BaseUrl() + "missing.php");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_EQ(server.RequestCount("/a.php"), 1);
}

TEST(HttpClient, BodyPastTheLimitIsNotReceived)
{
    CTestHttpServer server;
    server.SetResponse("/big", 200, std::string(100000, 'x'));
    server.SetResponse("/fits", 200, std::string(1000, 'x'));
    CHttpClient client;
    // The limit is inclusive: the body of exactly 1000 bytes succeeds. The one of 100000 bytes
    // fails as a whole, with an empty body rather than its first 1000 bytes.
    client.SetMaxBodyBytes(1000);

    const SHttpReply big = client.Get(server.BaseUrl() + "big");
    EXPECT_FALSE(big.received);
    EXPECT_TRUE(big.body.empty());
    EXPECT_NE(big.error.find("larger than 1000"), std::string::npos) << big.error;
    EXPECT_TRUE(client.Get(server.BaseUrl() + "fits").IsSuccess());
}

TEST(HttpClient, FollowsRedirectsOnlyOverHttp)
{
    CTestHttpServer server;
    server.SetResponse("/new", 200, "moved here");
    STestHttpResponse toNew{302, "", {{"Location", "/new"}}, false};
    server.SetResponse("/old", toNew);
    STestHttpResponse toFile{302, "", {{"Location", "file:///etc/passwd"}}, false};
    server.SetResponse("/file", toFile);
    STestHttpResponse toFtp{301, "", {{"Location", "ftp://127.0.0.1/x"}}, false};
    server.SetResponse("/ftp", toFtp);

    CHttpClient client;
    const SHttpReply moved = client.Get(server.BaseUrl() + "old");
    EXPECT_TRUE(moved.IsSuccess());
    EXPECT_EQ(moved.body, "moved here");
    // Here the server did answer, with a 302 and a 301, yet the reply counts as not received
    // because the redirect's target may not be fetched.
    for (const char* path : {"file", "ftp"}) {
        const SHttpReply refused = client.Get(server.BaseUrl() + path);
        EXPECT_FALSE(refused.received) << path;
        EXPECT_FALSE(refused.error.empty()) << path;
    }
    // The rule on schemes holds for the first URL too, not just for the target of a redirect.
    EXPECT_FALSE(client.Get("file:///etc/hostname").received);
}

// A form carries the account's password: it goes only over a private channel,
// and a redirect that would send it again (307, 308) is taken only within the
// same server; one that turns it into a GET (301 to 303) drops the form.
TEST(HttpClient, AFormIsNeverSentInTheClearNorOnToAnotherServer)
{
    CTestHttpServer server;
    CTestHttpServer other;
    const std::string form = "email=a%40b.c&password=secret";
    other.SetResponse("/take", 200, "taken");
    server.SetResponse("/done", 200, "done");
    const struct {
        const char* name;
        int status;
        std::string location;
        bool received;
        int otherAsked;
        bool otherGotForm;
    } rows[] = {
        {"307 same server", 307, server.BaseUrl() + "done", true, 0, false},
        {"308 same server", 308, "/done", true, 0, false},
        {"307 another server", 307, other.BaseUrl() + "take", false, 0, false},
        {"308 another server", 308, other.BaseUrl() + "take", false, 0, false},
        {"303 another server", 303, other.BaseUrl() + "take", true, 1, false},
        {"302 another server", 302, other.BaseUrl() + "take", true, 1, false},
    };
    CHttpClient client;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.SetResponse("/account.php", STestHttpResponse{row.status, "", {{"Location", row.location}}});
        // The other server's count runs on through the rows, so each row looks at the difference:
        // the 302 row starts at 1, ends at 2 and expects 1.
        const int otherBefore = other.RequestCount();
        const SHttpReply reply = client.Post(server.BaseUrl() + "account.php", form);
        EXPECT_EQ(reply.received, row.received) << reply.error;
        EXPECT_EQ(other.RequestCount() - otherBefore, row.otherAsked);
        // When the other server was asked, neither the request nor its body may hold the password
        // from the form.
        if (row.otherAsked) {
            EXPECT_EQ(other.LastRequest().find("secret"), std::string::npos);
            EXPECT_EQ(other.LastBody().find("secret"), std::string::npos);
        }
        // A 307 or 308 keeps the method and the body, so the last request here, the one for /done,
        // carries the form as well.
        if (row.received && !row.otherAsked) {
            EXPECT_EQ(server.LastBody(), form) << "the form is sent again within the same server";
        }
    }

    // The same server is now addressed as localhost over plain http. The unchanged count shows
    // that the client refuses before it sends a request, not after.
    const int asked = server.RequestCount();
    const SHttpReply clear = client.Post("http://localhost:" + std::to_string(server.Port()) + "/done", form);
    EXPECT_FALSE(clear.received);
    EXPECT_NE(clear.error.find("only over https"), std::string::npos) << clear.error;
    EXPECT_EQ(server.RequestCount(), asked) << "nothing was sent in the clear";
}

TEST(HttpClient, NoServerAndSilentServerFailWithinTheTimeOut)
{
    // The server lives just long enough to give out a URL; once the block ends, nothing answers
    // there and the request must fail with an error text.
    std::string closedUrl;
    {
        CTestHttpServer gone;
        closedUrl = gone.BaseUrl() + "getok.php";
    }
    CHttpClient client;
    const SHttpReply refused = client.Get(closedUrl);
    EXPECT_FALSE(refused.received);
    EXPECT_FALSE(refused.error.empty());

    CTestHttpServer server;
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/slow", silent);
    // Without this short limit the test would wait for the client's own time-out on the stalled
    // reply.
    client.SetTransferTimeoutMs(300);
    const SHttpReply timedOut = client.Get(server.BaseUrl() + "slow");
    EXPECT_FALSE(timedOut.received);
    // The one request counted shows that the client had reached the server and failed while
    // waiting for the answer, and that it did not ask again.
    EXPECT_EQ(server.RequestCount("/slow"), 1);
}

// A proxy named in the environment cannot reach this machine's loopback
// servers, so loopback requests must go direct.
TEST(HttpClient, LoopbackBypassesAConfiguredProxy)
{
    struct EnvRestore {
        // Empty when the variable was not set, so that the destructor can tell unset from set to
        // an empty text.
        std::optional<std::string> saved;
        EnvRestore()
        {
            if (const char* v = std::getenv("http_proxy"))
                saved = v;
        }
        ~EnvRestore()
        {
            if (saved)
                ::setenv("http_proxy", saved->c_str(), 1);
            else
                ::unsetenv("http_proxy");
        }
    } restore;
    ::setenv("http_proxy", "http://127.0.0.1:9/", 1);

    CTestHttpServer server;
    server.SetResponse("/getok.php", 200, "OK");
    // The client is made after the variable is set, so it would meet the proxy whether it reads
    // the environment when constructed or when asked.
    EXPECT_TRUE(CHttpClient().Get(server.BaseUrl() + "getok.php").IsSuccess());
}

} // namespace
