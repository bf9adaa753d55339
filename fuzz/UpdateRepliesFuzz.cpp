// The update server's and the account script's replies and the web-site
// lists the data bring: the first line as a software offer, the whole text
// as an account record and as a websites.dat.

#include "FuzzInput.h"
#include "SoftwareOffer.h"
#include "UserInfo.h"
#include "WebSite.h"
#include "WebSiteList.h"

namespace {

volatile std::size_t g_sink;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = FuzzText(data, size);

    SSoftwareOffer offer;
    if (SSoftwareOffer::Parse(text.substr(0, text.find('\n')), 1032, "https://up.example.com/", offer))
        g_sink = g_sink + offer.url.size() + offer.fileName.size();

    CUserInfo user;
    if (user.ApplyLookupReply(text))
        g_sink = g_sink + user.m_strFirstName.size() + static_cast<std::size_t>(user.m_nNewsletter);

    CWebSiteList sites;
    sites.ReadSites(text);
    for (int i = 0; i < sites.GetSize(); ++i)
        g_sink = g_sink + sites.GetSite(i)->GetName().size() + sites.GetSite(i)->GetURL().size();
    sites.DeleteAll();
    return 0;
}
