#include "DudazPrefs.h"

CDudazPrefs::CDudazPrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CDudazPrefs>> CDudazPrefs::Fields()
{
    using C = CDudazPrefs;
    static const SPrefsField<C> fields[] = {
        {"DudazUvozOn", &C::m_nDudazUvozOn, 0},
        {"Filename", &C::m_strFilename, "C:\\Program Files\\Vizoru\\DudazUvoz3\\DudazUvoz3.exe"},
    };
    return fields;
}

void CDudazPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CDudazPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CDudazPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
