// The account record: its form encoding, the two account requests against a
// loopback server, and its saved form.

#include "MemoryFile.h"
#include "ScratchFolder.h"
#include "TestHttpServer.h"
#include "UserInfo.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Tests the account record from its form text, through the requests a loopback server answers, to
// the file it is saved in. The tests start from this one filled record, whose apostrophe, spaces,
// @ and & need encoding, so a value sent raw would show up in the compared bodies. The server
// keeps the last request and body, which lets a test look at what was sent as well as at how the
// reply was taken. Replies are judged by content as well as status, since a 200 can come from an
// ordinary web page.
CUserInfo FilledRecord()
{
    CUserInfo user;
    user.m_strFirstName = "Ann";
    user.m_strLastName = "O'Hara";
    user.m_strCity = "Fort Worth";
    user.m_strZip = "76101";
    user.m_strEmail = "ann@example.org";
    user.m_strPassword = "pa ss&word";
    user.m_nNewsletter = 0;
    return user;
}

} // namespace

TEST(UserInfoTest, FormEncodingKeepsOnlyDigitsAndLetters)
{
    // Blanks at the ends are trimmed, while one inside becomes %20, not a plus sign. Even the full
    // stop is encoded.
    EXPECT_EQ(CUserInfo::EncodeFormValue("  a b'c@d.e9 \t"), "a%20b%27c%40d%2Ee9");
    // A byte above 0x7F must give exactly two hex digits, also where char is signed and the value
    // would otherwise widen to a negative number.
    EXPECT_EQ(CUserInfo::EncodeFormValue("caf\xE9"), "caf%E9");
    // Encoding & and = keeps a typed value from adding a second password field to the form.
    EXPECT_EQ(CUserInfo::EncodeFormValue("x&password=y"), "x%26password%3Dy");
    EXPECT_EQ(FilledRecord().BuildAccountForm(),
              "fname=Ann&lname=O%27Hara&company=&address1=&address2=&city=Fort%20Worth&state=&zip=76101&phone="
              "&email=ann%40example%2Eorg&password=pa%20ss%26word&newsletter=0");
}

TEST(UserInfoTest, RequestsCarryThePasswordInThePostBodyOnly)
{
    CTestHttpServer server;
    server.SetResponse("/auregister.php", 200, "OK\n");
    CUserInfo user = FilledRecord();
    const CUserInfo::SCreateResult created = user.CreateAccount(server.BaseUrl());
    EXPECT_TRUE(created.created);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the request line.
    EXPECT_EQ(server.LastRequest().rfind("POST /auregister.php HTTP", 0), 0u) << server.LastRequest();
    EXPECT_EQ(server.LastRequest().find("pa%20ss"), std::string::npos);
    EXPECT_EQ(server.LastBody(), user.BuildAccountForm());

    // The status is still 200 here, so the body alone has to make the call fail.
    server.SetResponse("/auregister.php", 200, "<!DOCTYPE html>\n<html><body>It works!</body></html>\n");
    const CUserInfo::SCreateResult page = user.CreateAccount(server.BaseUrl());
    EXPECT_FALSE(page.created) << "a web page is no answer of the account script";
    EXPECT_NE(page.error.find("no account was created"), std::string::npos) << page.error;

    for (const char* nothing : {"", "\r\n\r\n"}) {
        server.SetResponse("/auregister.php", 200, nothing);
        EXPECT_FALSE(user.CreateAccount(server.BaseUrl()).created) << "an empty reply never came from the script";
    }

    // The server's own words have to reach the error text, so that the user learns why the account
    // was refused.
    server.SetResponse("/auregister.php", 500, "Duplicate e-mail address\n");
    const CUserInfo::SCreateResult refused = user.CreateAccount(server.BaseUrl());
    EXPECT_FALSE(refused.created);
    EXPECT_NE(refused.error.find("Duplicate e-mail address"), std::string::npos) << refused.error;

    // With nothing listening any more, a failed connection must also count as not created.
    server.Stop();
    EXPECT_FALSE(user.CreateAccount(server.BaseUrl()).created);
}

TEST(UserInfoTest, OnlyTheAccountRecordVerifies)
{
    // Reply lines are taken by position: names, company, two address lines, city, state, zip,
    // phone, then the newsletter number as the tenth. Eleven lines are accepted and twelve
    // refused. The "no record" line is recognised even with blanks or empty lines around it.
    const struct {
        const char* name;
        int status;
        const char* body;
        bool verifies;
    } rows[] = {
        {"no record", 200, "*** No Record ***\n", false},
        {"no record after a blank line", 200, "\n*** No Record ***\n", false},
        {"no record among blanks", 200, "\r\n  *** No Record *** \r\n", false},
        {"three lines", 200, "Bob\nSmith\nAcme\n", true},
        {"whole record", 200, "Bob\nSmith\nAcme\n1 Main\nSuite 2\nDallas\nTX\n75001\n555-1212\n1\nx\n", true},
        {"error status", 500, "Bob\nSmith\n", false},
        {"error page", 200, "<html><body>Internal error</body></html>\n", false},
        {"too many lines", 200, "a\nb\nc\nd\ne\nf\ng\nh\ni\n1\nk\nl\n", false},
        {"newsletter not a number", 200, "a\nb\nc\nd\ne\nf\ng\nh\ni\nyes\n", false},
        {"empty", 200, "", false},
    };
    CTestHttpServer server;
    for (const auto& row : rows) {
        server.SetResponse("/auregister.php", row.status, row.body);
        CUserInfo user = FilledRecord();
        // This marker shows whether the record was touched: a refused reply must leave "old" in
        // place, while a valid three-line reply clears the address it does not mention.
        user.m_strAddress1 = "old";
        user.LookupAccount(server.BaseUrl());
        EXPECT_EQ(user.m_nVerified, row.verifies ? 1 : 0) << row.name;
        EXPECT_EQ(user.m_strAddress1, row.verifies ? (std::string(row.name) == "three lines" ? "" : "1 Main") : "old")
            << row.name;
        // The reply carries no e-mail address, so the one typed has to survive a successful
        // lookup.
        EXPECT_EQ(user.m_strEmail, "ann@example.org") << row.name;
        EXPECT_EQ(server.LastBody(), "lookup=1&email=ann%40example%2Eorg&password=pa%20ss%26word") << row.name;
    }
    CUserInfo user = FilledRecord();
    // Lines ending in CR LF must leave no CR behind in the fields.
    ASSERT_TRUE(user.ApplyLookupReply("Bob\r\nSmith\r\nAcme\r\n"));
    EXPECT_EQ(user.m_strCompany, "Acme");
    EXPECT_EQ(user.m_strPhone, "");
    EXPECT_EQ(user.m_nNewsletter, 0);
}

class UserInfoFileTest : public ScratchFolderTest {};

// The second half saves with m_nVerified still 1 but no password, and loads into an object that
// already holds 1. Reading back 0 therefore shows that the state is dropped and the old value
// overwritten.
TEST_F(UserInfoFileTest, SavedRecordIsOwnerOnlyAndNeedsBothKeysToStayVerified)
{
    CUserInfo user = FilledRecord();
    user.m_nVerified = 1;
    ASSERT_TRUE(user.Save(At("account.dat")));
    struct stat info {};
    ASSERT_EQ(::stat(At("account.dat").c_str(), &info), 0);
    // The mask leaves out the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Part of the plain password is enough to show whether it was written readably.
    EXPECT_EQ(ReadWholeFile(At("account.dat")).find("ss&word"), std::string::npos);

    CUserInfo read;
    ASSERT_TRUE(read.Load(At("account.dat")));
    EXPECT_EQ(read.BuildAccountForm(), user.BuildAccountForm());
    EXPECT_EQ(read.m_nVerified, 1);

    user.m_strPassword.clear();
    ASSERT_TRUE(user.Save(At("account.dat")));
    ASSERT_TRUE(read.Load(At("account.dat")));
    EXPECT_EQ(read.m_nVerified, 0);
}
