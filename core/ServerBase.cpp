#include "ServerBase.h"

#include "RegistryProfile.h"

#include <strings.h>

const char* const kServerBaseUnset = "http://unset.invalid/";
std::string theServerBase = kServerBaseUnset;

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

void LoadServerBase(const CRegistryProfile& profile)
{
    std::string address = profile.GetProfileString("Settings", "ServerBase");
    if (!IsWebAddress(address)) {
        theServerBase = kServerBaseUnset;
        return;
    }
    if (address.back() != '/')
        address += '/';
    theServerBase = address;
}
