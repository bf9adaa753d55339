#pragma once
// Which airports a nearest-airport list shows. The store keeps two: the
// nearest filter (element "Nearest") and the emergency filter ("Emergency");
// inside either, the values sit in an element "AptFilter".

#include "CoreObject.h"

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CAptFilterPrefs : public CCoreObject {
public:
    CAptFilterPrefs();

    void SetDefaults();
    // "AptFilter" under the group element; a missing element or value keeps
    // what is held. No value is range-checked.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* groupElement);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* groupElement) const;
    void CopyFrom(const CAptFilterPrefs& other);

    int GetMinRunwayFlag() const { return m_minRunwayFlag; }
    void SetMinRunwayFlag(int value) { m_minRunwayFlag = value; }
    int GetMinRunwayLength() const { return m_minRunwayLength; }
    void SetMinRunwayLength(int value) { m_minRunwayLength = value; }
    int GetShowControlled() const { return m_showControlled; }
    void SetShowControlled(int value) { m_showControlled = value; }
    int GetShowServices() const { return m_showServices; }
    void SetShowServices(int value) { m_showServices = value; }
    int GetShowPrivate() const { return m_showPrivate; }
    void SetShowPrivate(int value) { m_showPrivate = value; }

private:
    struct Key {
        const char* name;
        int CAptFilterPrefs::*field;
        int defaultValue;
        bool isSwitch;   // 0 or 1; the runway length is the one number
    };
    static const Key kKeys[];

    int m_minRunwayFlag;     // "MinRunwayFlag": apply the minimum runway length
    int m_minRunwayLength;   // "MinRunwayLength", feet
    int m_showControlled;    // "ShowControlled": towered airports only
    int m_showServices;      // "ShowServices": airports with services only
    int m_showPrivate;       // "ShowPrivate": include private airports
};
