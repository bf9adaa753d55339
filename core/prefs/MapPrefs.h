#pragma once
// The layers the map draws at one zoom level. Level 1 is the widest view;
// the closer the view, the more navaids, fixes and labels are drawn.

#include "CoreObject.h"

#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

// The layer choices of one level. On/off values hold 0 or 1.
struct SMapLevelLayers {
    int terrain = 0;
    int latLngLines = 0;
    int airports = 0;
    int runwayLength = 0;     // shortest runway, feet, of the airports drawn
    int aptLabel = 0;
    int aptType = 0;
    int onlyPublicApt = 0;
    int vors = 0;
    int vorLabel = 0;
    int vorType = 0;          // 0 all, 1 high, 2 low, 3 terminal
    int ndbs = 0;
    int ndbLabel = 0;
    int wpts = 0;
    int wptLabel = 0;
    int obstructions = 0;
    int obsLabel = 0;
    int obsHeight = 0;
    int airways = 0;
    int airwaysLabel = 0;
    int airwaysType = 0;      // 0 all, 1 high, 2 low
    int tfrs = 0;
    int tfrLabels = 0;
    int airspace = 0;         // bits from 0: alert, danger, MOA, prohibited, restricted, temporary, warning
    int terminalSpace = 0;    // bits from 0: class B, C, D, E
};

class CMapPrefs : public CCoreObject {
public:
    // The level's navigation and airspace defaults.
    explicit CMapPrefs(int level);

    int GetLevel() const { return m_level; }
    SMapLevelLayers& GetLayers() { return m_layers; }
    const SMapLevelLayers& GetLayers() const { return m_layers; }

    // Every value but the airspace masks to the level's default. Levels past
    // 8 (up to 12) take the closest view's values; others are left alone.
    void SetNavDefaults();
    // "Airspace" to all kinds and "TerminalSpace" to the level's default.
    void SetAirspaceDefaults();

    // The level's element "Level<n>" under the "Nav" element; a missing
    // element or value keeps what the level holds.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* navElement);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* navElement) const;

    void CopyFrom(const CMapPrefs& other);

private:
    std::string ElementName() const;

    int m_level;
    SMapLevelLayers m_layers;
};
