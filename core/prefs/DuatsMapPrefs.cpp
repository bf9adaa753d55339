#include "DuatsMapPrefs.h"

namespace {
constexpr const char* kElement = "DuatsMapPrefs";
}

CDuatsMapPrefs::CDuatsMapPrefs()
{
    SetDefaults();
}

// The file puts the weather layer before NEXRAD.
std::span<const SPrefsField<CDuatsMapPrefs>> CDuatsMapPrefs::Fields()
{
    using C = CDuatsMapPrefs;
    static const SPrefsField<C> fields[] = {
        {"WindBarbs", &C::m_nWindBarbs, 0},
        {"WindAlt", &C::m_nWindAlt, 3000},
        {"WeatherLayer", &C::m_nWeatherLayer, 0},
        {"Nexrad", &C::m_nNexrad, 0},
        {"LIFRVisibility", &C::m_nLIFRVisibility, 1},
        {"LIFROvercastLayer", &C::m_nLIFROvercastLayer, 500},
        {"IFRVisibility", &C::m_nIFRVisibility, 3},
        {"IFROvercastLayer", &C::m_nIFROvercastLayer, 1000},
        {"MVFRVisibility", &C::m_nMVFRVisibility, 5},
        {"MVFROvercastLayer", &C::m_nMVFROvercastLayer, 3000},
    };
    return fields;
}

void CDuatsMapPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CDuatsMapPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* ownerElement)
{
    if (!reader)
        return;
    CMarkupNode* element = reader->FindChildNode(kElement, ownerElement);
    if (!element)
        return;
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CDuatsMapPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* ownerElement) const
{
    if (!writer)
        return;
    CMarkupNode* element = writer->AddChildElem(kElement, ownerElement);
    if (!element)
        return;
    WritePrefsFields(*this, Fields(), writer, element);
}

void CDuatsMapPrefs::CopyFrom(const CDuatsMapPrefs& other)
{
    const int windAltFt = m_nWindAlt;
    *this = other;
    m_nWindAlt = windAltFt;
}
