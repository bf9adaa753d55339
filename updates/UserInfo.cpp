/*
 * Holds the user's account, sends it to the account script as a form, reads the script's
 * line-based answers and keeps the record in a file. A request passes two tests: the HTTP exchange
 * must succeed, and the body must look like something the script writes, since a proxy or sign-in
 * page can also arrive with a success status. The file-level helpers make that second test. Saving
 * and loading go through WriteTo and ReadFrom, which must agree on the order of fields.
 */
#include "UserInfo.h"

#include "HttpClient.h"
#include "MemoryFile.h"


#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr std::int32_t kFormatVersion = 1;
constexpr std::int32_t kSavedBytes = 64 * 1024;
constexpr std::size_t kMaxLineBytes = 256;

const char* const kNoConnection =
    "Quazel was unable to connect to the Internet.  Please check your Internet connection and try again.";

std::string Trimmed(const std::string& text)
{
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The first line of text, without its end (LF or CR LF).
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

// Accepts an optional sign and digits. Empty text passes as well, so a reply without a newsletter
// line still counts as a record, but a lone sign fails.
bool IsDecimal(const std::string& text)
{
    std::size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size())
        return text.empty();
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// A line the account script could have written: no markup, no NUL, no
// longer than a record's field.
bool IsPlainLine(const std::string& line)
{
    return line.size() <= kMaxLineBytes && line.find('\0') == std::string::npos && line.find('<') == std::string::npos;
}

// The reply's lines, LF or CR LF; false when it cannot be an account record.
bool SplitRecordLines(const std::string& body, std::vector<std::string>& lines)
{
    std::istringstream stream(body);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The count is tested before adding, so the twelfth line fails the reply. A line end after
        // the eleventh is harmless, because getline yields no extra empty line for it.
        if (lines.size() == CUserInfo::kRecordLines || !IsPlainLine(line))
            return false;
        lines.push_back(line);
    }
    return !lines.empty();
}

} // namespace

// An empty body passes here, having no line to fail on; IsPlainTextAnswer adds the demand for some
// visible text.
bool IsPlainTextReply(const std::string& body)
{
    std::istringstream stream(body);
    for (std::string line; std::getline(stream, line);) {
        if (!IsPlainLine(line))
            return false;
    }
    return true;
}

bool IsPlainTextAnswer(const std::string& body)
{
    return IsPlainTextReply(body) && body.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool IsNoRecordReply(const std::string& body)
{
    // A script may send blank lines (and blanks) before its answer.
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    // The test for npos must come first, as substr would throw on a body of blanks only. Trimming
    // lets blanks follow the marker on its line.
    return start != std::string::npos && Trimmed(FirstLine(body.substr(start))) == CUserInfo::kNoRecord;
}

bool IsPlausibleEmail(const std::string& email)
{
    const std::size_t at = email.find('@');
    return !email.empty() && at != std::string::npos && at >= 1 && email.find(' ') == std::string::npos &&
           email.find('.', at) != std::string::npos;
}

std::string CUserInfo::EncodeFormValue(const std::string& text)
{
    std::string encoded;
    for (const char c : Trimmed(text)) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 limit keeps out letters that a locale may add beyond ASCII. A space becomes %20
        // and a plus sign %2B, so neither can be mistaken for form syntax.
        if (std::isalnum(byte) && byte < 0x80) {
            encoded += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            encoded += hex;
        }
    }
    return encoded;
}

std::string CUserInfo::BuildAccountForm() const
{
    // Each name but the first brings its own "&", so the values can simply be strung together. The
    // password confirmation is not sent.
    const std::pair<const char*, const std::string*> fields[] = {
        {"fname=", &m_strFirstName}, {"&lname=", &m_strLastName}, {"&company=", &m_strCompany},
        {"&address1=", &m_strAddress1}, {"&address2=", &m_strAddress2}, {"&city=", &m_strCity},
        {"&state=", &m_strState},     {"&zip=", &m_strZip},           {"&phone=", &m_strPhone},
        {"&email=", &m_strEmail},     {"&password=", &m_strPassword},
    };
    std::string form;
    for (const auto& [name, value] : fields)
        form += name + EncodeFormValue(*value);
    return form + "&newsletter=" + std::to_string(m_nNewsletter);
}

std::string DescribeServerFailure(const SHttpReply& reply)
{
    if (!reply.received)
        return std::string(kNoConnection) + "\r\n\r\n(" + reply.error + ")";
    const std::string firstLine = FirstLine(reply.body);
    // A first line with markup or of excessive length is left out, so the user sees only the
    // status: a 404 with the body "Not found" ends in "(HTTP 404): Not found."
    const bool plain = !firstLine.empty() && IsPlainLine(firstLine);
    return "The Quazel account server refused the request (HTTP " + std::to_string(reply.status) + ")" +
           (plain ? ": " + firstLine : "") + ".";
}

CUserInfo::SCreateResult CUserInfo::CreateAccount(const std::string& serverBase, const std::atomic<bool>* stop) const
{
    CHttpClient client;
    client.SetStopFlag(stop);
    const SHttpReply reply = client.Post(serverBase + kScript, BuildAccountForm());
    if (!reply.IsSuccess())
        return {false, DescribeServerFailure(reply)};
    // The script answers a line of text; a page (a proxy's, a hotel's
    // sign-in, a web server's error) came from something else, and no
    // account was made.
    // An empty reply (a proxy's, a server cut off before the script ran)
    // did not reach the script either.
    if (!IsPlainTextAnswer(reply.body))
        return {false, "The Quazel account server's answer was not a reply to the new account: no account was "
                       "created.  Please check your Internet connection and try again."};
    return {true, {}};
}

std::string CUserInfo::LookupAccount(const std::string& serverBase, const std::atomic<bool>* stop)
{
    // The e-mail and password are encoded just as BuildAccountForm does it, trimming included, so
    // a password typed with outer blanks is sent in the same form by both requests.
    const std::string form = "lookup=1&email=" + EncodeFormValue(m_strEmail) + "&password=" + EncodeFormValue(m_strPassword);
    CHttpClient client;
    client.SetStopFlag(stop);
    const SHttpReply reply = client.Post(serverBase + kScript, form);
    if (!reply.IsSuccess())
        return DescribeServerFailure(reply);
    // A record and a "no record" answer both return empty text. Only the record sets m_nVerified;
    // the other answer leaves it as it was.
    if (ApplyLookupReply(reply.body) || IsNoRecordReply(reply.body))
        return {};
    return "The Quazel account server's answer was not an account record.";
}

bool CUserInfo::ApplyLookupReply(const std::string& body)
{
    std::vector<std::string> lines;
    // All checks come before the first assignment, so a rejected reply can't leave the record half
    // filled.
    if (!SplitRecordLines(body, lines) || IsNoRecordReply(body))
        return false;
    // A short reply is padded with empty lines, which makes the fixed indexes below valid. With
    // nine lines, the newsletter line is empty and is read as 0.
    lines.resize(kRecordLines);
    if (!IsDecimal(lines[kNewsletterLine]))
        return false;
    m_strFirstName = lines[0];
    m_strLastName = lines[1];
    m_strCompany = lines[2];
    m_strAddress1 = lines[3];
    m_strAddress2 = lines[4];
    m_strCity = lines[5];
    m_strState = lines[6];
    m_strZip = lines[7];
    m_strPhone = lines[8];
    m_nNewsletter = static_cast<std::int32_t>(std::strtol(lines[kNewsletterLine].c_str(), nullptr, 10));
    m_nVerified = 1;
    return true;
}

// The order here is the file format: ReadFrom takes the values back by position, with no names to
// go by. A field added, dropped or moved must change in both methods.
void CUserInfo::WriteTo(CMemoryFile& file) const
{
    file.WriteInt(kFormatVersion);
    for (const std::string* text : {&m_strFirstName, &m_strLastName, &m_strCompany, &m_strAddress1, &m_strAddress2,
                                    &m_strCity, &m_strState, &m_strZip})
        file.WriteString(*text);
    file.WriteInt(m_nNewsletter);
    file.WriteString(m_strEmail);
    file.WriteString(m_strPhone);
    file.WriteString(m_strPassword);
    file.WriteString(m_strPasswordConfirm);
    // Two empty strings hold places that ReadFrom reads and discards; without them m_nVerified
    // would be read from the wrong position.
    file.WriteString({});
    file.WriteString({});
    file.WriteInt(m_nVerified);
}

void CUserInfo::ReadFrom(CMemoryFile& file)
{
    std::int32_t version = 0;
    file.ReadInt(version);
    for (std::string* text : {&m_strFirstName, &m_strLastName, &m_strCompany, &m_strAddress1, &m_strAddress2,
                              &m_strCity, &m_strState, &m_strZip})
        file.ReadString(*text);
    file.ReadInt(m_nNewsletter);
    file.ReadString(m_strEmail);
    file.ReadString(m_strPhone);
    file.ReadString(m_strPassword);
    file.ReadString(m_strPasswordConfirm);
    std::string unused;
    file.ReadString(unused);
    file.ReadString(unused);
    file.ReadInt(m_nVerified);
    // A record without an e-mail or password can't be looked up again, so a verified mark stored
    // with it is dropped.
    if (m_strEmail.empty() || m_strPassword.empty())
        m_nVerified = 0;
}

bool CUserInfo::Save(const std::string& path) const
{
    // Written beside the old record and renamed over it, owner-only from its
    // first byte: a kill or a full disk keeps the e-mail and password saved.
    CMemoryFile file(kSavedBytes);
    WriteTo(file);
    return file.Save(path, true);
}

bool CUserInfo::Load(const std::string& path)
{
    CMemoryFile file(CMemoryFile::kPackedLimit);
    // A failed load returns before ReadFrom, so the fields keep their present values.
    if (!file.Load(path))
        return false;
    ReadFrom(file);
    return true;
}
