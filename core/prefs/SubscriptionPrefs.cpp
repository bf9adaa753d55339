#include "SubscriptionPrefs.h"

CSubscriptionPrefs::CSubscriptionPrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CSubscriptionPrefs>> CSubscriptionPrefs::Fields()
{
    using C = CSubscriptionPrefs;
    static const SPrefsField<C> fields[] = {
        {"AutoDownload", &C::m_nAutoDownload, 0},
    };
    return fields;
}

void CSubscriptionPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CSubscriptionPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CSubscriptionPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
