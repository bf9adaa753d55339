#include "WebAddress.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an origin without its port.
std::string HostOf(const std::string& origin)
{
    const std::string authority = origin.substr(origin.find("://") + 3);
    if (authority.starts_with('['))
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

} // namespace

std::string WebOriginOf(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0)
        return {};
    const std::size_t hostEnd = url.find_first_of("/?#", scheme + 3);
    const std::string origin = Lower(url.substr(0, hostEnd));
    const std::string host = origin.substr(scheme + 3);
    if (host.empty() || host.find('@') != std::string::npos)
        return {};
    return origin;
}

bool IsPrivateWebAddress(const std::string& url)
{
    const std::string origin = WebOriginOf(url);
    if (origin.starts_with("https://"))
        return true;
    if (!origin.starts_with("http://"))
        return false;
    const std::string host = HostOf(origin);
    return host == "127.0.0.1" || host == "[::1]";
}
