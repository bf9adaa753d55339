#pragma once
// The DUATS weather overlay of one map: wind barbs and their altitude, the
// weather layer, NEXRAD, and the visibility and ceiling limits of the flight
// categories LIFR, IFR and MVFR. Every map display setting owns one and keeps
// it in the child element "DuatsMapPrefs" of its own element.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CMasterWindList;
class CMetarList;
class CXMLOutFile;
class CXercesXMLParser;

class CDuatsMapPrefs : public CCoreObject {
public:
    CDuatsMapPrefs();

    void SetDefaults();
    // The name the map-layer sheets call for their reset.
    void RestoreDefaults() { SetDefaults(); }
    // Reads the child "DuatsMapPrefs" of the owner's element; nothing changes
    // when there is none.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* ownerElement);
    // Adds the child "DuatsMapPrefs" under the owner's element and writes into it.
    void WriteXml(CXMLOutFile* writer, CMarkupNode* ownerElement) const;
    // Every value except the wind altitude, which each map keeps for itself:
    // the map's wind-altitude control sets it directly.
    void CopyFrom(const CDuatsMapPrefs& other);

    int GetWindBarbs() const { return m_nWindBarbs; }
    void SetWindBarbs(int on) { m_nWindBarbs = on; }
    int GetWindAlt() const { return m_nWindAlt; }
    void SetWindAlt(int altitudeFt) { m_nWindAlt = altitudeFt; }
    int GetNexrad() const { return m_nNexrad; }
    void SetNexrad(int on) { m_nNexrad = on; }
    // 0 none, 1 METAR, 2 temperatures, 3 dew point, 4 temperature/dew point spread.
    int GetWeatherLayer() const { return m_nWeatherLayer; }
    void SetWeatherLayer(int layer) { m_nWeatherLayer = layer; }

    // The application's current DUATS METARs and winds aloft, which the map
    // window keeps here for the weather overlay; not saved, not owned, null
    // when there are none.
    CMetarList* GetMetarList() const { return m_pMetars; }
    CMasterWindList* GetWindList() const { return m_pWinds; }
    void SetWeatherLists(CMetarList* metars, CMasterWindList* winds)
    {
        m_pMetars = metars;
        m_pWinds = winds;
    }
    // Visibility limits in miles, ceiling limits in feet.
    int GetLIFRVisibility() const { return m_nLIFRVisibility; }
    void SetLIFRVisibility(int miles) { m_nLIFRVisibility = miles; }
    int GetLIFROvercastLayer() const { return m_nLIFROvercastLayer; }
    void SetLIFROvercastLayer(int feet) { m_nLIFROvercastLayer = feet; }
    int GetIFRVisibility() const { return m_nIFRVisibility; }
    void SetIFRVisibility(int miles) { m_nIFRVisibility = miles; }
    int GetIFROvercastLayer() const { return m_nIFROvercastLayer; }
    void SetIFROvercastLayer(int feet) { m_nIFROvercastLayer = feet; }
    int GetMVFRVisibility() const { return m_nMVFRVisibility; }
    void SetMVFRVisibility(int miles) { m_nMVFRVisibility = miles; }
    int GetMVFROvercastLayer() const { return m_nMVFROvercastLayer; }
    void SetMVFROvercastLayer(int feet) { m_nMVFROvercastLayer = feet; }

private:
    static std::span<const SPrefsField<CDuatsMapPrefs>> Fields();

    int m_nWindBarbs = 0;
    int m_nWindAlt = 0;
    int m_nNexrad = 0;
    int m_nWeatherLayer = 0;
    int m_nLIFRVisibility = 0;
    int m_nLIFROvercastLayer = 0;
    int m_nIFRVisibility = 0;
    int m_nIFROvercastLayer = 0;
    int m_nMVFRVisibility = 0;
    int m_nMVFROvercastLayer = 0;
    CMetarList* m_pMetars = nullptr;
    CMasterWindList* m_pWinds = nullptr;
};
