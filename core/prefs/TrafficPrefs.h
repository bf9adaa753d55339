#pragma once
// The portable traffic receiver: the serial port it is read from, a recorded
// file to replay instead, the form of its log and the options of the traffic
// display. Saved as the "Traffic" element of the preferences file.

#include "ComSettings.h"
#include "CoreObject.h"
#include "PrefsField.h"

#include <span>
#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CTrafficPrefs : public CCoreObject {
public:
    CTrafficPrefs();

    void SetDefaults();
    // A null element (no "Traffic" in the file) keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CTrafficPrefs& other) { *this = other; }

    SComSettings GetComSettings() const { return m_comSettings; }
    void SetComSettings(const SComSettings& settings) { m_comSettings = settings; }

    // A recorded receiver file, replayed instead of the port while
    // ReadFromDataFile is 1.
    std::string GetDataFile() const { return m_strDataFile; }
    void SetDataFile(const std::string& path) { m_strDataFile = path; }
    int GetReadFromDataFile() const { return m_nReadFromDataFile; }
    void SetReadFromDataFile(int on) { m_nReadFromDataFile = on; }
    // The receiver logs what it receives as plain text (1) or raw (0).
    int GetOutputPlainText() const { return m_nOutputPlainText; }
    void SetOutputPlainText(int on) { m_nOutputPlainText = on; }
    int GetRangeSensitivity() const { return m_nRangeSensitivity; }
    void SetRangeSensitivity(int value) { m_nRangeSensitivity = value; }
    int GetAltitudeDiscretion() const { return m_nAltitudeDiscretion; }
    void SetAltitudeDiscretion(int value) { m_nAltitudeDiscretion = value; }
    int GetAircraftType() const { return m_nAircraftType; }
    void SetAircraftType(int value) { m_nAircraftType = value; }
    // Index in the traffic page's airframe-shadowing list.
    int GetAirframeShadowing() const { return m_nAirframeShadowing; }
    void SetAirframeShadowing(int index) { m_nAirframeShadowing = index; }
    int GetAudioMute() const { return m_nAudioMute; }
    void SetAudioMute(int on) { m_nAudioMute = on; }
    // Light drawing on a dark ground in flight.
    int GetInverseColors() const { return m_nInverseColors; }
    void SetInverseColors(int on) { m_nInverseColors = on; }
    // Only the altitude beside the traffic on maps.
    int GetSimpleDisplay() const { return m_nSimpleDisplay; }
    void SetSimpleDisplay(int on) { m_nSimpleDisplay = on; }
    int GetMagneticDisplay() const { return m_nMagneticDisplay; }
    void SetMagneticDisplay(int on) { m_nMagneticDisplay = on; }

private:
    static std::span<const SPrefsField<CTrafficPrefs>> Fields();

    SComSettings m_comSettings;
    std::string m_strDataFile;
    int m_nReadFromDataFile = 0;
    int m_nOutputPlainText = 0;
    int m_nRangeSensitivity = 0;
    int m_nAltitudeDiscretion = 0;
    int m_nAircraftType = 0;
    int m_nAirframeShadowing = 0;
    int m_nAudioMute = 0;
    int m_nInverseColors = 0;
    int m_nSimpleDisplay = 0;
    int m_nMagneticDisplay = 0;
};
