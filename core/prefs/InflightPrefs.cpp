#include "InflightPrefs.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

const CInflightPrefs::Key CInflightPrefs::kKeys[] = {
    {"InflightPageTabs", &CInflightPrefs::m_pageTabs, 0},
    {"InflightActiveBorder", &CInflightPrefs::m_activeBorder, 1},
    {"InflightStartGPS", &CInflightPrefs::m_startGPS, 1},
    {"InflightStartXM", &CInflightPrefs::m_startXM, 1},
    {"InflightStartTraffic", &CInflightPrefs::m_startTraffic, 0},
    {"InflightGPSWarnMsg", &CInflightPrefs::m_gpsWarnMsg, 1},
    {"InflightBigTabs", &CInflightPrefs::m_bigTabs, 1},
    {"InflightFullscreen", &CInflightPrefs::m_fullscreen, 0},
};

CInflightPrefs::CInflightPrefs()
{
    SetDefaults();
}

void CInflightPrefs::SetDefaults()
{
    for (const Key& key : kKeys)
        this->*key.field = key.defaultValue;
}

void CInflightPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* rootElement)
{
    if (!parser || !rootElement)
        return;
    CMarkupNode* element = parser->FindChildNode("InflightSettings", rootElement);
    if (!element)
        return;
    for (const Key& key : kKeys)
        this->*key.field = parser->GetChildSwitch(key.name, element, this->*key.field);
}

void CInflightPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* rootElement) const
{
    if (!writer || !rootElement)
        return;
    CMarkupNode* element = writer->AddChildElem("InflightSettings", rootElement);
    if (!element)
        return;
    for (const Key& key : kKeys)
        writer->AddChildInt(element, key.name, this->*key.field);
}

void CInflightPrefs::CopyFrom(const CInflightPrefs& other)
{
    for (const Key& key : kKeys)
        this->*key.field = other.*key.field;
}
