#pragma once
// Which sheets of the map-layer panel beside the map are expanded (1) or
// collapsed (0), so that the panel opens the way the user left it. Saved as
// the "MapLayersTabPrefs" element of the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CMapLayersTabPrefs : public CCoreObject {
public:
    CMapLayersTabPrefs();

    void SetDefaults();
    // A null element keeps every flag; values other than 0 and 1 are kept as
    // they stand (a grid expands any sheet whose flag is not 0).
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CMapLayersTabPrefs& other) { *this = other; }

    int GetDUATSWeatherSheet() const { return m_nDUATSWeatherSheet; }
    void SetDUATSWeatherSheet(int expanded) { m_nDUATSWeatherSheet = expanded; }
    int GetXMWeatherSheet() const { return m_nXMWeatherSheet; }
    void SetXMWeatherSheet(int expanded) { m_nXMWeatherSheet = expanded; }
    int GetAppearanceSheet() const { return m_nAppearanceSheet; }
    void SetAppearanceSheet(int expanded) { m_nAppearanceSheet = expanded; }

private:
    static std::span<const SPrefsField<CMapLayersTabPrefs>> Fields();

    int m_nDUATSWeatherSheet = 1;
    int m_nXMWeatherSheet = 1;
    int m_nAppearanceSheet = 1;
};
