#include "MapLayersTabPrefs.h"

CMapLayersTabPrefs::CMapLayersTabPrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CMapLayersTabPrefs>> CMapLayersTabPrefs::Fields()
{
    using C = CMapLayersTabPrefs;
    static const SPrefsField<C> fields[] = {
        {"DUATSWeatherSheet", &C::m_nDUATSWeatherSheet, 1},
        {"XMWeatherSheet", &C::m_nXMWeatherSheet, 1},
        {"AppearanceSheet", &C::m_nAppearanceSheet, 1},
    };
    return fields;
}

void CMapLayersTabPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CMapLayersTabPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CMapLayersTabPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
