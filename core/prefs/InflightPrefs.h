#pragma once
// How the full-screen in-flight mode starts and looks. Stored as the element
// "InflightSettings" directly under the preferences root. Every value is an
// on/off switch.

#include "CoreObject.h"

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CInflightPrefs : public CCoreObject {
public:
    CInflightPrefs();

    void SetDefaults();
    // "InflightSettings" under the root element, found or added; a missing
    // element or value keeps what is held.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* rootElement);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* rootElement) const;
    void CopyFrom(const CInflightPrefs& other);

    int GetPageTabs() const { return m_pageTabs; }
    void SetPageTabs(int value) { m_pageTabs = value; }
    int GetActiveBorder() const { return m_activeBorder; }
    void SetActiveBorder(int value) { m_activeBorder = value; }
    int GetStartGPS() const { return m_startGPS; }
    void SetStartGPS(int value) { m_startGPS = value; }
    int GetStartXM() const { return m_startXM; }
    void SetStartXM(int value) { m_startXM = value; }
    int GetStartTraffic() const { return m_startTraffic; }
    void SetStartTraffic(int value) { m_startTraffic = value; }
    int GetGPSWarnMsg() const { return m_gpsWarnMsg; }
    void SetGPSWarnMsg(int value) { m_gpsWarnMsg = value; }
    int GetBigTabs() const { return m_bigTabs; }
    void SetBigTabs(int value) { m_bigTabs = value; }
    int GetFullscreen() const { return m_fullscreen; }
    void SetFullscreen(int value) { m_fullscreen = value; }

private:
    // The stored values in file order.
    struct Key {
        const char* name;
        int CInflightPrefs::*field;
        int defaultValue;
    };
    static const Key kKeys[];

    int m_pageTabs;       // "InflightPageTabs"
    int m_activeBorder;   // "InflightActiveBorder"
    int m_startGPS;       // "InflightStartGPS": connect the GPS on entry
    int m_startXM;        // "InflightStartXM": connect the weather receiver on entry
    int m_startTraffic;   // "InflightStartTraffic"
    int m_gpsWarnMsg;     // "InflightGPSWarnMsg"
    int m_bigTabs;        // "InflightBigTabs"
    int m_fullscreen;     // "InflightFullscreen"
};
