#pragma once
// Which sheets and sub-sheets of the General page of the preferences dialog
// are expanded (1) or collapsed (0). Saved as the "PropertySheetPrefs"
// element of the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CPropSheetPrefs : public CCoreObject {
public:
    CPropSheetPrefs();

    void SetDefaults();
    // A null element keeps every flag; values other than 0 and 1 are kept as
    // they stand (a grid expands any sheet whose flag is not 0).
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CPropSheetPrefs& other) { *this = other; }

    int GetDUATSWeatherSheet() const { return m_nDUATSWeatherSheet; }
    void SetDUATSWeatherSheet(int expanded) { m_nDUATSWeatherSheet = expanded; }
    int GetMETARMinimumsSheet() const { return m_nMETARMinimumsSheet; }
    void SetMETARMinimumsSheet(int expanded) { m_nMETARMinimumsSheet = expanded; }
    int GetMETARMinLIFRSheet() const { return m_nMETARMinLIFRSheet; }
    void SetMETARMinLIFRSheet(int expanded) { m_nMETARMinLIFRSheet = expanded; }
    int GetMETARMinIFRSheet() const { return m_nMETARMinIFRSheet; }
    void SetMETARMinIFRSheet(int expanded) { m_nMETARMinIFRSheet = expanded; }
    int GetMETARMinMVFRSheet() const { return m_nMETARMinMVFRSheet; }
    void SetMETARMinMVFRSheet(int expanded) { m_nMETARMinMVFRSheet = expanded; }
    int GetXMWeatherSheet() const { return m_nXMWeatherSheet; }
    void SetXMWeatherSheet(int expanded) { m_nXMWeatherSheet = expanded; }
    int GetXMLinkConfigSheet() const { return m_nXMLinkConfigSheet; }
    void SetXMLinkConfigSheet(int expanded) { m_nXMLinkConfigSheet = expanded; }
    int GetDUATSSetupSheet() const { return m_nDUATSSetupSheet; }
    void SetDUATSSetupSheet(int expanded) { m_nDUATSSetupSheet = expanded; }
    int GetMovingMapSheet() const { return m_nMovingMapSheet; }
    void SetMovingMapSheet(int expanded) { m_nMovingMapSheet = expanded; }
    int GetAppearanceSheet() const { return m_nAppearanceSheet; }
    void SetAppearanceSheet(int expanded) { m_nAppearanceSheet = expanded; }

private:
    static std::span<const SPrefsField<CPropSheetPrefs>> Fields();

    int m_nDUATSWeatherSheet = 1;
    int m_nMETARMinimumsSheet = 1;
    int m_nMETARMinLIFRSheet = 1;
    int m_nMETARMinIFRSheet = 1;
    int m_nMETARMinMVFRSheet = 1;
    int m_nXMWeatherSheet = 1;
    int m_nXMLinkConfigSheet = 1;
    int m_nDUATSSetupSheet = 1;
    int m_nMovingMapSheet = 1;
    int m_nAppearanceSheet = 1;
};
