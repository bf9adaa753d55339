#include "PropSheetPrefs.h"

CPropSheetPrefs::CPropSheetPrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CPropSheetPrefs>> CPropSheetPrefs::Fields()
{
    using C = CPropSheetPrefs;
    static const SPrefsField<C> fields[] = {
        {"DUATSWeatherSheet", &C::m_nDUATSWeatherSheet, 1},
        {"METARMinimumsSheet", &C::m_nMETARMinimumsSheet, 1},
        {"METARMinLIFRSheet", &C::m_nMETARMinLIFRSheet, 1},
        {"METARMinIFRSheet", &C::m_nMETARMinIFRSheet, 1},
        {"METARMinMVFRSheet", &C::m_nMETARMinMVFRSheet, 1},
        {"XMWeatherSheet", &C::m_nXMWeatherSheet, 1},
        {"XMLinkConfigSheet", &C::m_nXMLinkConfigSheet, 1},
        {"DUATSSetupSheet", &C::m_nDUATSSetupSheet, 1},
        {"MovingMapSheet", &C::m_nMovingMapSheet, 1},
        {"AppearanceSheet", &C::m_nAppearanceSheet, 1},
    };
    return fields;
}

void CPropSheetPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CPropSheetPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CPropSheetPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
