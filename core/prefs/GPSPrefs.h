#pragma once
// Which position source the moving map follows, how the route and track
// simulators run, and the serial settings of a serial GPS receiver. Stored
// as the element "GPS". A new object first takes the values of the registry
// profile's section "MovingMap" (which the program never writes, so only a
// hand-edited profile has them); the preferences file then overrides them.

#include "ComSettings.h"
#include "CoreObject.h"

class CMarkupNode;
class CRegistryProfile;
class CXMLOutFile;
class CXercesXMLParser;

class CGPSPrefs : public CCoreObject {
public:
    // profile may be null: the defaults alone.
    explicit CGPSPrefs(const CRegistryProfile* profile);

    void SetDefaults();
    // The keys under the "GPS" element; a missing element or value keeps
    // what is held. The byte-sized serial values keep the low byte.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CGPSPrefs& other);

    // 0 route simulation, 1 NMEA serial, 2 Garmin serial, 3 Garmin USB,
    // 4 Garmin text serial, 5 track file replay.
    int GetDataSource() const { return m_dataSource; }
    void SetDataSource(int value) { m_dataSource = value; }
    // 0 the aircraft's speed, 1 the custom speed.
    int GetSimCustom() const { return m_simCustom; }
    void SetSimCustom(int value) { m_simCustom = value; }
    int GetSimSpeedKt() const { return m_simSpeedKt; }
    void SetSimSpeedKt(int value) { m_simSpeedKt = value; }
    int GetSimTrackMultiplier() const { return m_simTrackMultiplier; }
    void SetSimTrackMultiplier(int value) { m_simTrackMultiplier = value; }
    const SComSettings& GetComSettings() const { return m_comSettings; }
    void SetComSettings(const SComSettings& settings) { m_comSettings = settings; }

private:
    void ReadProfileSeed(const CRegistryProfile& profile);

    int m_dataSource;           // "DataSource"
    int m_simCustom;            // "SimSetting-Custom"
    int m_simSpeedKt;           // "SimSetting-Speed"
    int m_simTrackMultiplier;   // "SimSetting-TrackMultiplier"
    SComSettings m_comSettings; // "ComSetting-..."
};
