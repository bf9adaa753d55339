#include "ServerBase.h"

#include "FileException.h"
#include "RegistryProfile.h"
#include "Token.h"
#include "WebAddress.h"

#include <strings.h>

const char* const kServerBaseUnset = "http://unset.invalid/";
std::string theServerBase = kServerBaseUnset;

namespace {

// The stored address that was refused, for the messages that say why no server is used.
std::string refusedServerBase;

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
    return "the server address in the program's settings, " + refusedServerBase +
           ", is not used: the maker's server is reached only over https";
}

void LoadServerBase(const CRegistryProfile& profile)
{
    std::string address = profile.GetProfileString("Settings", "ServerBase");
    theServerBase = kServerBaseUnset;
    refusedServerBase.clear();
    if (!IsWebAddress(address))
        return;
    // The account form, the data catalogue and the software offer with its
    // installer's digest all come this way: a plain channel would let anyone
    // on the path read the password or hand the pilot a program to run.
    if (!IsPrivateWebAddress(address)) {
        refusedServerBase = address;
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
