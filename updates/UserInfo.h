#pragma once
// The user's account with the maker: name, postal address, phone, e-mail,
// password and newsletter choice, with the two requests to the account
// script: create an account, and look one up by e-mail and password. The
// password travels only in a POST body, never in an address.

#include "CoreObject.h"

#include <atomic>
#include <cstdint>
#include <string>

class CMemoryFile;
struct SHttpReply;

class CUserInfo : public CCoreObject {
public:
    // What a new-account request came to.
    struct SCreateResult {
        bool created = false;
        // Why not, for the user.
        std::string error;
    };

    static constexpr const char* kScript = "auregister.php";
    // The saved record, in the settings folder.
    static constexpr const char* kFileName = "UserInfo.dat";
    static constexpr const char* kNoRecord = "*** No Record ***";
    // The lines of a lookup reply, the newsletter's among them; a record
    // never has more.
    static constexpr int kRecordLines = 11;
    static constexpr int kNewsletterLine = 9;

    CUserInfo() = default;

    // Strips leading and trailing white space, then writes every byte that is
    // not a digit or an ASCII letter as %XX.
    static std::string EncodeFormValue(const std::string& text);
    // "fname=...&...&newsletter=0": the new-account form.
    std::string BuildAccountForm() const;

    // Sends the new-account form to serverBase (ending with "/"); it gives
    // up soon after *stop turns true.
    SCreateResult CreateAccount(const std::string& serverBase, const std::atomic<bool>* stop = nullptr) const;
    // Looks the account up; only a reply that is the account record fills
    // the record and marks it verified. Anything else changes nothing, as
    // does a look-up given up because *stop turned true. Returns why the
    // server gave no answer to go by, for the user; empty when it answered
    // with the record or with "no record".
    std::string LookupAccount(const std::string& serverBase, const std::atomic<bool>* stop = nullptr);
    // Applies a lookup reply's body; false (record unchanged) when it is not
    // an account record: "*** No Record ***", markup, more lines than a
    // record has, a newsletter that is not a number.
    bool ApplyLookupReply(const std::string& body);

    void WriteTo(CMemoryFile& file) const;
    void ReadFrom(CMemoryFile& file);
    // The saved form in its packed file, readable by its owner only.
    bool Save(const std::string& path) const;
    bool Load(const std::string& path);

    std::string m_strFirstName;
    std::string m_strLastName;
    std::string m_strCompany;
    std::string m_strAddress1;
    std::string m_strAddress2;
    std::string m_strCity;
    std::string m_strState;
    std::string m_strZip;
    std::int32_t m_nNewsletter = 0;
    std::string m_strPhone;
    std::string m_strEmail;
    std::string m_strPassword;
    std::string m_strPasswordConfirm;
    std::int32_t m_nVerified = 0;
};

// "name@host.tld": not empty, an at sign after the first character, no
// blank, and a dot somewhere after the at sign.
bool IsPlausibleEmail(const std::string& email);

// Why a request to the account server brought nothing to use, for the user:
// no reply (and the client's reason), or an error status with the server's
// first line when that is plain text.
std::string DescribeServerFailure(const SHttpReply& reply);

// A reply of plain text lines, as the account script writes them; a page (a
// proxy's, a hotel's sign-in, a web server's error) came from something else.
bool IsPlainTextReply(const std::string& body);

// The account script's answer that it has no account for the e-mail address
// (and password) asked about.
bool IsNoRecordReply(const std::string& body);

// A plain text reply with at least one line that is not blank: the account
// script always answers something, so an empty reply (a proxy's, a server cut
// off before the script ran) did not reach it.
bool IsPlainTextAnswer(const std::string& body);
