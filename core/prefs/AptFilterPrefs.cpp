#include "AptFilterPrefs.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

const CAptFilterPrefs::Key CAptFilterPrefs::kKeys[] = {
    {"MinRunwayFlag", &CAptFilterPrefs::m_minRunwayFlag, 0, true},
    {"MinRunwayLength", &CAptFilterPrefs::m_minRunwayLength, 0, false},
    {"ShowControlled", &CAptFilterPrefs::m_showControlled, 0, true},
    {"ShowServices", &CAptFilterPrefs::m_showServices, 0, true},
    {"ShowPrivate", &CAptFilterPrefs::m_showPrivate, 1, true},
};

CAptFilterPrefs::CAptFilterPrefs()
{
    SetDefaults();
}

void CAptFilterPrefs::SetDefaults()
{
    for (const Key& key : kKeys)
        this->*key.field = key.defaultValue;
}

void CAptFilterPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* groupElement)
{
    if (!parser || !groupElement)
        return;
    CMarkupNode* element = parser->FindChildNode("AptFilter", groupElement);
    if (!element)
        return;
    for (const Key& key : kKeys)
        this->*key.field = key.isSwitch ? parser->GetChildSwitch(key.name, element, this->*key.field)
                                        : parser->GetChildInt(key.name, element, this->*key.field);
}

void CAptFilterPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* groupElement) const
{
    if (!writer || !groupElement)
        return;
    CMarkupNode* element = writer->AddChildElem("AptFilter", groupElement);
    if (!element)
        return;
    for (const Key& key : kKeys)
        writer->AddChildInt(element, key.name, this->*key.field);
}

void CAptFilterPrefs::CopyFrom(const CAptFilterPrefs& other)
{
    for (const Key& key : kKeys)
        this->*key.field = other.*key.field;
}
