#pragma once
// The time zone in which a plain-language briefing states its times. The
// command line carries its one-letter code.

#include "CoreObject.h"

#include <string>

class CDuatsPrefs;
class CFile;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CTimeZone : public CCoreObject {
public:
    // 0 Eastern, 1 Central, 2 Mountain, 3 Pacific, 4 Alaska, 5 Hawaii, 6 Other.
    static constexpr int kOther = 6;

    CTimeZone() = default;
    explicit CTimeZone(const CDuatsPrefs& prefs);
    CTimeZone(const CTimeZone&) = default;
    CTimeZone& operator=(const CTimeZone&) = default;

    int GetTimeZone() const { return m_nTimeZone; }
    void SetTimeZone(int zone) { m_nTimeZone = zone; }
    const std::string& GetTimeZoneOther() const { return m_strTimeZoneOther; }
    void SetTimeZoneOther(const std::string& other) { m_strTimeZoneOther = other; }

    // "E", "C", "M", "P", "A" or "H"; empty for Other and any other index.
    std::string GetZoneLetter() const;

    // False when the stored text is damaged.
    bool ReadBinary(CFile& file);
    void WriteBinary(CFile& file) const;
    // Children of the owning request's element; a null node reads nothing.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;

private:
    int m_nTimeZone = 0;
    std::string m_strTimeZoneOther = "0";
};
