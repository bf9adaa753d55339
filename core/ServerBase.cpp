#include "ServerBase.h"

#include "FileException.h"
#include "RegistryProfile.h"
#include "Token.h"
#include "TrimBlanks.h"
#include "WebAddress.h"

#include <strings.h>
#include <utility>

const char* const kServerBaseUnset = "http://unset.invalid/";
std::string theServerBase = kServerBaseUnset;

namespace {

// The stored address that was refused (without a user name or password) and
// why, for the messages that say why no server is used.
std::string refusedServerBase;
std::string refusedBecause;

// Where the "user:password@" of an address's authority begins and ends; an
// empty range when it names none.
std::pair<std::size_t, std::size_t> UserInfoOf(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos)
        return {0, 0};
    const std::size_t begin = scheme + 3;
    const std::size_t at = address.substr(0, address.find_first_of("/?#", begin)).rfind('@');
    if (at == std::string::npos || at < begin)
        return {0, 0};
    return {begin, at + 1};
}

// Why an address is not used for the maker's server; empty when it is.
std::string RefusalOf(const std::string& address)
{
    if (!IsWebAddress(address))
        return "it is not a web address (https://...)";
    // The account form, the data catalogue and the software offer with its
    // installer's digest all come this way: a plain channel would let anyone
    // on the path read the password or hand the pilot a program to run.
    const auto [begin, end] = UserInfoOf(address);
    if (!IsPrivateWebAddress(std::string(address).erase(begin, end - begin)))
        return "the maker's server is reached only over https";
    if (begin != end)
        return "a server address may not hold a user name or password";
    return {};
}

} // namespace

bool IsServerBaseSet()
{
    return theServerBase != kServerBaseUnset;
}

bool IsWebAddress(const std::string& address)
{
    const bool http = ::strncasecmp(address.c_str(), "http://", 7) == 0 && address.size() > 7;
    const bool https = ::strncasecmp(address.c_str(), "https://", 8) == 0 && address.size() > 8;
    return http || https;
}

std::string ServerBaseUnsetText()
{
    if (refusedServerBase.empty())
        return "no server address is set in the program's settings";
    return "the server address in the program's settings, " + refusedServerBase + ", is not used: " + refusedBecause;
}

void LoadServerBase(const CRegistryProfile& profile)
{
    // Blanks around the address are no part of it (a value pasted in by hand).
    std::string address = TrimBlanks(profile.GetProfileString("Settings", "ServerBase"));
    theServerBase = kServerBaseUnset;
    refusedServerBase.clear();
    refusedBecause.clear();
    if (address.empty())
        return;
    refusedBecause = RefusalOf(address);
    if (!refusedBecause.empty()) {
        // A password stays out of the log and the messages.
        const auto [begin, end] = UserInfoOf(address);
        refusedServerBase = begin == end ? address : std::string(address).replace(begin, end - begin, "...@");
        try {
            WriteDebugLog("Server: " + ServerBaseUnsetText() + ".");
        } catch (const CFileException&) {
        }
        return;
    }
    if (address.back() != '/')
        address += '/';
    theServerBase = address;
}
